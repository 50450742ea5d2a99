#include "objects/player/VorlakPlayerShaq.h"

#include "battle/LayerGameVorlakField.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "skeleton/SkeletonNode.h"

using namespace PLAYER_STATUS;
using namespace PlayerTables;

bool VorlakPlayerShaq::isAttackAnimating()
{
    const std::string& name = currentAnimation();
    return name == "attack1" || name == "attack2" || name == "jump_attack";
}

bool VorlakPlayerShaq::intersectWithBody(const engine::Rect& box)
{
    return warriorBodyMeets(box);
}

bool VorlakPlayerShaq::intersectWithWeapon(const engine::Rect& box)
{
    if (!alive)
        return false;
    for (const char* slot : {"weapona", "weaponb"}) {
        const engine::Rect weapon = slotBox(slot);
        if ((weapon.size.width > 0 || weapon.size.height > 0) && meets(widen(weapon, WEAPON_SLOT_WIDEN), box))
            return true;
    }
    return false;
}

void VorlakPlayerShaq::getAttackArea2(engine::Rect& front, engine::Rect& back)
{
    front = frontAttackArea();
    back = front;
    back.origin.x -= wholeBox().size.width * 1.5f;
}

bool VorlakPlayerShaq::isInAttackArea(const engine::Rect& box)
{
    if (!alive)
        return false;
    engine::Rect front;
    engine::Rect back;
    getAttackArea2(front, back);
    return meets(front, box) || meets(back, box);
}

void VorlakPlayerShaq::attackAnimationShaq()
{
    playComboStep(SHAQ_COMBO, SHAQ_COMBO_STEPS, SHAQ_COMBO_OFFSET_RIGHT, SHAQ_COMBO_OFFSET_LEFT, false);
}

void VorlakPlayerShaq::playSpecialSkill()
{
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        field->setBgUpperColor(engine::Color3B(0, 0, 0), 0);
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(SHADOW_MUSIC_VOLUME);
    engine::AudioEngine::getInstance()->playEffect("snd/s_27.mp3");
    addStatus(PLAYER_SHADOW_READY, SHADOW_READY_SECONDS);
    setAnimate(PLAYER_ANIMATION_READY);
    if (GameVorlakSystem::director)
        GameVorlakSystem::director->pauseEnemy(true);
    if (skeleton)
        skeleton->runAction(engine::Sequence::create(engine::DelayTime::create(SHADOW_READY_SECONDS),
                                                     engine::FadeOut::create(SHADOW_FADE_SECONDS)));
}

bool VorlakPlayerShaq::waitsThisFrame()
{
    if (isStatus(PLAYER_SHADOW_READY) || isStatus(PLAYER_SHADOW_ATTACK))
        return true;
    return hitStopWait();
}
