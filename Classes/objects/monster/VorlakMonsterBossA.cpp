/*
 * Drives a boss that falls in, charges from wall to wall and can be hurt while dazed. Its statuses
 * form the cycle: APPEAR until land, WAIT, ACTION until chargePhase meets a wall, then GROGGY_IN
 * and GROGGY from crash, and WAIT again in the other direction. act reads them to choose the
 * motion, and statusProcess starts the timed changes. UNTOUCHABLE is present from the constructor
 * and lifted for part of the groggy time.
 */
#include "objects/monster/VorlakMonsterBossA.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "skeleton/SkeletonNode.h"

namespace {

constexpr float WAIT_SECONDS = 4.0f;
// Both groggy timers start in crash, so the boss can be hurt for about 2.8 - 0.3 = 2.5 s.
constexpr float GROGGY_IN_SECONDS = 0.3f;
constexpr float GROGGY_SECONDS = 2.8f;
constexpr float BOUNCE_SECONDS = 0.3f;
constexpr float EDGE_SLACK = 40;
constexpr int FX_DUST_LAND = 29;
constexpr int FX_DUST_RUN = 16;

} // namespace

constexpr float VorlakMonsterBossA::DUST_TIMES[4];

VorlakMonsterBossA* VorlakMonsterBossA::create(int unused)
{
    auto* m = new VorlakMonsterBossA(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossA::VorlakMonsterBossA(int) : VorlakMonster(FAMILY_MONSTER_GROUND)
{
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    addStatus(MONSTER_STATUS::MONSTER_APPEAR, 999.0f);
    setHaveAnimations(31);
    playSound("snd/s_51.mp3");
}

void VorlakMonsterBossA::setSpawnPositionY()
{
    placeAtBossSpawn();
}

void VorlakMonsterBossA::setSpawnPositionX()
{
    setPosition(engine::Point(DeviceConfig::relativePixel(winWidth() - 60), getPosition().y));
}

engine::Rect VorlakMonsterBossA::getBoundingBox()
{
    engine::Rect box = VorlakMonster::getBoundingBox();
    // Keeps the middle half of the width and three quarters of the height: a 200 by 100 box at x 0
    // becomes 100 by 75 at x 50.
    box.origin.x += box.size.width / 4;
    box.size.width /= 2;
    box.size.height *= 0.75f;
    return box;
}

float VorlakMonsterBossA::getLeftEdge()
{
    return VorlakMonster::getLeftEdge() - DeviceConfig::relativePixel(EDGE_SLACK);
}

float VorlakMonsterBossA::getRightEdge()
{
    return VorlakMonster::getRightEdge() + DeviceConfig::relativePixel(EDGE_SLACK);
}

void VorlakMonsterBossA::statusProcess(float dt, bool& blocked)
{
    // Its own statuses only: a hit (2) keeps protecting it until the groggy window ends.
    static const STATUS_RULE<VorlakMonsterBossA> RULES[] = {
        {MONSTER_STATUS::MONSTER_WAIT, &VorlakMonsterBossA::endWait, false},
        {MONSTER_STATUS::MONSTER_GROGGY, &VorlakMonsterBossA::endGroggy, false},
        {MONSTER_STATUS::MONSTER_GROGGY_IN, &VorlakMonsterBossA::endGroggyIn, false},
    };
    // The base version is not called, so APPEAR has no timer here and ends when land erases it.
    blocked = false;
    countDown(dt, RULES, blocked);
}

void VorlakMonsterBossA::act(float dt)
{
    if (!introStarted) {
        introStarted = true;
        setAnimate(MONSTER_ANIMATION_APPEAR, false, false);
        flipX(chargeLeft);
    }
    // The hop's action moves the body now; placeBodyAtTarget below would put it at the end point
    // at once.
    if (isStatus(MONSTER_STATUS::MONSTER_GROGGY))
        return;
    dustEffect();
    clampTargetX();
    placeBodyAtTarget();
    if (isStatus(MONSTER_STATUS::MONSTER_APPEAR)) {
        fallPhase();
        return;
    }
    if (isStatus(MONSTER_STATUS::MONSTER_ACTION))
        chargePhase();
}

void VorlakMonsterBossA::fallPhase()
{
    const float ground = getBaseY();
    // A boss that starts on or below the ground line lands at once instead of waiting for ever.
    if (getPosition().y <= ground) {
        land();
        return;
    }
    fallVelocity = engine::Point(0, plainStep());
    engine::Point t = getMoveTarget();
    t.y = std::max(t.y - fallVelocity.y, ground);
    setMoveTarget(t);
    if (t.y == ground)
        land();
}

void VorlakMonsterBossA::land()
{
    playSound("snd/s_55.mp3");
    FieldWorld& world = FieldWorld::get();
    world.shakeField(2);
    world.playEffect(FX_DUST_LAND, getCenterPosition(), false);
    eraseStatus(MONSTER_STATUS::MONSTER_APPEAR);
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    addStatus(MONSTER_STATUS::MONSTER_WAIT, WAIT_SECONDS);
}

void VorlakMonsterBossA::endWait()
{
    playSound("snd/s_52.mp3");
    // Lets dustEffect give its four puffs again the next time the run animation plays.
    for (bool& shown : dustShown)
        shown = false;
    setAnimate(MONSTER_ANIMATION_ATTACK, false, false);
    addStatus(MONSTER_STATUS::MONSTER_ACTION, 999.0f);
}

void VorlakMonsterBossA::chargePhase()
{
    if (dashStep(plainStep(), chargeLeft, acceleration))
        crash();
}

void VorlakMonsterBossA::crash()
{
    playSound("snd/s_53.mp3");
    FieldWorld::get().shakeField(1);
    eraseStatus(MONSTER_STATUS::MONSTER_ACTION);
    setAnimate(MONSTER_ANIMATION_GROGGY, false, false);
    // Added before GROGGY so that, if one long frame ends both, endGroggyIn lifts UNTOUCHABLE
    // before endGroggy puts it back.
    addStatus(MONSTER_STATUS::MONSTER_GROGGY_IN, GROGGY_IN_SECONDS);
    addStatus(MONSTER_STATUS::MONSTER_GROGGY, GROGGY_SECONDS);
    bezierAction();
}

void VorlakMonsterBossA::endGroggyIn()
{
    // The hero's weapon can hurt it from now until the groggy window ends.
    eraseStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE);
    playSound("snd/s_59.wav");
}

void VorlakMonsterBossA::endGroggy()
{
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    chargeLeft = !chargeLeft;
    flipX(chargeLeft);
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    // Appended during the walk, so the same walk visits it and already takes this frame's dt off.
    addStatus(MONSTER_STATUS::MONSTER_WAIT, WAIT_SECONDS);
    // ATTACKED is not counted down here; left in place, it would protect the boss in the next
    // groggy window too.
    eraseStatus(MONSTER_STATUS::MONSTER_ATTACKED);
}

void VorlakMonsterBossA::bezierAction()
{
    // Hops back from the wall it hit.
    const float away = chargeLeft ? 1.0f : -1.0f;
    // Charging left with the target at (100, 200) and a scale of 1, both control points are (110,
    // 240) and the end is (115, 200); the curve peaks 30 up, three quarters of 40.
    const engine::Point control(away * DeviceConfig::relativePixel(10), DeviceConfig::relativePixel(40));
    const engine::Point end(away * DeviceConfig::relativePixel(15), 0);
    const engine::Point start = getMoveTarget();
    engine::BezierConfig path;
    path.controlPoint_1 = start + control;
    path.controlPoint_2 = start + control;
    path.endPosition = start + end;
    // The target moves too, so the body stays at the end of the hop when act places it again.
    setMoveTarget(path.endPosition);
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::BezierTo::create(BOUNCE_SECONDS, path));
}

void VorlakMonsterBossA::dustEffect()
{
    skeleton::SkeletonNode* node = skeletonNode();
    skeleton::AnimationState* state = node ? node->getAnimationState(0) : nullptr;
    if (!state || state->getCurrentName() != "run")
        return;
    // Stops at the first puff not yet shown, so they come in order and at most one a frame.
    for (int i = 0; i < 4; ++i) {
        if (dustShown[i])
            continue;
        if (state->getTime() >= DUST_TIMES[i]) {
            dustShown[i] = true;
            FieldWorld::get().playEffect(FX_DUST_RUN, getPosition() + engine::Point(0, DeviceConfig::relativePixel(40)),
                                         isFlipX());
        }
        return;
    }
}
