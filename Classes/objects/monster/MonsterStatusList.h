#pragma once

#include "objects/monster/VorlakMonsterTypes.h"

#include <deque>
#include <functional>

/// A monster's timed statuses in the order they were added. Safe to edit while it is walked:
/// entries removed during a walk are skipped and dropped after it, entries added during a walk
/// are visited by the same walk (the hero's rule).
class MonsterStatusList {
public:
    void add(MONSTER_STATUS::VALUES value, float seconds);
    bool has(MONSTER_STATUS::VALUES value) const;
    /// Removes every entry of that status.
    void erase(MONSTER_STATUS::VALUES value);
    /// Removes the entry being visited (only inside walk).
    void eraseCurrent();
    /// Calls visit for every live entry, in order, including those added by visit itself.
    void walk(const std::function<void(MONSTER_STATUS_INFO&)>& visit);
    /// Live entries.
    int size() const;
    bool empty() const { return size() == 0; }

private:
    /// Drops every entry of that value (MONSTER_NONE: the entries marked during a walk).
    void compactValue(MONSTER_STATUS::VALUES value);

    // A deque keeps the entry being visited in place while visits append.
    std::deque<MONSTER_STATUS_INFO> entries;
    int walkDepth = 0;
    int current = -1;
};
