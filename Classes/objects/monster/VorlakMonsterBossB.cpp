/*
 * Runs the cannon fight as a timed state machine: act() counts stateTimer down and calls the
 * handler of the current state, which fires, hides or shows the boss and sets the next state with
 * its delay. Each shot also puts a delayed hide on the body node, so a second clock runs beside
 * the timer and ends a finished volley after 1.5 s, ahead of the 3 s timer. A hit seen in
 * statusProcess() cancels the body's actions, stalls the timer and hides the boss early. Hiding
 * leads back to reappear(), which lifts the statuses that hiding set.
 */
#include "objects/monster/VorlakMonsterBossB.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"

namespace {

constexpr float AIM_SECONDS = 1.0f;
constexpr float NEXT_SHOT_SECONDS = 1.5f;
constexpr float HIDDEN_SECONDS = 3.0f;
// Equal to the gap before an extra shot, so that shot and the pending hide fall due together;
// hideAfterShot() settles which goes first.
constexpr float SHOT_HIDE_SECONDS = 1.5f;
constexpr float SHOT_ANIMATION_SECONDS = 1.8f;
constexpr float HIT_HIDE_SECONDS = 0.3f;
// Far longer than the 0.3 s between a hit and its hide, so act() starts no new state in that time.
constexpr float STALLED = 999.9f;
constexpr int BALL_STRAIGHT = 3003;
constexpr int BALL_HOPPING = 3004;
constexpr int FX_HIDE = 34;
constexpr int FX_SHOT = 35;

bool isHighSpot(int spot)
{
    return spot == 1 || spot == 3;
}

bool isLeftSpot(int spot)
{
    return spot == 0 || spot == 1;
}

} // namespace

VorlakMonsterBossB* VorlakMonsterBossB::create(int unused)
{
    auto* m = new VorlakMonsterBossB(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossB::VorlakMonsterBossB(int) : VorlakMonster(FAMILY_MONSTER_GROUND)
{
    setHaveAnimations(22);
}

void VorlakMonsterBossB::setSpawnPositionY()
{
    placeAtBossSpawn();
}

engine::Rect VorlakMonsterBossB::getBoundingBox()
{
    return VorlakSkeletonObject::getBoundingBox("body");
}

float VorlakMonsterBossB::hpRatio(int hp, int maxHp)
{
    if (maxHp <= 0)
        return 1.0f;
    // The casts matter: 50 of 100 must give 0.5, where integer division would give 0.
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}

int VorlakMonsterBossB::extraShotsFor(float ratio, int current)
{
    // The lower limit is tested first because 0.25 passes both tests and must give 2. A ratio of
    // 0.5 gives 1, and exactly 0.6 keeps the current count.
    if (ratio < 0.3f)
        return 2;
    if (ratio < 0.6f)
        return 1;
    return current;
}

engine::Point VorlakMonsterBossB::spotPosition(int spot)
{
    const float left = DeviceConfig::relativePixel(60);
    const float right = DeviceConfig::relativePixel(winWidth() - 60);
    const float low = DeviceConfig::relativePixel(140);
    const float high = DeviceConfig::relativePixel(360);
    return engine::Point(isLeftSpot(spot) ? left : right, isHighSpot(spot) ? high : low);
}

void VorlakMonsterBossB::statusProcess(float dt, bool& blocked)
{
    VorlakMonster::statusProcess(dt, blocked);
    if (!isStatus(MONSTER_STATUS::MONSTER_ATTACKED) || isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE))
        return;
    // Makes one hit count once: while this status lasts, the test above returns early.
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    playSound("snd/pig_scream.mp3");
    // Drops the hide still pending from a shot, which would otherwise run besides the one that
    // untouchable() schedules.
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
    attackTakeAction();
    untouchable();
}

void VorlakMonsterBossB::act(float dt)
{
    stateTimer -= dt;
    if (stateTimer > 0)
        return;
    switch (state) {
    case STATE_REAPPEAR:
        reappear();
        break;
    case STATE_FIRST_SHOT:
        firstShot();
        break;
    case STATE_EXTRA_SHOT:
        extraShot();
        break;
    case STATE_HIDE:
        hideFunction();
        break;
    }
}

// Each handler called by act() must end up here, or the expired timer would run it again on the
// next frame. The wait starts at full length; time overshot by the last frame is not carried over.
void VorlakMonsterBossB::enterState(STATE next, float seconds)
{
    state = next;
    stateTimer = seconds;
}

void VorlakMonsterBossB::reappear()
{
    eraseStatus(MONSTER_STATUS::MONSTER_ATTACKED);
    eraseStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE);
    eraseStatus(MONSTER_STATUS::MONSTER_HIDE);
    if (engine::Node* body = getBodyNode())
        body->setVisible(true);
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    spot = chooseSpot();
    setPosition(spotPosition(spot));
    // Keeps the move target on the new spot, so that none is left over from the previous one.
    setMoveTarget(getPosition());
    // Faces right from the left side.
    flipX(isLeftSpot(spot));
    enterState(STATE_FIRST_SHOT, AIM_SECONDS);
}

int VorlakMonsterBossB::chooseSpot()
{
    // Rolls up to 9 give the high spot on the hero's side, 10 to 19 the low one there, 20 to 59
    // the high spot across the field, and the rest the low one across. With the hero on the left,
    // a roll of 35 gives spot 3, high right.
    const int r = Random::randGlobal(100);
    const bool heroLeft = heroLeftOfHalf();
    if (r <= 9)
        return heroLeft ? 1 : 3;
    if (r <= 19)
        return heroLeft ? 0 : 2;
    if (r <= 59)
        return heroLeft ? 3 : 1;
    return heroLeft ? 2 : 0;
}

void VorlakMonsterBossB::firstShot()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    lunch();
    extraShots = extraShotsFor(hpRatio(getStat(1), getStat(3)), extraShots);
    checkAttackContinuous();
}

void VorlakMonsterBossB::extraShot()
{
    // The previous shot's return to the run animation is dropped.
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    // Lowered before checkAttackContinuous() reads it: from 2, the first extra shot leaves 1 and
    // books another, the second leaves 0 and books the hide.
    --extraShots;
    lunch();
    checkAttackContinuous();
}

void VorlakMonsterBossB::checkAttackContinuous()
{
    if (extraShots > 0)
        enterState(STATE_EXTRA_SHOT, NEXT_SHOT_SECONDS);
    else
        enterState(STATE_HIDE, HIDDEN_SECONDS);
}

void VorlakMonsterBossB::lunch()
{
    const float ground = getBaseY();
    const engine::Point target(isLeftSpot(spot) ? DeviceConfig::relativePixel(winWidth()) : 0, ground);
    FieldWorld& world = FieldWorld::get();
    world.playEffect(FX_SHOT, getCenterPosition(), false);
    world.lunch(isHighSpot(spot) ? BALL_HOPPING : BALL_STRAIGHT, engine::Point(getPosition().x, getCenterPosition().y),
                target, 0.0f, SHOT_SPEED, getStat(9));
    engine::Node* body = getBodyNode();
    if (!body)
        return;
    engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(SHOT_HIDE_SECONDS),
                                                    engine::CallFunc::create([this] { hideAfterShot(); }));
    hide->setTag(HIDE_ACTION_TAG);
    body->runAction(hide);
    after(SHOT_ANIMATION_SECONDS, [this] { endLunchAnimation(); });
}

void VorlakMonsterBossB::hideAfterShot()
{
    // An extra shot is due at the same moment: it goes first, and its own hide follows it.
    if (state == STATE_EXTRA_SHOT && extraShots > 0)
        return;
    // Reached after the last shot, while the timer still has about 1.5 s of STATE_HIDE to run; the
    // move to STATE_REAPPEAR replaces that wait, so the boss does not hide twice.
    hideFunction();
}

void VorlakMonsterBossB::endLunchAnimation()
{
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
}

void VorlakMonsterBossB::untouchable()
{
    stateTimer = STALLED;
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    after(HIT_HIDE_SECONDS, [this] { hideFunction(); });
}

void VorlakMonsterBossB::hideFunction()
{
    FieldWorld::get().playEffect(FX_HIDE, getCenterPosition(), false);
    if (engine::Node* body = getBodyNode())
        body->setVisible(false);
    // Both outlast the 3 s hidden wait by far; it is reappear() that ends them.
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 999.0f);
    addStatus(MONSTER_STATUS::MONSTER_HIDE, 999.0f);
    enterState(STATE_REAPPEAR, HIDDEN_SECONDS);
}
