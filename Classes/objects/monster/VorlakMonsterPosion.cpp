/*
 * Runs a flyer that comes down once to the sky line, then moves along one axis at a time or drops
 * poison as its AI picks. A drop puts MONSTER_ACTION on, and act does nothing until it is gone.
 * statusProcess ties the end of that status to endDrop, which brings the run animation back.
 */
#include "objects/monster/VorlakMonsterPosion.h"

#include "objects/monster/FieldWorld.h"

#include <iterator>

namespace {

enum POISON_ACTION : int {
    POISON_STAND = 0,
    POISON_RIGHT = 2,
    POISON_LEFT = 3,
    POISON_UP = 4,
    POISON_DOWN = 5,
    POISON_DROP = 9,
};
// Stand is listed too, so picking it is not logged as unknown.
const int POISON_ACTIONS[] = {POISON_STAND, POISON_RIGHT, POISON_LEFT, POISON_UP, POISON_DOWN, POISON_DROP};
constexpr float DROP_SECONDS = 2.0f;
constexpr int POISON_DROP_KIND = 3002;

} // namespace

VorlakMonsterPosion* VorlakMonsterPosion::create()
{
    auto* m = new VorlakMonsterPosion();
    m->autorelease();
    return m;
}

VorlakMonsterPosion::VorlakMonsterPosion() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterPosion::setSpawnPositionY()
{
    placeAtFlyerSpawnHeight();
}

void VorlakMonsterPosion::statusProcess(float dt, bool& blocked)
{
    static const STATUS_RULE<VorlakMonsterPosion> RULES[] = {
        {MONSTER_STATUS::MONSTER_ACTION, &VorlakMonsterPosion::endDrop, false},
    };
    VorlakMonster::statusProcess(dt, blocked);
    countDown(dt, RULES, blocked);
}

engine::Rect VorlakMonsterPosion::getBoundingBox()
{
    // The box comes from the skeleton's "body" part alone.
    return VorlakSkeletonObject::getBoundingBox("body");
}

void VorlakMonsterPosion::act(float dt)
{
    // Hangs still while it drops.
    if (isStatus(MONSTER_STATUS::MONSTER_ACTION))
        return;
    step = plainStep();
    placeBodyAtTarget();
    // Passed once, the entry is not tested again, so later climbs to the sky line do not restart
    // it.
    if (!enterFromAboveOnce(step, entered))
        return;
    pickAiAction(POISON_ACTIONS, std::size(POISON_ACTIONS), POISON_STAND);
    const float speed = monsterAi.getSpeed();
    engine::Point t = getMoveTarget();
    switch (aiAction) {
    case POISON_RIGHT:
        t.x += speed;
        break;
    case POISON_LEFT:
        t.x -= speed;
        break;
    case POISON_UP:
        t.y += speed;
        break;
    case POISON_DOWN:
        t.y -= speed;
        break;
    default:
        break;
    }
    setMoveTarget(t);
    // A drop leaves the target where the body already is, so the flyer hangs on the spot.
    if (aiAction == POISON_DROP)
        dropPoison();
    ++aiFrames;
    clampTargetX();
    clampTargetY();
}

void VorlakMonsterPosion::dropPoison()
{
    setAnimate(MONSTER_ANIMATION_ATTACK, false, false);
    addStatus(MONSTER_STATUS::MONSTER_ACTION, DROP_SECONDS);
    const float x = getPosition().x;
    // Start and end share one x, so the poison goes straight down from the body's centre height to
    // the ground.
    FieldWorld::get().lunch(POISON_DROP_KIND, engine::Point(x, getCenterPosition().y), engine::Point(x, getBaseY()), 0.0f,
                            getStat(10), getStat(9));
    // Otherwise aiAction would still be POISON_DROP when act resumes, and another drop would
    // follow at once unless a new pick came first.
    aiAction = POISON_STAND;
    endAiAction();
}

void VorlakMonsterPosion::endDrop()
{
    setAnimate(MONSTER_ANIMATION_RUN, false, false);
}
