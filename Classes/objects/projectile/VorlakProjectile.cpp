/*
 * Gives projectiles their shared life: a body, straight flight and an end. The constructor builds
 * the body when the profile names an effect, setStats() supplies speed and start, and update()
 * hands each frame to the subclass's advance() until SetWaitDelete() has marked the end. In
 * straight flight the move target holds the next position, one step ahead of the body.
 */
#include "objects/projectile/VorlakProjectile.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/base/Macros.h"
#include "engine/scene/Sprite.h"

VorlakProjectile::VorlakProjectile(const PROJECTILE_PROFILE& profile) : profile(profile)
{
    setAlive(true);
    if (profile.name && profile.name[0] != '\0')
        setName(profile.name);
    // During construction a subclass's loadSprite() cannot be reached, so an override sees only
    // the calls made after construction.
    if (profile.effect != 0)
        VorlakProjectile::loadSprite(profile.effect);
}

VorlakProjectile::~VorlakProjectile()
{
    // Timed steps on the body call back into this object.
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
}

void VorlakProjectile::update(float dt)
{
    // A projectile waiting for deletion has ended: it neither moves nor hits again.
    if (getWaitDelete())
        return;
    advance(dt);
}

void VorlakProjectile::setEntity(Entity* e)
{
    fileEntity(e, profile.family);
}

void VorlakProjectile::removeEntityCustom()
{
    FieldWorld::get().projectileRemoved(getEntityID());
}

void VorlakProjectile::loadSprite(int effect)
{
    EFFECT_BODY body;
    const bool found = FieldWorld::get().effectBody(effect, profile.animated, body);
    engine::Sprite* next = found ? body.sprite.get() : nullptr;
    if (!next) {
        ENGINE_LOG("projectile %s: effect %d has no frame or animation; it is not launched", getName().c_str(), effect);
        launchable = false;
        // An empty body keeps placement safe; the projectile ends before it can hit anything.
        next = engine::Sprite::create();
        SetWaitDelete();
    }
    // A body already on the field hands its place to the new one.
    engine::Node* parent = sprite ? sprite->getParent() : nullptr;
    // Parent, layer and position are taken before the old body is detached, because
    // removeFromParent() leaves it without a parent to ask. With no parent, the new body is not
    // attached here either.
    const int z = sprite ? sprite->getZOrder() : 0;
    const engine::Point at = sprite ? sprite->getPosition() : engine::Point();
    if (sprite) {
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
    setSprite(next);
    if (parent) {
        next->setPosition(at);
        parent->addChild(next, z);
    }
    batchNode = found ? body.sheet : nullptr;
    baseY = 0;
    getBaseY();
    effectAction = found ? body.animation : nullptr;
    sprite->stopAllActions();
    if (effectAction)
        sprite->runAction(effectAction.get());
}

void VorlakProjectile::setStats(float speed, float x, float y, float power)
{
    // The cast drops any fraction: a speed of 55.9 is stored as 55, which step() turns into 5.5
    // design pixels.
    setStat(0, static_cast<int>(speed));
    setMoveTarget(engine::Point(x, y));
    attackPower = power;
}

bool VorlakProjectile::isIntersect(const engine::Rect& rect)
{
    return getBoundingBox().intersectsRect(rect);
}

// The step is counted per frame and does not scale with dt. Dividing by 10.0f rather than 10 keeps
// the tenths of the integer stat.
float VorlakProjectile::step() const
{
    return DeviceConfig::relativePixel(getStat(0) / 10.0f);
}

// Puts the body on the target worked out last frame, then works out the next. With start 100,
// destination 130 and step 12, the body stands at 100, 112 and 124 while the target becomes 112,
// 124 and 136; the third call returns true with the body still at 124.
bool VorlakProjectile::moveToDestinationX()
{
    const float s = step();
    if (s <= 0) {
        endStuck("it has no speed");
        return true;
    }
    setPosition(getMoveTarget());
    engine::Point t = getMoveTarget();
    bool arrived = false;
    // The side is chosen again each frame from the body's position. A body already level with the
    // destination takes the else branch and arrives at once.
    if (destinationFinal.x > getPosition().x) {
        t.x += s;
        arrived = t.x >= destinationFinal.x;
    } else {
        t.x -= s;
        arrived = t.x <= destinationFinal.x;
    }
    setMoveTarget(t);
    if (arrived)
        SetWaitDelete();
    return arrived;
}

void VorlakProjectile::spin(int tag)
{
    // The tag lookup lets a subclass call this every frame without stacking one spin on another.
    if (!sprite || sprite->getActionByTag(tag))
        return;
    engine::Action* turn = engine::RepeatForever::create(engine::RotateBy::create(0.5f, 370));
    turn->setTag(tag);
    sprite->runAction(turn);
}

void VorlakProjectile::fadeOutAndDelete()
{
    if (!sprite)
        return;
    // Each call queues a new sequence, so this belongs in a one-time step and not in every frame.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::ScaleTo::create(1.0f, 0.0f),
                                               engine::CallFunc::create([this] { deleteThis(); })));
}

engine::Sprite* VorlakProjectile::bodySprite() const
{
    return sprite;
}

void VorlakProjectile::endStuck(const char* why)
{
    ENGINE_LOG("projectile %s (%u) ends: %s", getName().c_str(), getType(), why);
    SetWaitDelete();
}
