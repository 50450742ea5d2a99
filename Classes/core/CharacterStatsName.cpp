/*
 * Builds a stat slot's display name from a fixed prefix and its index.
 */
#include "core/CharacterStatsName.h"

#include <cstdio>

std::string CharacterStatsName::getName(int index)
{
    if (index > CHARACTER_STATS_MAX - 1)
        return std::string();
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", "스탯", index);
    return text;
}
