/*
 * Gives this hero its tornado, its meteor skill and its per-frame upkeep of guard and charged
 * balls. The tornado is held as timed statuses: action() adds them, frameSpeedFactor() turns one
 * into speed, and the collision code reads PLAYER_TONADO as protection. The skill sets
 * skillCasting, which halts updateMove.
 */
#include "objects/player/VorlakPlayerMidol.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ProjectileSpawnManager.h"

#include <algorithm>

using namespace PLAYER_STATUS;
using namespace PlayerTables;

void VorlakPlayerMidol::action()
{
    // Refused until the tornado, its speed-up and its aftermath are all over, so tornadoes cannot
    // overlap.
    if (isStatus(PLAYER_TONADO) || isStatus(PLAYER_TONADO_SPEED) || isStatus(PLAYER_TONADO_AFTER))
        return;
    addStatus(PLAYER_TONADO, TONADO_SECONDS);
    addStatus(PLAYER_TONADO_SPEED, TONADO_SPEED_SECONDS);
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        const int height = shopLevel(13);
        // Level 0 shows one layer at 60 design pixels, level 1 adds one at 120, and level 2 or
        // more stops at three with 180.
        for (int layer = 0; layer < 3 && layer <= height; ++layer)
            effects->playEffectChase(EFFECT_TONADO, getCenterPosition(), getEntityID(),
                                     engine::Point(0, DeviceConfig::relativePixel(60.0f * (layer + 1))), 1.0f);
    }
    if (shopLevel(14) >= 1 && chargeState == 3)
        fireChargedBall();
}

void VorlakPlayerMidol::playSpecialSkill()
{
    if (GameVorlakSystem::vorlakField)
        GameVorlakSystem::vorlakField->pauseActionPlayer(true);
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->pauseEnemy(true);
    if (GameVorlakSystem::vorlakUi && GameVorlakSystem::vorlakUi->getDynamic())
        GameVorlakSystem::vorlakUi->getDynamic()->showMidolCasting(getPosition(), true);
    skillCasting = true;

    float delays[METEOR_COUNT];
    for (int i = 0; i < METEOR_COUNT; ++i)
        delays[i] = METEOR_DELAY_STEP * static_cast<float>(i);
    // Shuffles the delays 0 to 1.4 s so the meteors do not fall in order from right to left. The
    // min keeps the swap index from passing i, even if the random call can return more.
    for (int i = METEOR_COUNT - 1; i > 0; --i)
        std::swap(delays[i], delays[std::min(Random::randGlobal(i), i)]);
    for (int j = 0; j < METEOR_COUNT; ++j) {
        const float r = static_cast<float>(Random::randGlobal(100));
        // The starting points run from 1280 down to 440 in steps of 120, each raised by a random
        // amount.
        const engine::Point from(DeviceConfig::relativePixel(METEOR_FIRST_X - METEOR_X_STEP * static_cast<float>(j)),
                                 DeviceConfig::relativePixel(METEOR_Y + r));
        if (GameVorlakSystem::projectileSpawnManager)
            GameVorlakSystem::projectileSpawnManager->lunch(3001, from, engine::Point(0, 0), delays[j], 0, 0);
    }
    scheduleMeteorEnd();
}

void VorlakPlayerMidol::updateOwnFrame(float)
{
    updateGuardPos();
    if (!chargeOwned)
        return;
    // A launch is taken on the frame after it is asked for: 301 frames are counted, the flag is
    // set, and the next frame charges and clears it.
    if (chargeLaunch) {
        chargeEnergyball();
        chargeLaunch = false;
    } else if (++chargeRestartFrames > CHARGE_RESTART_FRAMES) {
        chargeRestartFrames = 0;
        chargeLaunch = true;
    }
}

int VorlakPlayerMidol::frameSpeedFactor()
{
    // The speed-up lasts 0.5 s, half as long as the tornado itself.
    return isStatus(PLAYER_TONADO_SPEED) ? TONADO_SPEED_FACTOR : 1;
}
