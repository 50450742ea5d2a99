/*
 * Drops a block at a screen edge, lets it strike, then sends it toward the middle and removes it.
 * update handles the fall and the wait on the ground. From startRush on, actions on the skeleton
 * take over: the move ends in blinkThis, which ends in deleteThis.
 */
#include "objects/obstacle/VorlakObstacleRip.h"

#include "Framework/DeviceConfig.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>

namespace {

constexpr float kSpawnHeight = 800.0f;
constexpr float kEdgeInset = 32.0f;
constexpr float kRushStop = 40.0f;

float halfWidth()
{
    return DeviceConfig::relativePixel(DeviceConfig::winSize.width / 2);
}

} // namespace

float VorlakObstacleRip::rushSeconds(unsigned type)
{
    // Type 5014 has last digit 4 and rushes for 3 s; 5017 takes 2 s.
    const unsigned digit = type % 10;
    if (digit <= 3)
        return 4.0f;
    if (digit == 4)
        return 3.0f;
    return 2.0f;
}

void VorlakObstacleRip::setEntity(Entity* e)
{
    fileEntity(e, FAMILY_OBSTACLE);
    // Decided from the x at this moment, so the spawn x has to be set before.
    if (skeleton && skeleton->getPositionX() > DeviceConfig::winSize.width / 2)
        flipX(true);
}

void VorlakObstacleRip::setSpawnPositionY()
{
    if (skeleton)
        skeleton->setPositionY(DeviceConfig::relativePixel(kSpawnHeight));
}

void VorlakObstacleRip::setSpawnPositionX_forSpecial(const engine::Point& p)
{
    if (!skeleton)
        return;
    const float width = DeviceConfig::winSize.width;
    // A point exactly in the middle goes to the left edge.
    skeleton->setPositionX(p.x > halfWidth() ? DeviceConfig::relativePixel(width - kEdgeInset)
                                             : DeviceConfig::relativePixel(kEdgeInset));
}

void VorlakObstacleRip::update(float dt)
{
    // Once the rush has begun, update must stay out: groundTimer is already past its limit and
    // would start another rush every frame.
    if (!alive || rushing || !skeleton)
        return;
    const float base = getBaseY();
    if (moveTarget.y == base) {
        // Starts the strike animation once, on the first frame that finds the target on the
        // ground.
        if (!struck) {
            struck = true;
            setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
        }
        groundTimer += dt;
        if (groundTimer > STRIKE_SECONDS)
            startRush();
        return;
    }
    // A constant step per frame, without the growing speed of the falling weight.
    fallSpeed = static_cast<float>(getStat(0)) / ENTITY_MOVE_FACTOR;
    skeleton->setPosition(moveTarget);
    if (skeleton->getPositionY() > base)
        moveTarget.y = std::max(moveTarget.y - fallSpeed, base);
}

void VorlakObstacleRip::startRush()
{
    rushing = true;
    engine::Point target = skeleton->getPosition();
    const float middle = halfWidth();
    const float stop = DeviceConfig::relativePixel(kRushStop);
    // Stops 40 short of the middle on its own side: with a middle of 320 the left block aims for
    // 280 and the right one for 360.
    target.x = target.x < middle ? middle - stop : middle + stop;
    // An EaseIn rate of 1 leaves the timing even, so EaseBackOut shapes the rush: it runs past the
    // target and comes back.
    skeleton->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::EaseIn::create(engine::MoveTo::create(rushSeconds(getType()), target), 1.0f)),
        engine::CallFunc::create([this] { blinkThis(); })));
}

void VorlakObstacleRip::blinkThis()
{
    if (!skeleton)
        return;
    skeleton->runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                                 engine::CallFunc::create([this] { deleteThis(); })));
}
