/*
 * Runs one hero class's sword combo and its rush. The rush lives in timed statuses:
 * playSpecialSkill() sets them once, and the two frame hooks read PLAYER_RUSH to change speed and
 * hit stop while it is set.
 */
#include "objects/player/VorlakPlayerZin.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"

using namespace PLAYER_STATUS;
using namespace PlayerTables;

void VorlakPlayerZin::attackAnimationZin()
{
    playComboStep(ZIN_COMBO, ZIN_COMBO_STEPS, ZIN_COMBO_OFFSET_RIGHT, ZIN_COMBO_OFFSET_LEFT, true);
}

void VorlakPlayerZin::playSpecialSkill()
{
    // The field and the effect batch may each be null; the rush itself still starts, only without
    // that part of the show.
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        field->setBgUpperColor(engine::Color3B(0, 0, 0), 0);
    playHeroEffect(EFFECT_RUSH_DUST, getPosition(), 0, 1.0f);
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        const engine::Rect weapon = slotBox("weapon");
        effects->playEffectChase(EFFECT_RUSH_WIND, weapon.origin, getEntityID(),
                                 engine::Point(weapon.size.width / 2, DeviceConfig::relativePixel(74)), 1.0f);
    }
    setAnimate(PLAYER_ANIMATION_SKILL);
    addStatus(PLAYER_RUSH, RUSH_SECONDS);
    addStatus(PLAYER_SPECIAL_PROTECT, RUSH_PROTECT_SECONDS);
}

int VorlakPlayerZin::frameSpeedFactor()
{
    return isStatus(PLAYER_RUSH) ? RUSH_SPEED_FACTOR : 1;
}

bool VorlakPlayerZin::waitsThisFrame()
{
    // During a rush the short circuit skips hitStopWait() altogether, so hit stop cannot hold the
    // hero.
    return !isStatus(PLAYER_RUSH) && hitStopWait();
}
