/*
 * Runs a turret that stays near its edge and shoots level seeds. After a one-time appearance, a
 * single timer serves two phases: reloading while MONSTER_ACTION is off, aiming while it is on.
 * startAttack and fire switch between them, and each sets the timer back to 0.
 */
#include "objects/monster/VorlakMonsterPlant.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include <algorithm>

namespace {

constexpr float APPEAR_SECONDS = 1.3f;
constexpr float RELOAD_SECONDS = 5.0f;
constexpr float AIM_SECONDS = 0.9f;
constexpr int SEED = 3000;

} // namespace

VorlakMonsterPlant* VorlakMonsterPlant::create()
{
    auto* m = new VorlakMonsterPlant();
    m->autorelease();
    return m;
}

VorlakMonsterPlant::VorlakMonsterPlant() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterPlant::setSpawnPositionY()
{
    setPosition(engine::Point(getPosition().x, getBaseY()));
}

void VorlakMonsterPlant::setSpawnPositionX()
{
    setPosition(engine::Point(DeviceConfig::relativePixel(16), getPosition().y));
}

void VorlakMonsterPlant::setSpawnPositionX_forSpecial(const engine::Point&)
{
    // The point is ignored; the side comes from where the hero is, while the plain spawn is at the
    // left.
    setPosition(engine::Point(edgeAwayFromHero(16), getPosition().y));
}

void VorlakMonsterPlant::act(float dt)
{
    const float margin = DeviceConfig::relativePixel(10);
    engine::Point t = getMoveTarget();
    // Keeps x 10 scaled pixels inside both edges. Only x is taken from the target; y stays as
    // spawned.
    t.x = std::max(std::min(t.x, getRightEdge() - margin), getLeftEdge() + margin);
    setMoveTarget(t);
    setPosition(engine::Point(t.x, getPosition().y));
    // Faces right once it stands in the left half; it never turns back.
    if (getPosition().x < DeviceConfig::winSize.width / 2)
        flipX(true);

    if (!appeared) {
        appeared = true;
        addStatus(MONSTER_STATUS::MONSTER_APPEAR, APPEAR_SECONDS);
        setAnimate(MONSTER_ANIMATION_APPEAR, false, false);
    }
    if (isStatus(MONSTER_STATUS::MONSTER_APPEAR))
        return;

    // Reached only after the appearance, so the first reload starts from 0 and the first shot
    // comes about 5.9 s after the appearance ends.
    timer += dt;
    if (!isStatus(MONSTER_STATUS::MONSTER_ACTION)) {
        if (timer >= RELOAD_SECONDS)
            startAttack();
    } else if (timer >= AIM_SECONDS) {
        fire();
    }
}

void VorlakMonsterPlant::startAttack()
{
    // The timer now measures the aim. Left at 5 s it would already exceed 0.9 s, and the shot
    // would go off on the next frame.
    timer = 0;
    setAnimate(MONSTER_ANIMATION_ATTACK, false, false);
    // Nothing counts it down: the shot erases it.
    addStatus(MONSTER_STATUS::MONSTER_ACTION, AIM_SECONDS);
}

void VorlakMonsterPlant::fire()
{
    timer = 0;
    const float y = getCenterPosition().y;
    const float x = getPosition().x;
    const float offset = DeviceConfig::relativePixel(30);
    const float beyond = DeviceConfig::relativePixel(300);
    const bool facingRight = isFlipX();
    const engine::Point from(facingRight ? x + offset : x - offset, y);
    // The end point lies 300 scaled pixels beyond the screen at the same height, so the seed's
    // path is level and leaves the screen.
    const engine::Point to(facingRight ? DeviceConfig::rightEdge + beyond : -beyond, y);
    FieldWorld::get().lunch(SEED, from, to, 0.0f, getStat(10), getStat(9));
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
    // Sends act back to reloading; with the status still on, a seed would go out every 0.9 s.
    eraseStatus(MONSTER_STATUS::MONSTER_ACTION);
}
