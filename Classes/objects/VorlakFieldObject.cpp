/*
 * Common behaviour of battle field objects, tying together an engine node from getBodyNode(), an
 * entity held by the object manager and a move target. The movement helpers change only the move
 * target, while placeBy shifts target and body together. Deletion has two stages: SetWaitDelete
 * marks the object, and removeEntity later takes it apart and releases it.
 */
#include "objects/VorlakFieldObject.h"

#include "core/VorlakGameDataMonster.h"
#include "core/VorlakGameDataPlayer.h"
#include "core/VorlakObjectManager.h"

#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

#include "Framework/DeviceConfig.h"

#include <algorithm>

VorlakFieldObject::~VorlakFieldObject() = default;

bool VorlakFieldObject::hitByPlayer(float, float, ATTACKED_TYPE, const engine::Point&)
{
    return false;
}

void VorlakFieldObject::draw() {}

void VorlakFieldObject::pauseAnimate(bool) {}

// Types outside the listed ranges, such as 3000 to 4999, leave the stats as they are.
void VorlakFieldObject::setCharacterStats()
{
    const int t = static_cast<int>(type);
    if (t <= 999)
        VorlakGameDataPlayer::setStats(t, stats, false);
    else if ((t >= 1000 && t <= 2999) || (t >= 5000 && t <= 6999))
        VorlakGameDataMonster::setStats(t, stats);
}

namespace {

// Clamping to the target prevents overshoot and makes the exact comparison work: from 10 toward 12
// with a scaled step of 5, the value becomes 12 and the result is true.
bool stepToward(float& value, float target, float step)
{
    const float d = DeviceConfig::relativePixel(step);
    if (target < value)
        value = std::max(value - d, target);
    else if (target > value)
        value = std::min(value + d, target);
    return value == target;
}

} // namespace

bool VorlakFieldObject::moveToGroundLine(float targetY, float step)
{
    return stepToward(moveTarget.y, targetY, step);
}

bool VorlakFieldObject::moveToX(float targetX, float step)
{
    return stepToward(moveTarget.x, targetX, step);
}

void VorlakFieldObject::accMonsterDamage() {}

void VorlakFieldObject::setFeverStatus(bool) {}

unsigned VorlakFieldObject::getEntityID() const
{
    return entity ? entity->id : 0;
}

engine::Point VorlakFieldObject::getPosition()
{
    engine::Node* body = getBodyNode();
    return body ? body->getPosition() : engine::Point();
}

void VorlakFieldObject::setPosition(const engine::Point& p)
{
    if (engine::Node* body = getBodyNode())
        body->setPosition(p);
}

void VorlakFieldObject::setParent(engine::Node* parent, int z)
{
    engine::Node* body = getBodyNode();
    if (body && parent)
        parent->addChild(body, z);
}

void VorlakFieldObject::remove()
{
    if (engine::Node* body = getBodyNode()) {
        body->stopAllActions();
        body->removeFromParentAndCleanup(true);
    }
}

void VorlakFieldObject::placeBy(float dx)
{
    if (engine::Node* body = getBodyNode()) {
        engine::Point p = body->getPosition();
        p.x += dx;
        body->setPosition(p);
    }
    // The target shifts as well, even without a body, so the object does not head back to where it
    // was.
    moveTarget.x += dx;
}

void VorlakFieldObject::removeEntity()
{
    engine::Node* body = getBodyNode();
    if (body) {
        body->stopAllActions();
        body->removeAllChildrenWithCleanup(true);
    }
    VorlakObjectManager* manager = Entity::objectManager;
    // Looked up before the clean-up and deleted after it, so removeEntityCustom() still finds the
    // entity. It is deleted only if the manager holds this very entity under its id.
    Entity* found = (entity && manager) ? manager->getEntity(entity->id) : nullptr;
    if (body)
        body->removeFromParentAndCleanup(true);
    removeEntityCustom();
    if (found == entity && found)
        manager->deleteEntity(found);
    entity = nullptr;
    // Must stay last, because it may destroy this object.
    release();
}

void VorlakFieldObject::SetWaitDelete()
{
    if (waitDelete)
        return;
    // Runs before the flag is set; the check above keeps a second call from adding the damage
    // twice.
    accMonsterDamage();
    setWaitDelete(true);
}

void VorlakFieldObject::forgetEntity()
{
    entity = nullptr;
}

bool VorlakFieldObject::takeNewEntity(VorlakObjectManager* manager)
{
    if (!manager)
        return false;
    Entity* e = manager->createEntity();
    setEntity(e);
    if (entity == e && e->owner == this && e->id != 0)
        return true;
    // Drops the pointer before the entity is deleted, so it cannot dangle.
    if (entity == e)
        forgetEntity();
    manager->deleteEntity(e);
    return false;
}

void VorlakFieldObject::fileEntity(Entity* e, FAMILY_ID family)
{
    entity = e;
    if (!e)
        return;
    // Owner and family are filled in before the manager files the entity. A null entity only
    // clears the pointer.
    e->owner = this;
    e->family = family;
    if (Entity::objectManager)
        Entity::objectManager->addComponent(family, e);
}
