/*
 * Holds the motions, spawn spots and AI picking that the monsters build their act from. The
 * motions change only the move target; the body follows when placeBodyAtTarget runs, so a monster
 * calls that first and then sets the next target. Steps are per call, not scaled by dt.
 */
#include "objects/monster/VorlakMonster.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>

// The motions and helpers the monsters share.

skeleton::SkeletonNode* VorlakMonster::skeletonNode() const
{
    return getSkeletonNode();
}

void VorlakMonster::placeBodyAtTarget()
{
    setPosition(getMoveTarget());
}

void VorlakMonster::clampTargetX()
{
    engine::Point t = getMoveTarget();
    t.x = std::max(std::min(t.x, getRightEdge()), getLeftEdge());
    setMoveTarget(t);
}

void VorlakMonster::clampTargetY()
{
    engine::Point t = getMoveTarget();
    t.y = std::max(std::min(t.y, getSkyY()), getBaseY());
    setMoveTarget(t);
}

bool VorlakMonster::enterFromAbove(float step)
{
    // The test looks at the body, not the target, so true comes a frame after the target reaches
    // the sky line. With sky 500, target 503 and step 5 the target stops at 500, not 498; the next
    // frame places the body there and the test passes.
    const float sky = getSkyY();
    if (getPosition().y <= sky)
        return true;
    engine::Point t = getMoveTarget();
    t.y = std::max(t.y - step, sky);
    setMoveTarget(t);
    return false;
}

bool VorlakMonster::enterFromAboveOnce(float step, bool& entered)
{
    // The caller keeps the flag. Once it is set, the height is not tested again.
    if (!entered)
        entered = enterFromAbove(step);
    return entered;
}

void VorlakMonster::placeAtFlyerSpawnHeight()
{
    setPosition(engine::Point(getPosition().x, DeviceConfig::relativePixel(800)));
}

void VorlakMonster::placeAtBossSpawn()
{
    setPosition(engine::Point(DeviceConfig::relativePixel(winWidth() - 60), DeviceConfig::relativePixel(700)));
}

bool VorlakMonster::riseToGround(float step)
{
    const float ground = getBaseY();
    if (getPosition().y >= ground)
        return true;
    engine::Point t = getMoveTarget();
    t.y = std::min(t.y + step, ground);
    setMoveTarget(t);
    return false;
}

bool VorlakMonster::dashStep(float maxStep, bool left, float& acceleration)
{
    // The step starts at an eighth of the maximum and grows by a hundredth per call. For a maxStep
    // of 80 that gives 10, 10.8, 11.6 and so on, capped at 80.
    float step = std::min(maxStep / 8.0f + acceleration, maxStep);
    acceleration += maxStep / 100.0f;
    if (left)
        step = -step;
    engine::Point t = getMoveTarget();
    t.x += step;
    setMoveTarget(t);
    clampTargetX();
    t = getMoveTarget();
    bool hitWall = false;
    // Exact comparison works because clampTargetX stores the edge value itself. The target then
    // ends one unit inside the wall and the ramp starts over.
    if (t.x == getLeftEdge()) {
        t.x = getLeftEdge() + 1;
        hitWall = true;
    } else if (t.x == getRightEdge()) {
        t.x = getRightEdge() - 1;
        hitWall = true;
    }
    setMoveTarget(t);
    if (hitWall)
        acceleration = 0;
    return hitWall;
}

float VorlakMonster::plainStep() const
{
    return getStat(0) / 10.0f;
}

float VorlakMonster::winWidth()
{
    return engine::Director::getInstance()->getWinSize().width;
}

float VorlakMonster::halfScreenX()
{
    return DeviceConfig::relativePixel(winWidth() / 2.0f);
}

bool VorlakMonster::heroLeftOfHalf()
{
    return FieldWorld::get().heroPosition().x < halfScreenX();
}

float VorlakMonster::edgeAwayFromHero(float x)
{
    // x is the inset from the edge in plain pixels. At a width of 640 and an inset of 40, a hero
    // in the right half gives 40, otherwise 600; a hero exactly in the middle counts as left.
    const bool heroRight = halfScreenX() < FieldWorld::get().heroPosition().x;
    return DeviceConfig::relativePixel(heroRight ? x : winWidth() - x);
}

void VorlakMonster::playSound(const char* file)
{
    engine::AudioEngine::getInstance()->playEffect(file);
}

void VorlakMonster::after(float seconds, std::function<void()> call)
{
    // The body's actions do the waiting; without a body the call is dropped.
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call))));
}

bool VorlakMonster::pickAiAction(const int* known, size_t knownCount, int standAction)
{
    // The monsters raise aiFrames themselves, once per frame of AI movement. With a loop of 30 a
    // pick therefore lasts 30 such frames.
    if (aiFrames < monsterAi.getLoopFrames())
        return false;
    aiFrames = 0;
    aiAction = monsterAi.update();
    if (std::find(known, known + knownCount, aiAction) == known + knownCount) {
        if (!unknownActionLogged) {
            ENGINE_LOG("monster %s: AI action %d is not one it knows; it stands", getName().c_str(), aiAction);
            unknownActionLogged = true;
        }
        aiAction = standAction;
    }
    return true;
}
