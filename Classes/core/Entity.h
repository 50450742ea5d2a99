#pragma once

class VorlakFieldObject;
class VorlakObjectManager;

/// Families of field objects; walked in ascending value.
enum FAMILY_ID : int {
    FAMILY_PLAYER = 0,
    FAMILY_PLAYER_PROJECTILE = 1,
    FAMILY_PLAYER_GUARD = 2,
    FAMILY_PLAYER_CHARGING_BALL = 3,
    FAMILY_MONSTER_FLY = 4,
    FAMILY_MONSTER_GROUND = 5,
    FAMILY_ENEMY = 6,
    FAMILY_ENEMY_PROJECTILE = 7,
    FAMILY_OBSTACLE = 8,
    FAMILY_SPECIALMON = 9,
    FAMILY_ITEM = 10,
    FAMILY_MAX = 11,
};

/// A numeric id filed under a family, standing for one field object.
struct Entity {
    unsigned id = 0;
    /// The field object this entity stands for (not owned); written by the object's setEntity.
    /// It is what the component system steps.
    VorlakFieldObject* owner = nullptr;
    FAMILY_ID family = FAMILY_PLAYER;

    /// The one object manager; its constructor sets it.
    static VorlakObjectManager* objectManager;
};
