/*
 * Gives this hero its two-step combo and the opening of its shadow attack, during which
 * waitsThisFrame holds it in place.
 */
#include "objects/player/VorlakPlayerShaq.h"

#include "battle/LayerGameVorlakField.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "skeleton/SkeletonNode.h"

using namespace PLAYER_STATUS;
using namespace PlayerTables;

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
    // The same 0.9 s is used by the delay below, so the fade-out begins as the ready status runs
    // out; the two must be changed together.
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
    // Tested before the hit-stop, so hitStopFrames does not advance during the shadow attack.
    if (isStatus(PLAYER_SHADOW_READY) || isStatus(PLAYER_SHADOW_ATTACK))
        return true;
    return hitStopWait();
}
