#pragma once

#include "core/Entity.h"
#include "objects/VorlakSpriteObject.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// What makes one projectile class: where it files itself, its name and its body.
struct PROJECTILE_PROFILE {
    FAMILY_ID family;
    /// Name given at construction; empty keeps the launcher's.
    const char* name;
    /// Effect whose first frame is the body; 0 when the launcher gives the sprite.
    int effect;
    /// Whether the effect's frames play on the body.
    bool animated;
};

/// Base of every projectile: a sprite body with a destination and an attack power. Its frame
/// returns at once while it waits for deletion.
class VorlakProjectile : public VorlakSpriteObject {
public:
    ~VorlakProjectile() override;

    void update(float dt) final;
    void setEntity(Entity* entity) override;
    void removeEntityCustom() override;
    void setSpawnPositionY() override {}

    /// The body becomes the effect's first frame (its frames played when the class animates);
    /// a missing frame or animation leaves an empty body, one log line, and a projectile that ends at once.
    virtual void loadSprite(int effect);
    /// The effect sheet the body belongs to, or null.
    virtual engine::Node* getBatchNode() const { return batchNode; }
    virtual engine::Point getDestinationFinal() const { return destinationFinal; }
    virtual void setDestinationFinal(const engine::Point& p) { destinationFinal = p; }
    virtual float getAttackPower() const { return attackPower; }
    virtual void setAttackPower(float power) { attackPower = power; }

    /// Speed into stat 0, the start into the move target, the power.
    void setStats(float speed, float x, float y, float power);
    bool isIntersect(const engine::Rect& rect);
    /// False when the body could not be built; the launcher should not launch it.
    bool isLaunchable() const { return launchable; }
    void deleteThis() { SetWaitDelete(); }

protected:
    explicit VorlakProjectile(const PROJECTILE_PROFILE& profile);

    /// The class's own part of the frame.
    virtual void advance(float dt) = 0;

    /// The per-frame step, (stat 0 / 10) dp.
    float step() const;
    /// One frame toward the destination's x; true once it has got there (and asked for deletion).
    /// A step that is not positive ends the projectile at once.
    bool moveToDestinationX();
    /// An endless spin of the body, once per tag.
    void spin(int tag);
    /// A 2 s wait, a 1 s shrink, then deletion.
    void fadeOutAndDelete();
    engine::Sprite* bodySprite() const;
    /// Ends a projectile that cannot move, with one log line.
    void endStuck(const char* why);

    PROJECTILE_PROFILE profile;
    engine::Point destinationFinal;
    engine::Node* batchNode = nullptr;  // the effect sheet, not owned
    float attackPower = 0;
    engine::RefPtr<engine::Action> effectAction;
    bool launchable = true;
};
