#pragma once

#include "core/Entity.h"
#include "objects/CharacterStats.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Node;
}

/// The kind of the hero's hit.
enum ATTACKED_TYPE : int {
    ATTACKED_NORMAL = 0,
    ATTACKED_SKILL = 1,
    ATTACKED_LIGHT = 2,
    ATTACKED_METEOR = 3,
};

/// Per-frame steps of field objects are in dp divided by this.
constexpr float ENTITY_MOVE_FACTOR = 10.0f;

/// Base of everything on the battle field: an entity, a type, a body node, stats and deferred deletion.
///
/// Life: the allocating code creates the object and holds one reference; `setEntity` files it in the
/// object manager; the component system steps it every frame until `removeEntity()` releases that
/// reference, exactly once. Objects never die during their own step: they call `SetWaitDelete()`.
class VorlakFieldObject : public engine::Ref, public CharacterStats {
public:
    ~VorlakFieldObject() override;

    virtual void update(float dt) = 0;
    /// The engine node that shows the object; null before the body is made.
    virtual engine::Node* getBodyNode() = 0;
    /// Stores the entity, makes this object its owner, files it under the object's family and writes
    /// the family into the entity (use `fileEntity`).
    virtual void setEntity(Entity* entity) = 0;
    /// The object's box in field coordinates.
    virtual engine::Rect getBoundingBox() = 0;
    virtual bool isNodeFlipX() = 0;
    virtual void flipX(bool flip) = 0;
    /// The object's ground line.
    virtual float getBaseY() = 0;
    /// The highest line its position may take.
    virtual float getSkyY() = 0;
    /// Subclass clean-up at deletion (the body is already detached, the entity still exists).
    virtual void removeEntityCustom() = 0;
    virtual engine::Point getCenterPosition() = 0;
    virtual void setSpawnPositionY() = 0;
    virtual bool hitByPlayer(float damage, float force, ATTACKED_TYPE type, const engine::Point& at);
    virtual void draw();
    virtual void pauseAnimate(bool pause);
    /// Stats from the hero table (types up to 999) or the monster table (1000-2999, 5000-6999).
    void setCharacterStats() override;
    /// Moves the y of the move target toward targetY by at most step dp; true once it is there.
    virtual bool moveToGroundLine(float targetY, float step);
    /// Moves the x of the move target toward targetX by at most step dp; true once it is there.
    virtual bool moveToX(float targetX, float step);
    /// Monsters add their damage to the battle totals when they are marked for deletion.
    virtual void accMonsterDamage();

    virtual unsigned getType() const { return type; }
    virtual void setType(unsigned t) { type = t; }
    virtual const engine::Point& getMoveTarget() const { return moveTarget; }
    virtual void setMoveTarget(const engine::Point& p) { moveTarget = p; }
    virtual const std::string& getName() const { return name; }
    virtual void setName(const std::string& n) { name = n; }
    virtual int getHaveAnimations() const { return haveAnimations; }
    virtual void setHaveAnimations(int bits) { haveAnimations = bits; }
    virtual bool getAlive() const { return alive; }
    virtual void setAlive(bool a) { alive = a; }
    virtual bool getWaitDelete() const { return waitDelete; }
    virtual void setWaitDelete(bool w) { waitDelete = w; }

    /// Fever mode: monsters add status 7 for 999 s when on and drop every status 7 when off.
    /// Nothing else reacts to fever here.
    virtual void setFeverStatus(bool on);

    /// The entity's id; 0 without an entity.
    unsigned getEntityID() const;
    Entity* getEntity() const { return entity; }
    /// The body node's position ((0, 0) without a body).
    engine::Point getPosition();
    void setPosition(const engine::Point& p);
    /// Adds the body node to parent at z-order z.
    void setParent(engine::Node* parent, int z);
    /// Stops the body's actions and detaches it with clean-up; the object stays alive.
    void remove();
    /// Moves the body and the move target by dx.
    void placeBy(float dx);
    /// Ends the object's life: body detached, subclass clean-up, entity deleted, the allocating
    /// code's reference released. The object must not be used afterwards.
    void removeEntity();
    /// The object manager deleted the entity (battle end); the object keeps no pointer to it.
    void forgetEntity();
    /// Sets a new entity of the manager's on the object. False, with the entity deleted again,
    /// when the object did not take it: it would never be stepped, found or removed.
    bool takeNewEntity(VorlakObjectManager* manager);
    /// Asks for deletion at the hero's next collision pass. Only the first call counts (so the
    /// damage total is added once).
    void SetWaitDelete();
    /// Whether hits, pickups and target searches should still see the object.
    bool isOnField() const { return !waitDelete; }

protected:
    VorlakFieldObject() = default;
    /// The common part of setEntity: owner, family and filing in the object manager.
    void fileEntity(Entity* e, FAMILY_ID family);

    Entity* entity = nullptr;  // owned by the object manager
    unsigned type = 0;
    engine::Point moveTarget;
    std::string name;
    int haveAnimations = 0;
    bool alive = false;
    bool waitDelete = false;
};
