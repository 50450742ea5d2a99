#pragma once

#include <string>

/// Number of stat slots every field object carries.
constexpr int CHARACTER_STATS_MAX = 12;

/// Generic display names of the stat slots.
class CharacterStatsName {
public:
    /// "스탯" and the index for indexes up to 11; empty above.
    static std::string getName(int index);
};
