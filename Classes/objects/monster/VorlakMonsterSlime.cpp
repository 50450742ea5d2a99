/*
 * Runs a walker that rises from below the ground, then goes left, right or stands as its AI picks.
 */
#include "objects/monster/VorlakMonsterSlime.h"

#include "Framework/DeviceConfig.h"

#include <iterator>

namespace {

// Stand is 1 here, not 0 as for the flyers, so an AI value of 0 is unknown and becomes 1.
enum SLIME_ACTION : int { SLIME_STAND = 1, SLIME_RIGHT = 2, SLIME_LEFT = 3 };
const int SLIME_ACTIONS[] = {SLIME_STAND, SLIME_RIGHT, SLIME_LEFT};

} // namespace

VorlakMonsterSlime* VorlakMonsterSlime::create()
{
    auto* m = new VorlakMonsterSlime();
    m->autorelease();
    return m;
}

VorlakMonsterSlime::VorlakMonsterSlime() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterSlime::setSpawnPositionY()
{
    // Starts under the ground and rises out of it.
    setPosition(engine::Point(getPosition().x, DeviceConfig::relativePixel(-100)));
}

void VorlakMonsterSlime::act(float dt)
{
    placeBodyAtTarget();
    // Tested each frame, but it stays true after the rise because walking changes only x.
    if (!riseToGround(DeviceConfig::relativePixel(plainStep())))
        return;
    pickAiAction(SLIME_ACTIONS, std::size(SLIME_ACTIONS), SLIME_STAND);
    const float speed = monsterAi.getSpeed();
    engine::Point t = getMoveTarget();
    if (aiAction == SLIME_RIGHT)
        t.x += speed;
    else if (aiAction == SLIME_LEFT)
        t.x -= speed;
    setMoveTarget(t);
    ++aiFrames;
    clampTargetX();
}
