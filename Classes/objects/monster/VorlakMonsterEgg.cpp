/*
 * Moves a flyer that sinks to the sky line, then goes up, down or sideways as its AI picks. Each
 * frame the body first takes the target set the frame before, then a new target is worked out and
 * clamped.
 */
#include "objects/monster/VorlakMonsterEgg.h"

#include "objects/monster/FieldWorld.h"

#include <iterator>

namespace {

enum EGG_ACTION : int { EGG_STAND = 0, EGG_UP = 4, EGG_DOWN = 5, EGG_TOWARD_AIM = 6 };
const int EGG_ACTIONS[] = {EGG_UP, EGG_DOWN, EGG_TOWARD_AIM};

} // namespace

VorlakMonsterEgg* VorlakMonsterEgg::create()
{
    auto* m = new VorlakMonsterEgg();
    m->autorelease();
    return m;
}

VorlakMonsterEgg::VorlakMonsterEgg() : VorlakMonster(FAMILY_MONSTER_FLY)
{
    // It sinks until the first AI pick replaces this.
    aiAction = EGG_DOWN;
}

void VorlakMonsterEgg::setSpawnPositionY()
{
    placeAtFlyerSpawnHeight();
}

void VorlakMonsterEgg::act(float dt)
{
    placeBodyAtTarget();
    // No entered flag: the test runs every frame.
    if (!enterFromAbove(plainStep()))
        return;
    // True only on the frame of a new pick, so the aim stays put between picks even if the hero
    // walks away.
    if (pickAiAction(EGG_ACTIONS, std::size(EGG_ACTIONS), EGG_STAND))
        aimPoint = FieldWorld::get().heroPosition();
    const float speed = monsterAi.getSpeed();
    engine::Point offset;
    switch (aiAction) {
    case EGG_UP:
        offset.y = speed;
        break;
    case EGG_DOWN:
        offset.y = -speed;
        break;
    case EGG_TOWARD_AIM:
        // Only x is chased. At equal x it steps left, so it swings about the aim.
        offset.x = getPosition().x < aimPoint.x ? speed : -speed;
        break;
    default:
        break;
    }
    setMoveTarget(getMoveTarget() + offset);
    ++aiFrames;
    clampTargetX();
    clampTargetY();
}
