// The skill cut-in, the field shakes and the per-frame steps the layer hosts for skills.
#include "battle/LayerGameVorlakField.h"

#include "Framework/DeviceConfig.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/Entity.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {
const char* const kCutInSound = "snd/s_22.wav";
const char* const kFocusLoop = "snd/s_49.mp3";
const char* const kShadowSound = "snd/s_28.mp3";
constexpr int kFocusParticle = 16;
constexpr int kSkillName = 4;
constexpr int kCutInPicture = 5;
// A step with this value leaves the lights as they are, whereas index 4 matches none of the four
// and so hides them all.
constexpr int kNoLight = -1;

/// One step of the cut-in: where the skill name and the picture stand and which light shows.
struct CUT_IN_STEP {
    float nameX;
    bool showName;
    float pictureX;
    // While this is false, pictureX is not read. Steps 0 to 2 leave the picture alone until step 3
    // places it at -55 and shows it.
    bool placePicture;
    bool showPicture;
    int light;
};
// Indexed by cutInStep. The name crosses to 535 and stays there while lights 0 to 2 flash at steps
// 7 to 9, then goes back to -22 as the picture runs on to 858.
constexpr CUT_IN_STEP kSteps[LayerGameVorlakField::kCutInSteps] = {
    {-90, true, 0, false, false, kNoLight}, {-22, false, 0, false, false, kNoLight}, {236, false, 0, false, false, kNoLight},
    {504, false, -55, true, true, kNoLight}, {527, false, 67, true, false, kNoLight}, {534, false, 164, true, false, kNoLight},
    {535, false, 169, true, false, kNoLight}, {535, false, 169, true, false, 0}, {535, false, 169, true, false, 1},
    {535, false, 169, true, false, 2}, {520, false, 170, true, false, 3}, {477, false, 171, true, false, 4},
    {324, false, 280, true, false, kNoLight}, {82, false, 514, true, false, kNoLight}, {-22, false, 858, true, false, kNoLight},
};
// Frames skipped between two steps, shared by every cut-in of the process.
int cutInFrameCounter = 0;

float rp(float v)
{
    return DeviceConfig::relativePixel(v);
}
std::string formatted(const char* format, int n)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}
} // namespace

// The schedule itself is the running flag: startCutIn adds it and the closing call of cutInFrame
// removes it.
bool LayerGameVorlakField::isCutInRunning() const
{
    return isScheduled(schedule_selector(LayerGameVorlakField::cutInFrame));
}

// Creates the sprites at the first call that finds a hero. Later calls only hide them, which is
// how cutInFrame clears the screen at the end.
void LayerGameVorlakField::initCutIn()
{
    if (hero && !cutInSprites[0]) {
        // File numbers start at 1, so hero type 0 loads skill_1_skillname.png and skill_1_cut.png.
        const int number = hero->getType() + 1;
        // The order is tied to the indices cutInFrame uses: lights at 0 to 3, the name at
        // kSkillName and the picture at kCutInPicture.
        const std::string files[CUT_IN_MAX] = {
            "mainUI/QD/skill_light_1.png", "mainUI/QD/skill_light_2.png", "mainUI/QD/skill_light_3.png", "mainUI/QD/skill_light_4.png",
            formatted("mainUI/character/skill_%d_skillname.png", number), formatted("mainUI/character/skill_%d_cut.png", number)};
        for (int i = 0; i < CUT_IN_MAX; ++i) {
            cutInSprites[i] = Sprite::create(files[i]);
            DeviceConfig::setPosition(73, 495, cutInSprites[i]);
            addChild(cutInSprites[i], 0);
            cutInSprites[i]->retain();
        }
    }
    for (Sprite* s : cutInSprites)
        if (s) s->setVisible(false);
}

// Needs a hero to be set. The entities and the hero's animation paused here are set going again by
// releaseSkillFocus once the steps are done.
void LayerGameVorlakField::startCutIn()
{
    setBgUpperColor(Color3B(0, 0, 0), 180);
    skillEvent = true;
    AudioEngine::getInstance()->playEffect(kCutInSound);
    GameVorlakSystem::componentSystem->pauseEntityAction(true);
    // Must be rewound, because a finished run leaves it at kCutInSteps and the new cut-in would
    // close without showing a step.
    cutInStep = 0;
    schedule(schedule_selector(LayerGameVorlakField::cutInFrame));
    if (hero->getType() == 0) {
        hero->pauseAnimate(true);
        hero->setAnimate(VORLAK_PLAYER_ANIMATION_STATE(6));
        hero->setRushReadyAnimationState();
        SpecialSkillFocus(true);
    }
}

void LayerGameVorlakField::cutInFrame(float)
{
    if (!hero) return;
    // Two calls are skipped and the third one acts, so each step stays for three frames.
    if (cutInFrameCounter < 2) {
        ++cutInFrameCounter;
        return;
    }
    cutInFrameCounter = 0;

    // Tested before the table is read, so the index stays inside kSteps. The last step also gets
    // its three frames before the sprites are hidden.
    if (cutInStep >= kCutInSteps) {
        unschedule(schedule_selector(LayerGameVorlakField::cutInFrame));
        initCutIn();
        // Only the first hero took the skill focus at the start.
        releaseSkillFocus(hero->getType() == 0 ? Integer::create(1) : nullptr);
        return;
    }

    const CUT_IN_STEP& step = kSteps[cutInStep];
    Sprite* name = cutInSprites[kSkillName];
    Sprite* picture = cutInSprites[kCutInPicture];
    if (name) {
        name->setPosition(Point(rp(step.nameX), rp(281)));
        if (step.showName) name->setVisible(true);
    }
    if (picture && step.placePicture) {
        picture->setPosition(Point(rp(step.pictureX), rp(426)));
        if (step.showPicture) picture->setVisible(true);
    }
    // Lights 0-3 take turns; a light index past them only hides the last one.
    for (int i = 0; i < 4; ++i)
        if (cutInSprites[i] && step.light != kNoLight) cutInSprites[i]->setVisible(i == step.light);
    ++cutInStep;
}

// boxed is only a flag: non-null ends the focus, null skips that, and the number inside is not
// read.
void LayerGameVorlakField::releaseSkillFocus(Ref* boxed)
{
    if (!hero) return;
    GameVorlakSystem::director->stopDelete(STOP_SKILL_CUT_IN);
    GameVorlakSystem::componentSystem->pauseEntityAction(false);
    hero->pauseAnimate(false);
    if (boxed) SpecialSkillFocus(false);
    hero->playSpecialSkill();
}

void LayerGameVorlakField::SpecialSkillFocus(bool on)
{
    if (!hero) return;
    AudioEngine* audio = AudioEngine::getInstance();
    Node* body = hero->getBodyNode();
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    if (on) {
        audio->setBackgroundMusicVolume(0.1f);
        // A loop that is still playing must be stopped first, or its id would be overwritten and
        // stopFocusLoop could no longer reach it.
        stopFocusLoop();
        focusSoundId = audio->playEffect(kFocusLoop, true);
        if (body) body->runAction(ScaleTo::create(0.1f, 1.5f));
        hero->setParticleFocus(effects->playParticle(tagPARTICLE_EFFECT(kFocusParticle), hero->getCenterPosition(), true, nullptr, 1.5f));
    } else {
        audio->setBackgroundMusicVolume(1.0f);
        stopFocusLoop();
        if (body) body->runAction(ScaleTo::create(0.5f, 1.0f));
        if (RECYCLE_PARTICLE_INFO* focus = hero->getParticleFocus()) effects->removeParticleEffect(nullptr, focus);
        hero->setParticleFocus(nullptr);
    }
    hero->readyRushPlayer(on);
}

// An id of 0 means no loop is held, so a second call in a row does nothing.
void LayerGameVorlakField::stopFocusLoop()
{
    if (focusSoundId == 0) return;
    AudioEngine::getInstance()->stopEffect(focusSoundId);
    focusSoundId = 0;
}

// Runs through absolute targets that end at (0, 0), where the layer comes to rest. Kind 1 takes 4
// x 0.05 = 0.2 s, kind 2 takes 0.45 s, and kind 3 follows the same path at half speed in 0.9 s.
// Other kinds do nothing.
void LayerGameVorlakField::shakeFiled(int kind)
{
    static const Point kDiagonal[] = {{-10, -10}, {-20, 0}, {-10, -10}, {0, 0}};
    static const Point kVertical[] = {{0, -20}, {0, 20}, {0, -15}, {0, 15}, {0, -10}, {0, 10}, {0, -5}, {0, 5}, {0, 0}};
    const Point* targets = nullptr;
    size_t count = 0;
    float seconds = 0.05f;
    switch (kind) {
    case 1: targets = kDiagonal; count = 4; break;
    case 2: targets = kVertical; count = 9; break;
    case 3: targets = kVertical; count = 9; seconds = 0.1f; break;
    default: return;
    }
    std::vector<FiniteTimeAction*> moves;
    for (size_t i = 0; i < count; ++i) moves.push_back(MoveTo::create(seconds, Point(rp(targets[i].x), rp(targets[i].y))));
    runAction(Sequence::create(moves));
}

// Each call asks the hero for a position and plays a linked effect there. A false answer hands
// over to afterAttackShadow instead.
void LayerGameVorlakField::attackShadowScheduler1(float)
{
    if (!hero) return;
    Point target;
    if (hero->getShadowAttackPos(target)) {
        AudioEngine::getInstance()->playEffect(kShadowSound);
        EFFECT_LINKED link;
        link.delay = 0;
        link.position = target;
        GameVorlakSystem::batchNodeEffect->playEffectLink(LINK_EFFECT_SHADOW_ATTACK, link);
    } else {
        hero->afterAttackShadow();
    }
}

void LayerGameVorlakField::attackShadowScheduler2(float)
{
    if (!hero) return;
    GameVorlakSystem::batchNodeEffect->effectScheduler(0);
    Entity* target = nullptr;
    // Only the answer counts here; target is not passed on, as attackedShadow takes no argument.
    if (hero->getShadowAttackEntity(target))
        hero->attackedShadow();
    else
        hero->endShaqAttack();
}

bool LayerGameVorlakField::tutorialProcess(int chapter)
{
    // The tutorial overlay belongs to the menus; no battle starts a tutorial.
    ENGINE_LOG("tutorial chapter %d: no in-battle tutorial overlay in this build", chapter);
    return false;
}

void LayerGameVorlakField::progressTutorial() {}

void LayerGameVorlakField::stopTutorial() {}

// Acts only for flag 0 and a listed chapter; chapter 3, for example, returns before the game is
// resumed. The list also keeps the index into tutorials between 0 and 8.
void LayerGameVorlakField::touchTutorial(int chapter, int flag)
{
    static const int kHosted[] = {0, 1, 2, 6, 7, 8};
    if (flag != 0 || std::find(std::begin(kHosted), std::end(kHosted), chapter) == std::end(kHosted)) return;
    GameVorlakSystem::director->resumeGame();
    CharacterData::sharedCharacterData()->tutorials[chapter] = 2;
}
