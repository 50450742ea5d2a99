/*
 * Moves the flyer by shifting its move target, to which act() brings the body at the start of the
 * next call. Once it has come in from above, it picks among standing, drifting and diving; a dive
 * takes over act() until processChaseShuttle() has gone level, down and back up.
 */
#include "objects/monster/VorlakMonsterDown.h"

#include "objects/monster/FieldWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

enum DOWN_ACTION : int { DOWN_STAND = 1, DOWN_RIGHT = 2, DOWN_LEFT = 3, DOWN_DIVE = 7 };
const int DOWN_ACTIONS[] = {DOWN_STAND, DOWN_RIGHT, DOWN_LEFT, DOWN_DIVE};

/// A step toward the target that lands exactly on it once the whole step would reach it.
float shuttleStep(float from, float to, float step)
{
    const float remaining = to - from;
    // Compares whole parts only: a step of 2.6 with 2.9 left counts as arriving, as both cut to 2.
    // Returning the target itself lets callers test for arrival with exact equality.
    if (std::abs(static_cast<int>(step)) >= std::abs(static_cast<int>(remaining)))
        return to;
    return from + (remaining > 0 ? step : -step);
}

} // namespace

VorlakMonsterDown* VorlakMonsterDown::create()
{
    auto* m = new VorlakMonsterDown();
    m->autorelease();
    return m;
}

VorlakMonsterDown::VorlakMonsterDown() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterDown::setSpawnPositionY()
{
    placeAtFlyerSpawnHeight();
}

void VorlakMonsterDown::act(float dt)
{
    step = plainStep();
    placeBodyAtTarget();
    if (!enterFromAboveOnce(step, entered))
        return;
    // A running dive skips the picking below, so no new action can interrupt it.
    if (aiAction == DOWN_DIVE) {
        processChaseShuttle();
        return;
    }
    pickAiAction(DOWN_ACTIONS, std::size(DOWN_ACTIONS), DOWN_STAND);
    const float speed = monsterAi.getSpeed();
    engine::Point t = getMoveTarget();
    switch (aiAction) {
    case DOWN_RIGHT:
        t.x += speed;
        flipX(true);
        break;
    case DOWN_LEFT:
        t.x -= speed;
        flipX(false);
        break;
    default:
        break;
    }
    setMoveTarget(t);
    if (aiAction == DOWN_DIVE)
        processChaseShuttle();
    ++aiFrames;
    clampTargetX();
    clampTargetY();
}

void VorlakMonsterDown::processChaseShuttle()
{
    if (chaseState == 0) {
        chaseState = 1;
        chaseGoingDown = true;
        // The hero's x is taken once per dive and held within the flyer's edges, since the dive
        // cannot start until the body stands exactly there.
        chaseTargetX = std::max(std::min(FieldWorld::get().heroPosition().x, getRightEdge()), getLeftEdge());
        chaseTargetY = getBaseY();
    }
    engine::Point t = getMoveTarget();
    // Level first, to above the target.
    if (getPosition().x != chaseTargetX) {
        t.x = shuttleStep(t.x, chaseTargetX, step);
        setMoveTarget(t);
        return;
    }
    const float y = getPosition().y;
    if (chaseGoingDown && y <= getBaseY()) {
        chaseGoingDown = false;
    } else if (!chaseGoingDown && y >= getSkyY()) {
        chaseState = 0;
        // Clearing the action lets the next act() go back to picking.
        aiAction = 0;
        endAiAction();
        return;
    }
    t.y = shuttleStep(t.y, chaseGoingDown ? chaseTargetY : getSkyY(), step);
    setMoveTarget(t);
    clampTargetX();
    clampTargetY();
}
