/*
 * Drives the feather boss by actions on its body node instead of a state timer. When idle, act()
 * calls startMove(), which picks an attack and flies the body into place; endMove() then starts
 * the attack, and the last step of its sequence calls endLunchFeathers() to free the boss for the
 * next round. The fields busy and attack hold this cycle together, so whatever cancels the body's
 * actions must reset them too, as onHit() does.
 */
#include "objects/monster/VorlakMonsterBossD.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/base/Macros.h"

#include <algorithm>

namespace {

constexpr float MOVE_SECONDS = 1.0f;
constexpr float AIM_SECONDS = 1.0f;
constexpr float VOLLEY_GAP_SECONDS = 0.15f;
constexpr float AFTER_VOLLEY_SECONDS = 2.0f;
constexpr float SLAM_SECONDS = 1.0f;
constexpr float SLAM_REST_SECONDS = 0.3f;
constexpr float CLIMB_SECONDS = 0.8f;
constexpr float HIT_UNTOUCHABLE_SECONDS = 1.0f;
// Must match the number of entries in FEATHER_TARGET_X, which is indexed up to this count less
// one.
constexpr int SIDE_VOLLEY = 5;
constexpr int FEATHER = 3006;

} // namespace

// Before C++17 a static constexpr array that is indexed at run time also needs this definition
// outside the class, or linking can fail.
constexpr float VorlakMonsterBossD::FEATHER_TARGET_X[5];

VorlakMonsterBossD* VorlakMonsterBossD::create(int unused)
{
    auto* m = new VorlakMonsterBossD(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossD::VorlakMonsterBossD(int) : VorlakMonster(FAMILY_MONSTER_GROUND)
{
    setHaveAnimations(22);
}

engine::Point VorlakMonsterBossD::perchPosition(int perch)
{
    // Any perch other than 0 or 1 counts as the right one.
    const float x = perch == 0 ? 60 : perch == 1 ? winWidth() / 2 : winWidth() - 60;
    return engine::Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(400));
}

void VorlakMonsterBossD::statusProcess(float dt, bool& blocked)
{
    // The empty handler means that nothing special happens when the status runs out; the boss can
    // simply be hit again.
    static const STATUS_RULE<VorlakMonsterBossD> RULES[] = {
        {MONSTER_STATUS::MONSTER_UNTOUCHABLE, nullptr, false},
    };
    VorlakMonster::statusProcess(dt, blocked);
    if (isStatus(MONSTER_STATUS::MONSTER_ATTACKED) && !isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE))
        onHit();
    countDown(dt, RULES, blocked);
}

void VorlakMonsterBossD::onHit()
{
    // Set before the early return, so a hit during a body slam also gives its second of
    // protection.
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, HIT_UNTOUCHABLE_SECONDS);
    // A hit breaks off a feather attack; a body slam goes on.
    if (attack == ATTACK_BODY)
        return;
    if (engine::Node* body = getBodyNode())
        body->stopAllActions();
    attackTakeAction();
    // Stopping the actions also threw away the callback that ends the attack. Without this reset
    // busy would stay true and act() would never start another move.
    endLunchFeathers();
}

void VorlakMonsterBossD::act(float dt)
{
    if (busy || attack != ATTACK_NONE)
        return;
    startMove();
}

void VorlakMonsterBossD::faceHalfScreen()
{
    flipX(getPosition().x < halfScreenX());
}

void VorlakMonsterBossD::startMove()
{
    busy = true;
    // Rolls up to 9 give a side volley from the hero's side, 10 to 49 one from the far side, 50 to
    // 69 the centre fan, and the rest a body slam. The slam first rises straight up, to 800 design
    // pixels.
    const int r = Random::randGlobal(100);
    const bool heroLeft = heroLeftOfHalf();
    engine::Point target;
    if (r <= 9) {
        attack = ATTACK_FEATHERS_SIDE;
        target = perchPosition(heroLeft ? 0 : 2);
    } else if (r <= 49) {
        attack = ATTACK_FEATHERS_SIDE;
        target = perchPosition(heroLeft ? 2 : 0);
    } else if (r <= 69) {
        attack = ATTACK_FEATHERS_CENTER;
        target = perchPosition(1);
    } else {
        attack = ATTACK_BODY;
        target = engine::Point(getPosition().x, DeviceConfig::relativePixel(800));
    }
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::MoveTo::create(MOVE_SECONDS, target),
                                                 engine::CallFunc::create([this] { endMove(); })));
    // Uses the side the boss is leaving; endMove() turns it again, since the flight may have
    // crossed the middle.
    faceHalfScreen();
}

void VorlakMonsterBossD::endMove()
{
    faceHalfScreen();
    switch (attack) {
    case ATTACK_FEATHERS_SIDE:
        attackFeathersSide();
        break;
    case ATTACK_FEATHERS_CENTER:
        attackFeathersCenter();
        break;
    case ATTACK_BODY:
        attackBody();
        break;
    default:
        ENGINE_ASSERT(0, "feather boss attack");
    }
}

void VorlakMonsterBossD::attackFeathersSide()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    // Needed for each volley, because a hit can break the last one off halfway and leave the index
    // above 0.
    featherIndex = 0;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(AIM_SECONDS));
    steps.push_back(engine::CallFunc::create([this] { lunchFeathers(); }));
    // The first feather is already queued, so the loop adds the other four. They leave at 1.0,
    // 1.15, 1.3, 1.45 and 1.6 s, and the attack ends at 3.6 s.
    for (int i = 1; i < SIDE_VOLLEY; ++i) {
        steps.push_back(engine::DelayTime::create(VOLLEY_GAP_SECONDS));
        steps.push_back(engine::CallFunc::create([this] { lunchFeathers(); }));
    }
    steps.push_back(engine::DelayTime::create(AFTER_VOLLEY_SECONDS));
    steps.push_back(engine::CallFunc::create([this] { endLunchFeathers(); }));
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(steps));
}

void VorlakMonsterBossD::attackFeathersCenter()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::DelayTime::create(AIM_SECONDS),
                                                 engine::CallFunc::create([this] { lunchFeathers(); }),
                                                 engine::DelayTime::create(AFTER_VOLLEY_SECONDS),
                                                 engine::CallFunc::create([this] { endLunchFeathers(); })));
}

void VorlakMonsterBossD::lunchFeathers()
{
    FieldWorld& world = FieldWorld::get();
    const engine::Point p = getPosition();
    const float ground = getBaseY();
    const auto dp = DeviceConfig::relativePixel;
    if (attack == ATTACK_FEATHERS_SIDE) {
        // Each call takes the next landing point, so the volley sweeps inward. From the left perch
        // the first feather lands at 190 and the last at 460; from the right both are measured
        // back from the window width.
        const float in = FEATHER_TARGET_X[std::min(featherIndex, SIDE_VOLLEY - 1)];
        ++featherIndex;
        if (p.x < halfScreenX())
            world.lunch(FEATHER, engine::Point(p.x + dp(40), p.y), engine::Point(dp(in), ground), 0.0f, 0, 0);
        else
            world.lunch(FEATHER, engine::Point(p.x - dp(40), p.y), engine::Point(dp(winWidth() - in), ground), 0.0f, 0, 0);
        return;
    }
    // The centre fan: level left, down-left, down, down-right, level right.
    const float h = p.y - ground;
    const engine::Point targets[5] = {{p.x - dp(600), p.y}, {p.x - h, ground}, {p.x, ground}, {p.x + h, ground},
                                      {p.x + dp(600), p.y}};
    for (const engine::Point& to : targets)
        world.lunch(FEATHER, p, to, 0.0f, 0, 0);
}

void VorlakMonsterBossD::attackBody()
{
    // The hero's x is read once, as the slam begins, so a hero who moves during the 1 s fall can
    // get out from under it. The body jumps sideways to that x while still at the top.
    const float x = FieldWorld::get().heroPosition().x;
    setPosition(engine::Point(x, getPosition().y));
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::MoveTo::create(SLAM_SECONDS, engine::Point(x, getBaseY())),
                                                 engine::DelayTime::create(SLAM_REST_SECONDS),
                                                 engine::MoveTo::create(CLIMB_SECONDS, engine::Point(x, getSkyY())),
                                                 engine::CallFunc::create([this] { endLunchFeathers(); })));
}

void VorlakMonsterBossD::endLunchFeathers()
{
    busy = false;
    attack = ATTACK_NONE;
}
