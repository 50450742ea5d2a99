/*
 * Drops a weight on a random spot: a warning mark first, then an accelerating fall, a thud and
 * removal. update runs these phases from the timer and from whether the move target has reached
 * the ground. The body follows the target a frame late. fallSound is both the sound's handle and
 * the sign that the landing is still to be played.
 */
#include "objects/obstacle/VorlakObstacleChu.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"

#include "engine/actions/CallFunc.h"
#include "engine/audio/AudioEngine.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>

namespace {

constexpr float kSpawnHeight = 800.0f;
constexpr float kWarningHeight = 416.0f;
constexpr int kEdgeMargin = 32;
const char* const kFallSound = "snd/s_45.mp3";
const char* const kThudSound = "snd/s_46.mp3";

void playEffectAt(EFFECT_NUMBER n, const engine::Point& at)
{
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        effects->playEffect(n, at, false, false, 0, 1.0f);
}

} // namespace

VorlakObstacleChu::~VorlakObstacleChu()
{
    // Called here because the base destructor can no longer reach this override.
    stopSounds();
}

void VorlakObstacleChu::setEntity(Entity* e)
{
    fileEntity(e, FAMILY_OBSTACLE);
}

void VorlakObstacleChu::setSpawnPositionY()
{
    if (skeleton)
        skeleton->setPositionY(DeviceConfig::relativePixel(kSpawnHeight));
}

void VorlakObstacleChu::setSpawnPositionX_forSpecial(const engine::Point&)
{
    int x = Random::randGlobal(static_cast<long long>(DeviceConfig::winSize.width) - 2 * kEdgeMargin);
    // Rolls below 32 are raised to 32, so the weight keeps that distance from the left edge.
    x = std::max(x, kEdgeMargin);
    if (skeleton)
        skeleton->setPositionX(DeviceConfig::relativePixel(static_cast<float>(x)));
}

void VorlakObstacleChu::stopSounds()
{
    if (fallSound == 0)
        return;
    engine::AudioEngine::getInstance()->stopEffect(fallSound);
    fallSound = 0;
}

void VorlakObstacleChu::update(float dt)
{
    if (!alive || !skeleton)
        return;
    // Holds only before the first dt is added, so the mark is shown once.
    if (timer == 0) {
        // The warning mark where it will fall.
        playEffectAt(EFFECT_LIGHT1, engine::Point(skeleton->getPositionX(), DeviceConfig::relativePixel(kWarningHeight)));
    }
    timer += dt;
    if (timer < WARNING_SECONDS)
        return;
    const float base = getBaseY();
    // Exact equality is reached because the fall below is limited to base itself.
    if (moveTarget.y == base) {
        skeleton->setPosition(moveTarget);
        // Nonzero only on the first grounded frame after a fall; stopSounds clears it, so thud and
        // dust play once.
        if (fallSound != 0) {
            stopSounds();
            engine::AudioEngine::getInstance()->playEffect(kThudSound);
            playEffectAt(EFFECT_DUST1, skeleton->getPosition());
        }
        // The timer includes the warning. A landing at 0.7 s waits until 0.8 s has passed, while
        // one at 1.2 s ends at once. The flag keeps a second removal from being queued.
        if (timer > LIFE_SECONDS && !deleting) {
            deleting = true;
            skeleton->runAction(engine::CallFunc::create([this] { deleteThis(); }));
        }
        return;
    }
    if (fallSound == 0)
        fallSound = engine::AudioEngine::getInstance()->playEffect(kFallSound);
    const float v = static_cast<float>(getStat(0)) / ENTITY_MOVE_FACTOR;
    // Speed per frame, not scaled by dt: for v = 16 the steps are 2, 2.16, 2.32 and so on, up to
    // 16.
    fallSpeed = std::min(v / 8 + fallAccel, v);
    fallAccel += v / 100;
    skeleton->setPosition(moveTarget);
    if (skeleton->getPositionY() > base)
        moveTarget.y = std::max(moveTarget.y - fallSpeed, base);
}
