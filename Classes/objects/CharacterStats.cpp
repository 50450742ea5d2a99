/*
 * Reads and writes one stat slot by index; both directions first assert that the index lies
 * between 0 and CHARACTER_STATS_MAX - 1.
 */
#include "objects/CharacterStats.h"

#include "engine/base/Macros.h"

int CharacterStats::getStat(int type) const
{
    ENGINE_ASSERT(CHARACTER_STATS_MAX > type, "stat slot out of range");
    ENGINE_ASSERT(type >= 0, "stat slot out of range");
    return stats[type];
}

void CharacterStats::setStat(int type, int value)
{
    ENGINE_ASSERT(CHARACTER_STATS_MAX > type, "stat slot out of range");
    ENGINE_ASSERT(type >= 0, "stat slot out of range");
    stats[type] = value;
}
