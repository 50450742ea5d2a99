/*
 * Bounces a flyer diagonally between the left and right edges, the sky line and the ground,
 * starting toward the far side. The two direction flags hold the course: act steps the target by
 * them, and checkDir turns them for the next frame.
 */
#include "objects/monster/VorlakMonsterGhost.h"

VorlakMonsterGhost* VorlakMonsterGhost::create()
{
    auto* m = new VorlakMonsterGhost();
    m->autorelease();
    return m;
}

VorlakMonsterGhost::VorlakMonsterGhost() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterGhost::setSpawnPositionY()
{
    setPosition(engine::Point(getPosition().x, getSkyY()));
}

void VorlakMonsterGhost::setSpawnPositionX()
{
    setPosition(engine::Point(edgeAwayFromHero(40), getPosition().y));
}

void VorlakMonsterGhost::customInit()
{
    // Reads the spawn x, which has to be set by then.
    goingRight = getPosition().x < halfScreenX();
    flipX(goingRight);
}

void VorlakMonsterGhost::act(float dt)
{
    placeBodyAtTarget();
    flipX(goingRight);
    if (!enterFromAboveOnce(plainStep(), entered))
        return;
    const float s = plainStep();
    engine::Point t = getMoveTarget();
    t.x += goingRight ? s : -s;
    t.y += goingDown ? -s : s;
    setMoveTarget(t);
    clampTargetX();
    clampTargetY();
    // Runs after the clamps: a target pushed past an edge now equals it, which is what flips the
    // flag.
    checkDir();
}

void VorlakMonsterGhost::checkDir()
{
    const engine::Point t = getMoveTarget();
    if (goingRight && t.x >= getRightEdge())
        goingRight = false;
    else if (!goingRight && t.x <= getLeftEdge())
        goingRight = true;
    if (goingDown && t.y <= getBaseY())
        goingDown = false;
    else if (!goingDown && t.y >= getSkyY())
        goingDown = true;
}
