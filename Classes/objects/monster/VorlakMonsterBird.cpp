/*
 * Raises the bird from y 0 to the ground line, then alternates a wait with a dash across the
 * screen. The cycle runs on statuses: act adds WAIT on reaching the ground, its expiry calls
 * startDash, which adds ACTION, and endDash swaps ACTION for WAIT and turns the bird.
 */
#include "objects/monster/VorlakMonsterBird.h"

#include "Framework/DeviceConfig.h"

#include <algorithm>

namespace {

constexpr float WAIT_SECONDS = 4.0f;

} // namespace

VorlakMonsterBird* VorlakMonsterBird::create()
{
    auto* m = new VorlakMonsterBird();
    m->autorelease();
    return m;
}

VorlakMonsterBird::VorlakMonsterBird() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBird::setSpawnPositionY()
{
    setPosition(engine::Point(getPosition().x, 0));
}

void VorlakMonsterBird::setSpawnPositionX_forSpecial(const engine::Point&)
{
    setPosition(engine::Point(edgeAwayFromHero(16), getPosition().y));
}

void VorlakMonsterBird::statusProcess(float dt, bool& blocked)
{
    static const STATUS_RULE<VorlakMonsterBird> RULES[] = {
        {MONSTER_STATUS::MONSTER_WAIT, &VorlakMonsterBird::startDash, false},
    };
    // The base call must come first, because it starts by setting blocked to false.
    VorlakMonster::statusProcess(dt, blocked);
    countDown(dt, RULES, blocked);
}

void VorlakMonsterBird::act(float dt)
{
    clampTargetX();
    placeBodyAtTarget();
    if (!facingSet) {
        facingLeft = getPosition().x > DeviceConfig::winSize.width / 2;
        facingSet = true;
        flipX(!facingLeft);
    }
    const float ground = getBaseY();
    if (getPosition().y < ground) {
        engine::Point t = getMoveTarget();
        // min lands exactly on ground, so the equality test below holds; on the next frame the
        // body stands there and this branch is skipped, so WAIT is added once.
        t.y = std::min(t.y + plainStep(), ground);
        setMoveTarget(t);
        if (t.y == ground)
            addStatus(MONSTER_STATUS::MONSTER_WAIT, WAIT_SECONDS);
        return;
    }
    if (isStatus(MONSTER_STATUS::MONSTER_ACTION) && dashStep(plainStep(), facingLeft, acceleration))
        endDash();
}

void VorlakMonsterBird::startDash()
{
    // No rule counts ACTION down; the dash lasts until endDash erases it.
    addStatus(MONSTER_STATUS::MONSTER_ACTION, 999.0f);
}

void VorlakMonsterBird::endDash()
{
    eraseStatus(MONSTER_STATUS::MONSTER_ACTION);
    addStatus(MONSTER_STATUS::MONSTER_WAIT, WAIT_SECONDS);
    facingLeft = !facingLeft;
    flipX(!facingLeft);
}
