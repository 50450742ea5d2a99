#include "objects/player/VorlakPlayerZin.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakSystem.h"

using namespace PLAYER_STATUS;
using namespace PlayerTables;

bool VorlakPlayerZin::isAttackAnimating()
{
    const std::string& name = currentAnimation();
    return name == "attack1" || name == "attack2" || name == "attack3" || name == "jump_attack";
}

bool VorlakPlayerZin::intersectWithBody(const engine::Rect& box)
{
    return warriorBodyMeets(box);
}

bool VorlakPlayerZin::intersectWithWeapon(const engine::Rect& box)
{
    if (!alive)
        return false;
    // During the rush protection the whole body is the sword.
    if (isStatus(PLAYER_SPECIAL_PROTECT))
        return meets(widen(wholeBox(), WHOLE_BODY_WIDEN), box);
    const engine::Rect weapon = slotBox("weapon");
    if (weapon.size.width <= 0 && weapon.size.height <= 0)
        return false;
    return meets(widen(weapon, WEAPON_SLOT_WIDEN), box);
}

engine::Rect VorlakPlayerZin::getAttackArea()
{
    engine::Rect area = frontAttackArea();
    if (isFlipX())
        area.origin.x -= wholeBox().size.width * 1.5f;
    return area;
}

bool VorlakPlayerZin::isInAttackArea(const engine::Rect& box)
{
    return alive && meets(getAttackArea(), box);
}

void VorlakPlayerZin::attackAnimationZin()
{
    playComboStep(ZIN_COMBO, ZIN_COMBO_STEPS, ZIN_COMBO_OFFSET_RIGHT, ZIN_COMBO_OFFSET_LEFT, true);
}

void VorlakPlayerZin::playSpecialSkill()
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        field->setBgUpperColor(engine::Color3B(0, 0, 0), 0);
    playHeroEffect(7, getPosition(), 0, 1.0f);
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        const engine::Rect weapon = slotBox("weapon");
        effects->playEffectChase(static_cast<EFFECT_NUMBER>(8), weapon.origin, getEntityID(),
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
    return !isStatus(PLAYER_RUSH) && hitStopWait();
}
