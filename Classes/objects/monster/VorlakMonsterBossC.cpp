/*
 * Cycles the axe boss through showing, throwing and vanishing on a single timer, about 7 s a
 * round. act() runs the handler of the current state when stateTimer runs out, and each handler
 * sets the next state and its wait through enterState(). The spot chosen in appear() stays fixed
 * until the next appearance and decides position, facing and throwing direction.
 */
#include "objects/monster/VorlakMonsterBossC.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "objects/monster/FieldWorld.h"

#include <algorithm>

namespace {

constexpr float SHOW_SECONDS = 1.0f;
constexpr float STAY_SECONDS = 3.0f;
constexpr float HIDDEN_SECONDS = 3.0f;
constexpr int AXE = 3005;

bool isRightSpot(int spot)
{
    return spot >= 2;
}

} // namespace

VorlakMonsterBossC* VorlakMonsterBossC::create(int unused)
{
    auto* m = new VorlakMonsterBossC(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossC::VorlakMonsterBossC(int) : VorlakMonster(FAMILY_MONSTER_GROUND)
{
    setHaveAnimations(22);
}

void VorlakMonsterBossC::setSpawnPositionY()
{
    placeAtBossSpawn();
}

engine::Point VorlakMonsterBossC::spotPosition(int spot)
{
    const float x = isRightSpot(spot) ? winWidth() - 60 : 60;
    // Odd spots are the high ones: spot 3 stands 60 in from the right at height 340, spot 2 right
    // below it at 140.
    const float y = spot % 2 == 1 ? 340 : 140;
    return engine::Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(y));
}

void VorlakMonsterBossC::act(float dt)
{
    // Both timer and state start at 0, so the first call already makes the boss appear.
    stateTimer -= dt;
    if (stateTimer > 0)
        return;
    switch (state) {
    case STATE_APPEAR:
        appear();
        break;
    case STATE_THROW:
        throwAxe();
        break;
    case STATE_VANISH:
        vanish();
        break;
    }
}

void VorlakMonsterBossC::enterState(STATE next, float seconds)
{
    state = next;
    stateTimer = seconds;
}

void VorlakMonsterBossC::appear()
{
    if (engine::Node* body = getBodyNode())
        body->setVisible(true);
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    // The cap keeps the spot within 0 to 3 even if the roll returns its upper bound; a 4 would
    // count as a fifth, low right spot.
    spot = std::min(Random::randGlobal(4), 3);
    setPosition(spotPosition(spot));
    setMoveTarget(getPosition());
    flipX(isRightSpot(spot));
    enterState(STATE_THROW, SHOW_SECONDS);
}

void VorlakMonsterBossC::throwAxe()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, true, false);
    enterState(STATE_VANISH, STAY_SECONDS);
    // Aims at ground level on the edge opposite the boss, so the axe crosses the whole field.
    const engine::Point target(isRightSpot(spot) ? 0 : DeviceConfig::relativePixel(winWidth()), getBaseY());
    FieldWorld::get().lunch(AXE, engine::Point(getPosition().x, getCenterPosition().y), target, 0.0f, 0, 0);
}

void VorlakMonsterBossC::vanish()
{
    // Only the body hides: a hidden axe boss can still be hit and still hurts on contact.
    if (engine::Node* body = getBodyNode())
        body->setVisible(false);
    enterState(STATE_APPEAR, HIDDEN_SECONDS);
}
