#pragma once

#include "core/CharacterStatsName.h"

/// The twelve integer stats every field object carries (speed, HP, SP, drop chances, attack, ...).
class CharacterStats {
public:
    virtual ~CharacterStats() = default;

    /// Fills the stats from the data tables by the object's type.
    virtual void setCharacterStats() = 0;

    /// Slot `type` (0-11); an index of 12 or more is a programming error.
    int getStat(int type) const;
    void setStat(int type, int value);

    int stats[CHARACTER_STATS_MAX] = {};
};
