#pragma once

#include "objects/VorlakFieldObject.h"

/// Animation states of monsters, bosses, obstacles and special monsters; each names a skeleton animation.
enum VORLAK_MONSTER_ANIMATION_STATE : int {
    MONSTER_ANIMATION_RUN = 0,
    MONSTER_ANIMATION_APPEAR = 1,
    MONSTER_ANIMATION_ATTACK = 2,
    MONSTER_ANIMATION_ATTACK2 = 3,
    MONSTER_ANIMATION_GROGGY = 4,
    MONSTER_ANIMATION_DAMAGE = 5,
    MONSTER_ANIMATION_DIE = 6,
    MONSTER_ANIMATION_MAX = 7,
};

/// Timed statuses a monster can carry.
namespace MONSTER_STATUS {
enum VALUES : int {
    MONSTER_NONE = 0,
    MONSTER_WAIT = 1,
    MONSTER_ATTACKED = 2,
    MONSTER_APPEAR = 3,
    MONSTER_ACTION = 4,
    MONSTER_GROGGY_IN = 5,
    MONSTER_GROGGY = 6,
    MONSTER_UNTOUCHABLE = 7,
    MONSTER_HIDE = 8,
    MONSTER_NECKBACK = 9,
};
}

/// One timed status.
struct MONSTER_STATUS_INFO {
    MONSTER_STATUS_INFO(MONSTER_STATUS::VALUES value, float seconds) : status(value), remainTime(seconds) {}

    MONSTER_STATUS::VALUES status;
    float remainTime;
    int extra = 0;
};

