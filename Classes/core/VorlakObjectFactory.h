#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Sprite;
}

class VorlakFieldObject;
class VorlakObjectManager;
class VorlakPlayer;
class VorlakMonster;
class VorlakObstacle;
class VorlakSpecialmon;
class VorlakItem;
class VorlakProjectile;

/// Finishes field objects made by an allocator or a spawner: body files or sprite, place, parent,
/// entity and stats. Every create reports whether the object got a body; a false one is left to
/// the caller to release.
class VorlakObjectFactory {
public:
    /// Z-orders under the parent each create is given.
    static constexpr int Z_PLAYER = 2;
    static constexpr int Z_ITEM = 2;
    static constexpr int Z_MONSTER = 3;
    static constexpr int Z_PROJECTILE = 3;

    /// The manager is not owned.
    explicit VorlakObjectFactory(VorlakObjectManager* manager);

    /// "skel/<name>.json"; with sharedByKind the two characters before ".json" become "01", so
    /// every variant of a kind shares the skeleton of its first one.
    static std::string skeletonJsonPath(const std::string& name, bool sharedByKind);
    /// "skel/<name>.atlas".
    static std::string skeletonAtlasPath(const std::string& name);

    /// Loads the hero's skeleton; a new hero starts left of the screen, a re-equipped one keeps
    /// its place and facing.
    bool createPlayer(engine::Node* parent, VorlakPlayer* hero);
    /// The point is not used: monsters place themselves.
    bool createMonster(engine::Node* parent, VorlakMonster* monster, const engine::Point& point);
    bool createObstacle(engine::Node* parent, VorlakObstacle* obstacle, const engine::Point& point);
    bool createSpecialmon(engine::Node* parent, VorlakSpecialmon* special, const engine::Point& point);
    /// False for a type without an item row.
    bool createItem(engine::Node* parent, VorlakItem* item, int type, const engine::Point& point);
    bool createProjectile(int kind, engine::Node* parent, VorlakProjectile* projectile, const engine::Point& from,
                          const engine::Point& to, int speed, int power);
    /// The sprite's texture rectangle scaled by the content scale factor.
    static void arrangeRectSize(engine::Sprite* sprite);

    VorlakObjectManager* getObjectManager() const { return manager; }

private:
    /// A new entity for the object; false (the entity deleted, the body detached) when the object
    /// did not take it.
    bool fileNewEntity(VorlakFieldObject* object);

    VorlakObjectManager* manager;  // not owned
};
