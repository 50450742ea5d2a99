/*
 * Flies the bat down from above and then along a repeating wave. act moves the target by one step
 * a frame, adds the step to legDistance and goes on to the next row of BAT_LEGS when the leg is
 * long enough; goingRight, turned by checkEdge, gives horizontal legs their direction.
 */
#include "objects/monster/VorlakMonsterBat.h"

#include "Framework/DeviceConfig.h"

namespace {

/// One leg of the bat's square wave.
struct BAT_LEG {
    bool horizontal;
    /// +1 right or up, -1 down; horizontal legs follow the bat's direction.
    float sign;
    /// Design pixels.
    float length;
};

// The down and up legs match, so a lap ends near its starting height.
const BAT_LEG BAT_LEGS[] = {
    {true, 1, 144},
    {false, -1, 192},
    {true, 1, 144},
    {false, 1, 192},
};
constexpr int BAT_LEG_COUNT = 4;

} // namespace

VorlakMonsterBat* VorlakMonsterBat::create()
{
    auto* m = new VorlakMonsterBat();
    m->autorelease();
    return m;
}

VorlakMonsterBat::VorlakMonsterBat() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterBat::setSpawnPositionY()
{
    placeAtFlyerSpawnHeight();
}

void VorlakMonsterBat::act(float dt)
{
    step = plainStep();
    placeBodyAtTarget();
    if (!enterFromAboveOnce(step, entered))
        return;
    const BAT_LEG& leg = BAT_LEGS[phase];
    legDistance += step;
    engine::Point t = getMoveTarget();
    if (leg.horizontal) {
        t.x += goingRight ? step : -step;
        setMoveTarget(t);
        // Turning leaves legDistance alone, so a leg can run up to the wall and back.
        checkEdge();
    } else {
        t.y += leg.sign * step;
        setMoveTarget(t);
    }
    if (legDistance >= DeviceConfig::relativePixel(leg.length)) {
        legDistance = 0;
        phase = (phase + 1) % BAT_LEG_COUNT;
    }
    clampTargetX();
}

void VorlakMonsterBat::checkEdge()
{
    const float x = getMoveTarget().x;
    if (x <= getLeftEdge())
        goingRight = true;
    else if (x >= getRightEdge())
        goingRight = false;
}
