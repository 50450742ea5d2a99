#include "core/VorlakGameDataMonster.h"

#include "engine/base/Macros.h"

VorlakMonster* VorlakGameDataMonster::allocMonster(int type)
{
    ENGINE_LOG("VorlakGameDataMonster::allocMonster: no class for %d", type);
    return nullptr;
}

VorlakObstacle* VorlakGameDataMonster::allocObstacle(int type)
{
    ENGINE_LOG("VorlakGameDataMonster::allocObstacle: no class for %d", type);
    return nullptr;
}

VorlakSpecialmon* VorlakGameDataMonster::allocSpecialmon(int type)
{
    ENGINE_LOG("VorlakGameDataMonster::allocSpecialmon: no class for %d", type);
    return nullptr;
}
