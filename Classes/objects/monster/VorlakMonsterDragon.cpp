/*
 * Alternates the dragon between breath and rain attacks once its entrance wait is over. act()
 * starts an attack whenever busy is clear; startAttack() picks it and moves the body to a hover
 * height, endMove() launches it, and endAttack() clears busy so the next frame can begin another.
 * Hits run beside this cycle through statusProcess(): they protect the dragon for 2 s and push the
 * hero back, but do not break off the attack.
 */
#include "objects/monster/VorlakMonsterDragon.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/base/Macros.h"

#include <algorithm>

namespace {

constexpr float MOVE_SECONDS = 0.5f;
constexpr float BREATH_AIM_SECONDS = 1.5f;
constexpr float BREATH_GAP_SECONDS = 3.0f;
constexpr float RAIN_SECONDS = 1.5f;
constexpr float RAIN_DELAY_SECONDS = 0.5f;
constexpr float HIT_UNTOUCHABLE_SECONDS = 2.0f;
constexpr int KICK_OUT_FRAMES = 180;
constexpr int BREATH = 3007;
constexpr int RAIN = 3008;
constexpr int FX_WARNING = 5;
constexpr int PT_WIND = 21;

} // namespace

// These arrays are read at run time, which before C++17 requires definitions outside the class.
constexpr float VorlakMonsterDragon::HOVER_HEIGHTS[3];
constexpr float VorlakMonsterDragon::RAIN_COLUMNS[4];

VorlakMonsterDragon* VorlakMonsterDragon::create(int unused)
{
    auto* m = new VorlakMonsterDragon(unused);
    m->autorelease();
    return m;
}

VorlakMonsterDragon::VorlakMonsterDragon(int) : VorlakMonster(FAMILY_MONSTER_GROUND)
{
    setHaveAnimations(22);
}

void VorlakMonsterDragon::setSpawnPositionY()
{
    placeAtBossSpawn();
}

void VorlakMonsterDragon::setSpawnPositionX()
{
    // The x hook has no placement of its own and shares the boss spawn placement with the y hook.
    setSpawnPositionY();
}

void VorlakMonsterDragon::statusProcess(float dt, bool& blocked)
{
    static const STATUS_RULE<VorlakMonsterDragon> RULES[] = {
        {MONSTER_STATUS::MONSTER_UNTOUCHABLE, &VorlakMonsterDragon::endUntouchable, false},
    };
    VorlakMonster::statusProcess(dt, blocked);
    // Runs ahead of countDown(), so a new hit is protected within the same tick. Hits that come
    // while the status lasts do not push the hero again.
    if (isStatus(MONSTER_STATUS::MONSTER_ATTACKED) && !isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE))
        onHit();
    countDown(dt, RULES, blocked);
}

void VorlakMonsterDragon::onHit()
{
    // A hit on the dragon blows the hero back.
    addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, HIT_UNTOUCHABLE_SECONDS);
    FieldWorld& world = FieldWorld::get();
    world.playParticle(PT_WIND, engine::Point(DeviceConfig::relativePixel(winWidth() - 20), DeviceConfig::relativePixel(320)));
    // The wind shows even without a hero; only the push needs one.
    if (world.hero())
        world.kickOutHero(KICK_OUT_FRAMES);
}

void VorlakMonsterDragon::endUntouchable()
{
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
}

void VorlakMonsterDragon::act(float dt)
{
    flipX(getPosition().x > halfScreenX());
    if (!entered) {
        // The body stays put: the entrance is a wait as long as the fall of the target.
        engine::Point t = getMoveTarget();
        // Stopping at the sky height exactly is what makes the equality test below come true; a
        // plain subtraction could step past it and the entrance would never end.
        t.y = std::max(t.y - plainStep(), getSkyY());
        setMoveTarget(t);
        entered = t.y == getSkyY();
        return;
    }
    if (!busy)
        startAttack();
}

void VorlakMonsterDragon::startAttack()
{
    // Set before the move starts, or act() would pick another attack on each frame of the flight.
    busy = true;
    float height = HOVER_HEIGHTS[2];
    // Rolls up to 79 choose breath, at one of the first two heights by a second roll; the rest
    // choose rain at the third height.
    if (Random::randGlobal(100) <= 79) {
        attack = ATTACK_BREATH;
        height = Random::randGlobal(100) % 2 == 0 ? HOVER_HEIGHTS[0] : HOVER_HEIGHTS[1];
    } else {
        attack = ATTACK_RAIN;
    }
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(engine::MoveTo::create(MOVE_SECONDS, engine::Point(getPosition().x, height)),
                                                 engine::CallFunc::create([this] { endMove(); })));
}

void VorlakMonsterDragon::endMove()
{
    switch (attack) {
    case ATTACK_BREATH:
        attackHor();
        break;
    case ATTACK_RAIN:
        attackVer();
        break;
    default:
        ENGINE_ASSERT(0, "dragon attack");
    }
}

void VorlakMonsterDragon::attackHor()
{
    // An odd roll gives two breaths, an even one three. With three, the aiming starts at 0, 3 and
    // 6 s, the breaths leave at 1.5, 4.5 and 7.5 s, and the attack ends at 9 s.
    const int breaths = Random::randGlobal(100) % 2 == 1 ? 2 : 3;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::CallFunc::create([this] { attackHor_fire(); }));
    for (int i = 1; i < breaths; ++i) {
        steps.push_back(engine::DelayTime::create(BREATH_GAP_SECONDS));
        steps.push_back(engine::CallFunc::create([this] { attackHor_fire(); }));
    }
    // This last gap is longer than the 1.5 s of aiming, so the final breath is out before the next
    // attack can begin.
    steps.push_back(engine::DelayTime::create(BREATH_GAP_SECONDS));
    steps.push_back(engine::CallFunc::create([this] { endAttack(); }));
    if (engine::Node* body = getBodyNode())
        body->runAction(engine::Sequence::create(steps));
}

void VorlakMonsterDragon::attackHor_fire()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    after(BREATH_AIM_SECONDS, [this] { attackHor_fireLunch(); });
}

void VorlakMonsterDragon::attackHor_fireLunch()
{
    // Start and target share the height read at the moment of firing, so the breath flies level to
    // the left, to a point 300 beyond the edge.
    const float y = getCenterPosition().y;
    FieldWorld::get().lunch(BREATH, engine::Point(getPosition().x - DeviceConfig::relativePixel(160), y),
                            engine::Point(-DeviceConfig::relativePixel(300), y), 0.0f, getStat(10), getStat(9));
}

void VorlakMonsterDragon::attackVer()
{
    setAnimate(MONSTER_ANIMATION_ATTACK2, false, false);
    FieldWorld& world = FieldWorld::get();
    // The rain starts at the window width minus 160, as the game has always had it.
    const float top = winWidth() - 160;
    // Each column gets its warning at once, while its rain is given a 0.5 s delay; the hero has
    // that long to step aside.
    for (float column : RAIN_COLUMNS) {
        world.playEffect(FX_WARNING, engine::Point(column, DeviceConfig::relativePixel(416)), false);
        world.lunch(RAIN, engine::Point(column, top), engine::Point(column, -100), RAIN_DELAY_SECONDS, getStat(10), getStat(9));
    }
    // Frees the dragon 1 s after that delay has passed.
    after(RAIN_SECONDS, [this] { endAttack(); });
}

void VorlakMonsterDragon::endAttack()
{
    busy = false;
    attack = ATTACK_NONE;
}
