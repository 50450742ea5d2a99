// The scripted moments of a battle and its music.
#include "battle/LayerGameVorlakField.h"

#include "Framework/DropNode.h"
#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/SceneStoryPicture.h"
#include "battle/hud/LayerQDResult.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/panels/LayerQDResult2.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/NPCSpawnManager.h"
#include "menus/SceneMainMenu.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {
constexpr float kSceneFade = 0.7f;
const char* const kIntroTrack = "snd/ost19.mp3";
const char* const kFeverTrack = "snd/ost16.mp3";
const char* const kResultTrack = "snd/ost4.mp3";
const char* const kBannerSound = "snd/s_67.mp3";
const char* const kLetterSounds[] = {"snd/s_28.mp3", "snd/s_39.mp3", "snd/s_38.mp3"};
// Where the five READY letters fly off to.
const Point kReadyScatter[] = {{-960, 100}, {-560, -500}, {350, 700}, {100, 950}, {350, 700}};
// Letters 0 to 4 drop in and scatter; the last one, index 5, waits off screen and slides in to
// take their place.
constexpr int kReadyLetters = 6;
constexpr int kBonusLetters = 5;
constexpr int kFeverMonster = 7001;
constexpr int kMapParticle = 18;

float rp(float v)
{
    return DeviceConfig::relativePixel(v);
}
Point rpPoint(float x, float y)
{
    return Point(rp(x), rp(y));
}
float winW()
{
    return Director::getInstance()->getWinSizeInPixels().width;
}
float winH()
{
    return Director::getInstance()->getWinSizeInPixels().height;
}
std::string formatted(const char* format, int n)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}
AudioEngine* audio()
{
    return AudioEngine::getInstance();
}
VorlakUI_ControlLayer* controls()
{
    VorlakUIManager* ui = GameVorlakSystem::vorlakUi;
    return ui ? ui->getControl() : nullptr;
}
VorlakUI_MenuLayer* menu()
{
    VorlakUIManager* ui = GameVorlakSystem::vorlakUi;
    return ui ? ui->getMenu() : nullptr;
}
} // namespace

// ---- music

const char* LayerGameVorlakField::worldTrack(int stage)
{
    static const char* const tracks[] = {"snd/ost3.mp3", "snd/ost17.mp3", "snd/ost18.mp3", "snd/ost21.mp3", "snd/ost20.mp3"};
    // Tracks repeat every five stages: stage 7 gives 7 % 5 = 2, so ost18.mp3. A negative
    // remainder, as from stage -1, trips the assert below.
    const int world = stage % 5;
    ENGINE_ASSERT(world >= 0, "0");
    return tracks[world];
}

void LayerGameVorlakField::playBGMusic()
{
    audio()->setBackgroundMusicVolume(1.0f);
    audio()->setEffectsVolume(1.0f);
    audio()->playBackgroundMusic(worldTrack(CharacterData::sharedCharacterData()->currentStage), true);
}

// Switching off only mutes the intro and does not stop it. playBGMusic later replaces the track
// and brings the volume back.
void LayerGameVorlakField::playBGMIntro(bool on)
{
    if (on) {
        audio()->setBackgroundMusicVolume(1.0f);
        audio()->playBackgroundMusic(kIntroTrack, false);
    } else {
        audio()->setBackgroundMusicVolume(0.0f);
    }
}

// ---- map name and READY

void LayerGameVorlakField::showMapName()
{
    // Three timelines start together. The name is gone after 1.5 + 1.0 + 1.5 = 4 s, when
    // stageReady starts the letters, and the black layer has cleared after 2.5 + 3.5 = 6 s, when
    // clearMapName drops both sprites.
    playBGMIntro(true);
    if (mapNameSprite)
        mapNameSprite->runAction(Sequence::create(FadeIn::create(1.5f), DelayTime::create(1.0f), FadeOut::create(1.5f)));
    if (blackLayer)
        blackLayer->runAction(Sequence::create(DelayTime::create(2.5f), FadeOut::create(3.5f),
                                               CallFunc::create(this, callfunc_selector(LayerGameVorlakField::clearMapName))));
    runAction(Sequence::create(DelayTime::create(4.0f), CallFunc::create(this, callfunc_selector(LayerGameVorlakField::stageReady))));
}

// Common last step of showMapName, showMapNameInter and disappearedPlayer. It gives control back
// to the player and closes the right edge again until releaseRightEdge opens it. Without a hero it
// does nothing, so the sprites stay too.
void LayerGameVorlakField::clearMapName()
{
    if (!hero) return;
    hero->setSceneActing(false);
    hero->setReleaseRightEdge(false);
    dropNode(mapNameSprite);
    dropNode(blackLayer);
    if (VorlakUI_ControlLayer* c = controls()) c->stopController(false);
    audio()->setBackgroundMusicVolume(1.0f);
}

// Expects the letter at its resting place, since the moves are relative and cancel out: y goes -50
// + 70 - 20 = 0 and rotation 70 - 100 + 30 = 0. The drop takes 1.4 s after the delay, then the
// callback gets the tag boxed as an Integer.
void LayerGameVorlakField::dropInLetter(Sprite* letter, float delay, int tag, SEL_CallFuncO callback)
{
    letter->setOpacity(0);
    letter->setRotation(70);
    letter->setPositionY(letter->getPositionY() - rp(50));
    letter->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(EaseBackInOut::create(MoveBy::create(0.8f, rpPoint(0, 70))), FadeIn::create(0.8f), ScaleTo::create(0.8f, 1.2f),
                      RotateBy::create(0.8f, -100)),
        DelayTime::create(0.1f),
        Spawn::create(EaseBounceInOut::create(MoveBy::create(0.4f, rpPoint(0, -20))), ScaleTo::create(0.4f, 1.0f), RotateBy::create(0.4f, 30)),
        ScaleTo::create(0.05f, 1.4f), ScaleTo::create(0.05f, 1.0f), CallFuncO::create(this, callback, Integer::create(tag))));
}

// Runs on the layer and not on a letter, so the sound keeps its timing whatever happens to the
// sprite.
void LayerGameVorlakField::playLetterSound(float delay, int soundIndex)
{
    runAction(Sequence::create(DelayTime::create(delay),
                               CallFuncO::create(this, callfuncO_selector(LayerGameVorlakField::readySnd), Integer::create(soundIndex))));
}

void LayerGameVorlakField::readySnd(Ref* boxed)
{
    const int k = static_cast<Integer*>(boxed)->getValue();
    // Values other than 0 and 1 fall to index 2, which keeps the lookup inside the three sounds.
    audio()->playEffect(kLetterSounds[k == 0 ? 0 : (k == 1 ? 1 : 2)]);
}

// Leads on to readyAppeared when the last dropped letter lands: letter 4 starts at 0.6 s and is
// done at 2.0 s. The director's ready state stays on until endReadyAction.
void LayerGameVorlakField::stageReady()
{
    playBGMIntro(false);
    GameVorlakSystem::director->readyGame(true);
    const float w = winW();
    for (int i = 0; i < kReadyLetters; ++i) {
        dropNode(letterSprites[i]);
        Sprite* letter = Sprite::create(formatted("mainUI/QD/ready_%d.png", i));
        DeviceConfig::setPositionRetain(w / 2 - 64 + 48 * i, 320, letter);
        letterSprites[i] = letter;
        addChild(letter, 4);
    }
    for (int i = 0; i < kReadyLetters - 1; ++i) {
        dropInLetter(letterSprites[i], 0.15f * i, i, callfuncO_selector(LayerGameVorlakField::readyAppeared));
        playLetterSound(0.15f * i, 0);
    }
    // One window width to the right of w / 2 + 32, which is the middle of the other five letters
    // (i = 2 gives -64 + 96 = 32). The -w move in readyAppeared brings it there.
    DeviceConfig::setPosition(w / 2 + 32 + w, 320, letterSprites[5]);
}

void LayerGameVorlakField::readyAppeared(Ref* boxed)
{
    // Each dropped letter calls back, but only the last one, tag 4, may move the sequence on;
    // otherwise it would start five times.
    if (static_cast<Integer*>(boxed)->getValue() != 4) return;
    const float w = winW();
    for (int i = 0; i < kReadyLetters - 1; ++i) {
        if (!letterSprites[i]) continue;
        // The 0.25 s wait equals the slide of letter 5, so the other letters fly off and the layer
        // jolts just as it arrives.
        letterSprites[i]->runAction(Sequence::create(
            DelayTime::create(0.25f), Spawn::create(MoveBy::create(0.3f, rpPoint(kReadyScatter[i].x, kReadyScatter[i].y)), RotateTo::create(0.3f, 350))));
    }
    runAction(Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.05f, rpPoint(-6, 0)), MoveBy::create(0.05f, rpPoint(6, 0))));
    if (letterSprites[5]) {
        letterSprites[5]->runAction(Sequence::create(
            EaseBounceOut::create(MoveBy::create(0.25f, rpPoint(-w, 0))), MoveBy::create(0.05f, rpPoint(10, 10)),
            MoveBy::create(0.05f, rpPoint(-20, -20)), MoveBy::create(0.05f, rpPoint(10, 10)), DelayTime::create(1.0f),
            Spawn::create(MoveBy::create(0.3f, rpPoint(0, 50)), FadeOut::create(0.3f)),
            CallFunc::create(this, callfunc_selector(LayerGameVorlakField::endReadyAction))));
    }
    readySnd(Integer::create(1));
    // 1.4 s is 0.25 + 0.15 + 1.0, the moment letter 5 stops waiting and starts to rise and fade.
    runAction(Sequence::create(DelayTime::create(1.4f),
                               CallFuncO::create(this, callfuncO_selector(LayerGameVorlakField::readySnd), Integer::create(2))));
}

// Called by the last action of letter 5, 0.25 + 0.15 + 1.0 + 0.3 = 1.7 s after readyAppeared. It
// ends the ready state, resumes the game and starts the looping stage music in place of the muted
// intro.
void LayerGameVorlakField::endReadyAction()
{
    if (VorlakUI_MenuLayer* m = menu()) m->menuVisible(true);
    GameVorlakSystem::director->readyGame(false);
    GameVorlakSystem::director->resumeGame();
    for (Sprite*& letter : letterSprites) dropNode(letter);
    if (ui) ui->openLayer(true);
    playBGMusic();
}

// ---- fever

void LayerGameVorlakField::feverStart()
{
    // Protection and fever mode are set before the stop request is made, so they hold even if it
    // is refused. The letters, the fever map and the monster then do not follow.
    if (VorlakPlayer* player = peekPlayer()) player->addStatus(PLAYER_STATUS::PLAYER_SPECIAL_PROTECT, 999.0f);
    GameVorlakSystem::componentSystem->startFeverMode(true);
    if (!GameVorlakSystem::director->stopRequest(STOP_FEVER_INTRO)) return;
    setBgUpperColor(Color3B(0, 0, 0), 180);
    audio()->setBackgroundMusicVolume(0.3f);
    const float w = winW();
    for (int i = 0; i < kBonusLetters; ++i) {
        dropNode(letterSprites[i]);
        Sprite* letter = Sprite::create(formatted("mainUI/QD/bonus_%d.png", i));
        DeviceConfig::setPositionRetain(w / 2 - 100 + 68 * i, 320, letter);
        letterSprites[i] = letter;
        addChild(letter, 4);
        dropInLetter(letter, 0.15f * i, i, callfuncO_selector(LayerGameVorlakField::bonusAppeared));
        playLetterSound(0.15f * i, 0);
    }
}

void LayerGameVorlakField::bonusAppeared(Ref* boxed)
{
    if (static_cast<Integer*>(boxed)->getValue() != 3) return;
    // Defers the cleanup to the scheduler, since endBonusAction drops the very letter whose action
    // made this call.
    scheduleOnce(schedule_selector(LayerGameVorlakField::endBonusActionStep), 0);
}

void LayerGameVorlakField::endBonusActionStep(float)
{
    endBonusAction();
}

void LayerGameVorlakField::endBonusAction()
{
    for (int i = 0; i < kBonusLetters; ++i) dropNode(letterSprites[i]);
    showFeverText();
}

// First link of a chain run by callbacks: the text slides in for 0.3 s, showFeverEffect flashes
// for 0.8 s, the text slides out for 0.2 s, and endHideFeverText closes it.
void LayerGameVorlakField::showFeverText()
{
    const float w = winW();
    dropNode(feverText);
    feverText = Sprite::create("ui/fever_txt.png");
    DeviceConfig::setPosition(w + w / 2, 360, feverText);
    addChild(feverText, 4);
    feverText->retain();
    feverText->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.3f, rpPoint(w / 2, 360))),
                                          CallFunc::create(this, callfunc_selector(LayerGameVorlakField::showFeverEffect))));
}

void LayerGameVorlakField::showFeverEffect()
{
    audio()->playEffect(kBannerSound);
    dropNode(feverEffect);
    feverEffect = Sprite::create("ui/fever_effect.png");
    DeviceConfig::setPosition(winW() / 2, 360, feverEffect);
    addChild(feverEffect, 3);
    feverEffect->retain();
    feverEffect->setOpacity(0);
    feverEffect->runAction(Sequence::create(FadeIn::create(0.1f), DelayTime::create(0.6f), FadeOut::create(0.1f),
                                            CallFunc::create(this, callfunc_selector(LayerGameVorlakField::hideFeverText))));
}

void LayerGameVorlakField::hideFeverText()
{
    dropNode(feverEffect);
    if (!feverText) return;
    feverText->runAction(Sequence::create(MoveTo::create(0.2f, rpPoint(-winW() / 2, 360)),
                                          CallFunc::create(this, callfunc_selector(LayerGameVorlakField::endHideFeverText))));
}

// Lifts what feverStart put in place for the intro, namely the stop request, the dimming and the
// 0.3 volume. The protection and the fever mode are not touched here.
void LayerGameVorlakField::endHideFeverText()
{
    dropNode(feverText);
    GameVorlakSystem::director->stopDelete(STOP_FEVER_INTRO);
    showFerverMap(true);
    GameVorlakSystem::npcSpawnManager->createSpecialmon(kFeverMonster, rpPoint(winW() / 2, 400), 0);
    setBgUpperColor(Color3B(0, 0, 0), 0);
    audio()->setBackgroundMusicVolume(1.0f);
    audio()->playBackgroundMusic(kFeverTrack, false);
}

// Tiles and stars are dropped in both cases, so a second call with true rebuilds the set and does
// not stack another on top.
void LayerGameVorlakField::showFerverMap(bool on)
{
    for (Sprite*& tile : feverBg) dropNode(tile);
    for (Sprite*& star : starSprites) dropNode(star);
    if (!on) {
        unschedule(schedule_selector(LayerGameVorlakField::feverScheduler));
        return;
    }
    schedule(schedule_selector(LayerGameVorlakField::feverScheduler));
    const float w = winW();
    const float h = winH();
    for (int i = 0; i < FEVER_BG_MAX; ++i) {
        Sprite* tile = Sprite::create("bonus_bg.png");
        // Centres at 320 and 960 stand 640 apart, the spacing that feverScheduler has to keep.
        DeviceConfig::setPositionRetain(w / 2, i == 0 ? 320 : 960, tile);
        tile->setAnchorPoint(Point(0.5f, 0.5f));
        const Size size = tile->getContentSize();
        if (size.width > 0) tile->setScaleX(w / size.width);
        if (size.height > 0) tile->setScaleY(h / size.height);
        feverBg[i] = tile;
        bgLayer->addChild(tile, 1);
    }
    for (Sprite*& star : starSprites) {
        star = Sprite::create("bonus_star_rain.png");
        star->setAnchorPoint(Point(0, 0));
        DeviceConfig::setPositionRetain(float(Random::randGlobal((long long)w)), float(Random::randGlobal((long long)h)), star);
        bgLayer->addChild(star, 2);
    }
}

void LayerGameVorlakField::feverScheduler(float)
{
    // Steps are per call and ignore the elapsed time: 30 units for a tile and 80 for a star,
    // before scaling.
    const float tileStep = rp(300) / 10;
    for (Sprite* tile : feverBg)
        if (tile) tile->setPositionY(tile->getPositionY() - tileStep);
    // Lifts a tile by two spacings once it is below the screen, adding to its position so the
    // overshoot is kept. After 22 calls the first tile is at 320 - 660 = -340 and jumps to 940
    // while the other is at 300, still 640 apart. That distance also means both cannot need the
    // jump in one call.
    if (feverBg[0] && feverBg[0]->getPositionY() <= rp(-320))
        feverBg[0]->setPositionY(feverBg[0]->getPositionY() + rp(1280));
    else if (feverBg[1] && feverBg[1]->getPositionY() <= rp(-320))
        feverBg[1]->setPositionY(feverBg[1]->getPositionY() + rp(1280));

    const float starStep = rp(800) / 10;
    const long long w = (long long)winW();
    for (Sprite* star : starSprites) {
        if (!star) continue;
        star->setPositionY(star->getPositionY() - starStep);
        // Stars come back anywhere across the real window, not a fixed 960 pixels.
        if (star->getPositionY() < rp(-400))
            DeviceConfig::setPosition(float(Random::randGlobal(w)), 640.0f + float(Random::randGlobal(200)), star);
    }
}

// Only fades the sprites. They stay in the layer, and feverScheduler goes on moving them until
// showFerverMap(false) drops them.
void LayerGameVorlakField::setFeverFadeout()
{
    for (Sprite* tile : feverBg)
        if (tile) tile->runAction(FadeTo::create(2.0f, 0));
    for (Sprite* star : starSprites)
        if (star) star->runAction(FadeTo::create(1.0f, 0));
}

// ---- boss kill, stage clear and the next map

void LayerGameVorlakField::showKilledText()
{
    // Same kind of chain as the fever text but with a longer flash: 0.3 s in, 0.1 + 0.9 + 0.9 =
    // 1.9 s of effect and 0.2 s out, so endHideKilledText runs after about 2.4 s.
    setBgUpperColor(Color3B(0, 0, 0), 180);
    const float w = winW();
    dropNode(bossKillBanner);
    bossKillBanner = Sprite::create("ui/bosskill.png");
    DeviceConfig::setPosition(w + w / 2, 360, bossKillBanner);
    addChild(bossKillBanner, 4);
    bossKillBanner->retain();
    bossKillBanner->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.3f, rpPoint(w / 2, 360))),
                                               CallFunc::create(this, callfunc_selector(LayerGameVorlakField::showKilledEffect))));
}

void LayerGameVorlakField::showKilledEffect()
{
    audio()->playEffect(kBannerSound);
    dropNode(killedEffect);
    killedEffect = Sprite::create("ui/fever_effect.png");
    DeviceConfig::setPosition(winW() / 2, 360, killedEffect);
    addChild(killedEffect, 3);
    killedEffect->retain();
    killedEffect->setOpacity(0);
    killedEffect->runAction(Sequence::create(FadeIn::create(0.1f), DelayTime::create(0.9f), FadeOut::create(0.9f),
                                             CallFunc::create(this, callfunc_selector(LayerGameVorlakField::hideKilledText))));
}

void LayerGameVorlakField::hideKilledText()
{
    dropNode(killedEffect);
    if (!bossKillBanner) return;
    bossKillBanner->runAction(Sequence::create(MoveTo::create(0.2f, rpPoint(-winW() / 2, 360)),
                                               CallFunc::create(this, callfunc_selector(LayerGameVorlakField::endHideKilledText))));
}

void LayerGameVorlakField::endHideKilledText()
{
    dropNode(bossKillBanner);
    setBgUpperColor(Color3B(0, 0, 0), 0);
    GameVorlakSystem::director->stopDelete(STOP_BOSS_KILLED);
    audio()->setBackgroundMusicVolume(1.0f);
    clearStage();
}

// Waits 3 s in silence, then endClearState shows the arrow and waits 1 s more, so the right edge
// opens 4 s after this call.
void LayerGameVorlakField::clearStage()
{
    audio()->setBackgroundMusicVolume(0.0f);
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create(this, callfunc_selector(LayerGameVorlakField::endClearState))));
}

void LayerGameVorlakField::endClearState()
{
    dropNode(goArrow);
    goArrow = Sprite::create("ui/go.png");
    DeviceConfig::setPosition(winW() - 162, 307, goArrow);
    addChild(goArrow, 0);
    goArrow->retain();
    // The two moves cancel out, +30 and -30, so the arrow does not drift however long it repeats.
    goArrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.4f, rpPoint(30, 0)), DelayTime::create(0.3f), MoveBy::create(0.4f, rpPoint(-30, 0)))));
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(this, callfunc_selector(LayerGameVorlakField::releaseRightEdge))));
}

// Lets the hero leave to the right; clearMapName takes this back at the end of the map change.
void LayerGameVorlakField::releaseRightEdge()
{
    if (hero) hero->setReleaseRightEdge(true);
}

void LayerGameVorlakField::reachedRightEdge()
{
    if (VorlakUI_ControlLayer* c = controls()) c->stopController(true);
    dropNode(blackLayer);
    // Starts with alpha 0, so that FadeIn darkens the visible field gradually and does not open
    // with a black frame.
    blackLayer = LayerColor::create(Color4B(0, 0, 0, 0));
    blackLayer->retain();
    addChild(blackLayer, 4);
    blackLayer->runAction(FadeIn::create(2.0f));
    // Half a second longer than the fade, so the hero is moved while the screen is fully black.
    runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create(this, callfunc_selector(LayerGameVorlakField::disappearedPlayer))));
}

// Swaps the stage behind the black layer. That layer then fades out over 2 s and calls
// clearMapName, which returns the controls that reachedRightEdge stopped.
void LayerGameVorlakField::disappearedPlayer()
{
    if (!hero) return;
    dropNode(goArrow);
    if (blackLayer)
        blackLayer->runAction(Sequence::create(FadeOut::create(2.0f), CallFunc::create(this, callfunc_selector(LayerGameVorlakField::clearMapName))));
    const Point offField = rpPoint(-600, 0);
    hero->setPosition(offField);
    // The move target goes along with the position; otherwise the hero would keep a target from
    // the old map and could walk towards it.
    hero->setMoveTarget(offField);
    GameVorlakSystem::battleManager->goNextStage();
}

// Takes 0.5 + 0.5 + 0.5 + 0.3 = 1.8 s and then ends in clearMapName, which drops the black layer
// as well as the name.
void LayerGameVorlakField::showMapNameInter(int mapNumber)
{
    dropNode(mapNameSprite);
    mapNameSprite = Sprite::create(formatted("map_%d_name.png", mapNumber));
    DeviceConfig::setPosition(winW() / 2, 420, mapNameSprite);
    addChild(mapNameSprite, 0);
    mapNameSprite->retain();
    mapNameSprite->setOpacity(0);
    mapNameSprite->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(0.5f, 255), DelayTime::create(0.5f), FadeOut::create(0.3f),
                                              CallFunc::create(this, callfunc_selector(LayerGameVorlakField::clearMapName))));
}

void LayerGameVorlakField::showParticles(bool on)
{
    VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect;
    // A kept particle shown twice would stay on screen for the rest of the run.
    if (mapParticle) effects->removeParticleEffect(nullptr, mapParticle);
    mapParticle = nullptr;
    if (on) mapParticle = effects->playParticle(tagPARTICLE_EFFECT(kMapParticle), rpPoint(winW() / 2, 320), true, nullptr, 1.0f);
}

// ---- results and leaving

void LayerGameVorlakField::showResult(bool cleared)
{
    if (VorlakUI_MenuLayer* m = menu()) m->menuVisible(false);
    audio()->playBackgroundMusic(kResultTrack, false);
    CharacterData* profile = CharacterData::sharedCharacterData();
    // Only ever raises the value: at stage 3, last_stage becomes 4 unless it is already 4 or more.
    if (profile->last_stage < profile->currentStage + 1) profile->last_stage = profile->currentStage + 1;
    // Lets showStoryPicture show its picture again in a later run.
    storyShown = false;
    if (cleared) {
        LayerQDResult* panel = LayerQDResult::create();
        addChild(panel, 2);
        panel->setResult(getPlayTime(), ui ? ui->getDynamic()->getTargetCoin() : 0);
        return;
    }
    LayerQDResult2* panel = LayerQDResult2::create();
    panel->setScale(0);
    addChild(panel, 2);
}

// Boxes the choice and passes it on after 0.8 s; of the possible values, popThisScene acts on 0
// and 3 only.
void LayerGameVorlakField::successedGame(int choice)
{
    runAction(Sequence::create(DelayTime::create(0.8f),
                               CallFuncO::create(this, callfuncO_selector(LayerGameVorlakField::popThisScene), Integer::create(choice))));
}

void LayerGameVorlakField::popThisScene(Ref* boxedChoice)
{
    const int choice = boxedChoice ? static_cast<Integer*>(boxedChoice)->getValue() : -1;
    if (choice != 0 && choice != 3) return;
    failedGame();
}

// Way back to the main menu, also used by popThisScene. getParent() is the scene this layer sits
// in, so a different running scene means that another one lies on top of the battle.
void LayerGameVorlakField::failedGame()
{
    Director* director = Director::getInstance();
    // A picture pushed over the battle goes too, so the battle under it is not kept forever.
    if (director->getRunningScene() && director->getRunningScene() != getParent()) director->popScene();
    director->replaceScene(TransitionFade::create(kSceneFade, SceneMainMenu::create()));
}

bool LayerGameVorlakField::showStoryPicture(int value)
{
    // Shown only at stage 3, and once until showResult resets storyShown. The return value tells
    // the caller whether a scene was pushed over the battle.
    if (CharacterData::sharedCharacterData()->currentStage != 3 || storyShown) return false;
    storyShown = true;
    // Set before the scene is created, as LayerStoryPicture reads it when its 5 s are over and
    // sends it to popThisScene.
    SceneStoryPicture::_value = value;
    Director::getInstance()->pushScene(SceneStoryPicture::create());
    return true;
}
