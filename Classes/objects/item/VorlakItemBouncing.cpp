/*
 * Drives an item through a rise, a fall and a timed rest on the ground. Each update first handles
 * the magnet, which takes over movement once a pull has begun; otherwise it shows moveTarget and
 * then works out the next one, so a step becomes visible one update later.
 */
#include "objects/item/VorlakItemBouncing.h"

#include "Framework/DeviceConfig.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

const int VorlakItemBouncing::COIN_JUMPING_OFFSET[14] = {16, 14, 12, 10, 8, 8, 6, 6, 4, 4, 2, 2, 0, 0};

namespace {

constexpr int kLastBounceIndex = 13;
constexpr int kFramesPerStep = 3;
constexpr float kFieldMargin = 50.0f;

} // namespace

void VorlakItemBouncing::update(float dt)
{
    if (!eatable || !sprite)
        return;
    if (lifeTimer == 0)
        firstFrame();
    lifeTimer += dt;
    pullByPlayer();
    if (pulledByMagnet)
        return;
    sprite->setPosition(moveTarget);
    if (landed && lifeTimer >= LIFE_SECONDS) {
        eatable = false;
        SetWaitDelete();
        return;
    }
    const float margin = DeviceConfig::relativePixel(kFieldMargin);
    const float right = DeviceConfig::relativePixel(DeviceConfig::winSize.width - kFieldMargin);
    moveTarget.x = std::max(margin, std::min(moveTarget.x, right));
    if (bounceIndex == -1)
        return;
    // Two updates only count and the third moves, so the bounce advances once every three updates.
    if (stepCounter < kFramesPerStep - 1) {
        ++stepCounter;
        return;
    }
    stepCounter = 0;
    bounceStep();
}

void VorlakItemBouncing::bounceStep()
{
    const float factor = static_cast<float>(bounceFactor());
    const float base = getBaseY();
    if (rising) {
        // An item that starts below the base line climbs 16 times the factor per step until it
        // reaches it, without using up the table.
        if (moveTarget.y < base) {
            moveTarget.y += COIN_JUMPING_OFFSET[0] * factor;
            return;
        }
        // The table adds up to 92, so the full rise is 92 with factor 1 and 184 with factor 2. The
        // fall reads it backwards, from slow to fast.
        moveTarget.y += COIN_JUMPING_OFFSET[bounceIndex] * factor;
        if (++bounceIndex > kLastBounceIndex) {
            rising = false;
            bounceIndex = kLastBounceIndex;
        }
    } else {
        moveTarget.y -= COIN_JUMPING_OFFSET[bounceIndex] * factor;
        // The index stays at 0, so an item that began above the base line keeps falling by the
        // largest step until it lands.
        if (bounceIndex > 0)
            --bounceIndex;
    }
    if (moveTarget.y < base)
        moveTarget.y = base;
    if (moveTarget.y == base) {
        bounceIndex = -1;
        landed = 1;
        // A restart at 0 makes the next update call firstFrame again; a coin's 0.1 avoids that,
        // which keeps the big coin from being sent back to the top.
        lifeTimer = lifeAtLanding();
    }
}
