/*
 * Plays the game's opening as a chain of steps, from a rating notice and two logos through text
 * pages and shaking scenes to the title. A step's last action or scheduled tick calls the next
 * method, so a lost link halts the chain there. Both sets of pages share pageCounter, which is
 * reset between them, while shakeCounter runs on across both shaking scenes. The sprite members
 * also tell later steps what is still there, as removal sets them to null. Two profile flags,
 * prologueAlready and replayPrologue, decide which steps run.
 */
#include "menus/LayerProlog.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/SceneTitle.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// The first act's five text pages: pause before the fade-in, hold after it.
struct PageTiming {
    // Both are in seconds. Two fades and a closing gap of 0.5 s each come on top, so the first
    // page takes 0.5 + 0.5 + 1 + 0.5 + 0.5 = 3 s.
    float pauseBefore;
    float hold;
};
constexpr PageTiming kPages[5] = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0.5f, 3}, {2.5f, 1}};
constexpr int kLastPage1 = 4;
constexpr int kLastPage2 = 5;
constexpr int kFadeSteps = 120;
constexpr int kFirstActShakes = 8;
constexpr int kCaptionFromShake = 4;
// A running total, since shakeCounter is not reset: it stands at 8 when the first act ends, so the
// last act takes 14 - 8 = 6 shakes.
constexpr int kLastActShakes = 14;

// Offsets from the resting place, not from the step before; runShake adds the way back itself.
const std::vector<Point> kVerticalShake = {{0, -10}, {0, 10}, {0, -8}, {0, 8}, {0, -6}, {0, 6}, {0, -2}, {0, 2}};
const std::vector<Point> kHorizontalJitter = {{-6, 0}, {6, 0}};

int language()
{
    return std::clamp(CharacterData::sharedCharacterData()->language, 0, CharacterData::LANGUAGE_MAX - 1);
}

std::string textImage(const char* pattern, int page)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, language(), page);
    return name;
}

CallFunc* call(LayerProlog* self, void (LayerProlog::*step)())
{
    return CallFunc::create(self, static_cast<SEL_CallFunc>(step));
}

} // namespace

bool LayerProlog::init()
{
    winSize = DeviceConfig::winSize;
    return initWithColor(Color4B(0, 0, 0, 255), winSize.width, winSize.height);
}

void LayerProlog::onEnter()
{
    LayerColor::onEnter();
    setTouchEnabled(true);
    ratingLayer = LayerColor::create(Color4B(255, 255, 255, 255), winSize.width, winSize.height);
    addChild(ratingLayer.get());
    Sprite* first = Sprite::create("mainUI/prolog/1.png");
    first->setAnchorPoint(Point(1, 1));
    DeviceConfig::setPosition(winSize.width - 10, winSize.height - 10, first);
    ratingLayer->addChild(first);
    Sprite* second = Sprite::create("mainUI/prolog/2.png");
    second->setAnchorPoint(Point(1, 1));
    DeviceConfig::setPosition(winSize.width - first->getContentSize().width - 10, winSize.height - 10, second);
    ratingLayer->addChild(second);
    ratingLayer->runAction(Sequence::create(DelayTime::create(3), call(this, &LayerProlog::gameGradeEnd)));
}

// Picks the route. A prologue already seen gives logos, then the title, unless endLogo finds a
// replay request. A replay of an unseen one goes straight to the story without logos. With neither
// flag set, the logos lead into the story.
void LayerProlog::gameGradeEnd()
{
    if (ratingLayer) {
        ratingLayer->removeFromParent();
        ratingLayer.reset();
    }
    CharacterData* profile = CharacterData::sharedCharacterData();
    if (profile->prologueAlready) {
        skipStory = true;
        showCompanyLogo();
    } else if (profile->replayPrologue) {
        endLogo();
    } else {
        showCompanyLogo();
    }
}

void LayerProlog::showCompanyLogo()
{
    logo = Sprite::create("mainUI/title/company_logo.png");
    DeviceConfig::setPosition(winSize.width / 2, 320, logo.get());
    logo->setOpacity(0);
    addChild(logo.get());
    // The layer itself is the backdrop: white behind the logos, black again once endLogo starts
    // the story.
    setColor(Color3B(255, 255, 255));
    logo->runAction(Sequence::create(FadeIn::create(1), DelayTime::create(3), FadeOut::create(1),
                                     call(this, &LayerProlog::showProjectLogo)));
}

void LayerProlog::showProjectLogo()
{
    removeSprite(logo);
    setColor(Color3B(255, 255, 255));
    logo = Sprite::create("mainUI/title/quorvel_epik.png");
    DeviceConfig::setPosition(winSize.width / 2, 320, logo.get());
    logo->setOpacity(0);
    addChild(logo.get());
    logo->runAction(Sequence::create(FadeIn::create(1), DelayTime::create(2), FadeOut::create(1),
                                     call(this, &LayerProlog::endLogo)));
}

void LayerProlog::endLogo()
{
    removeSprite(logo);
    // A replay request outranks the skip that gameGradeEnd set for a prologue already seen.
    if (CharacterData::sharedCharacterData()->replayPrologue) skipStory = false;
    if (skipStory) {
        gameStart();
        return;
    }
    setColor(Color3B(0, 0, 0));
    AudioEngine::getInstance()->playBackgroundMusic("snd/ost13.mp3", true);
    // The sign is also the switch for skipping: onTouchesBegan acts only while it exists, which is
    // until the last page of the first act ends.
    skipSign = Sprite::create("mainUI/prolog/skip.png");
    DeviceConfig::setPosition(winSize.width - 66, 618, skipSign.get());
    skipSign->setOpacity(0);
    addChild(skipSign.get());
    skipSign->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(1), FadeOut::create(1), DelayTime::create(1.5f))));
    pageCounter = 0;
    showText(pageCounter);
}

void LayerProlog::showText(int page)
{
    if (page < 0 || page > kLastPage1) return;
    removeSprite(textSprite);
    textSprite = Sprite::create(textImage("mainUI/prolog/%d_txt_%d.png", page + 1));
    DeviceConfig::setPosition(winSize.width / 2, 320, textSprite.get());
    textSprite->setScale(1.5f);
    textSprite->setOpacity(0);
    if (page == 0) textSprite->setColor(Color3B(255, 191, 55));
    addChild(textSprite.get());
    const PageTiming& t = kPages[page];
    textSprite->runAction(Sequence::create(DelayTime::create(t.pauseBefore), FadeIn::create(0.5f),
                                           DelayTime::create(t.hold), FadeOut::create(0.5f),
                                           DelayTime::create(0.5f), call(this, &LayerProlog::endText)));
    // 120 steps of 0.05 s make a fade of about 6 s. It starts with the third page, which lasts 3
    // s, so the music falls silent about 3 s into the fourth.
    if (page == 2) schedule(schedule_selector(LayerProlog::fadeVolume), 0.05f, kFadeSteps, 0);
}

void LayerProlog::endText()
{
    ++pageCounter;
    removeSprite(textSprite);
    if (pageCounter <= kLastPage1) {
        showText(pageCounter);
        return;
    }
    removeSprite(skipSign);
    AudioEngine::getInstance()->stopBackgroundMusic();
    scene1();
}

void LayerProlog::fadeVolume(float)
{
    fadeTotal += 1.0f / kFadeSteps;
    // The clamp holds the volume at 0 if rounding or a further tick carries fadeTotal past 1.
    AudioEngine::getInstance()->setBackgroundMusicVolume(std::clamp(1.0f - fadeTotal, 0.0f, 1.0f));
}

// Children of equal order draw in the order they are added, so the curtains come last to lie over
// the backdrop and both figures. The second figure waits at w + 88, past the right edge, until
// scene2 brings it in.
void LayerProlog::scene1()
{
    AudioEngine::getInstance()->playEffect("snd/s_47.mp3");
    const float w = winSize.width;
    background = Sprite::create("mainUI/prolog/prologue1_bg.png");
    background->setAnchorPoint(Point(0, 0));
    DeviceConfig::setPosition(0, 0, background.get());
    addChild(background.get());
    figureShaq = Sprite::create("mainUI/prolog/prologue1_shaq.png");
    figureShaq->setAnchorPoint(Point(0, 0));
    DeviceConfig::setPosition(0, 0, figureShaq.get());
    addChild(figureShaq.get());
    figureMidol = Sprite::create("mainUI/prolog/prologue1_midol.png");
    DeviceConfig::setPosition(w + 88, 320, figureMidol.get());
    addChild(figureMidol.get());
    curtainLeft = Sprite::create("mainUI/prolog/black.png");
    curtainLeft->setAnchorPoint(Point(0, 0));
    DeviceConfig::setPosition(0, 0, curtainLeft.get());
    addChild(curtainLeft.get());
    curtainRight = Sprite::create("mainUI/prolog/black.png");
    curtainRight->setFlipX(true);
    curtainRight->setAnchorPoint(Point(1, 0));
    DeviceConfig::setPosition(w, 0, curtainRight.get());
    addChild(curtainRight.get());
    schedule(schedule_selector(LayerProlog::shakeScene));
}

// Ticks come far more often than shakes, but shakeNode answers 0 while one is running, so
// shakeCounter counts shakes and not ticks. The caption joins in at the fourth; the eighth ends
// the schedule and opens the curtains.
void LayerProlog::shakeScene(float)
{
    if (!background || shakeNode(background.get(), 1) == 0) return;
    ++shakeCounter;
    if (shakeCounter >= kCaptionFromShake) {
        if (!caption) {
            char name[48];
            std::snprintf(name, sizeof name, "mainUI/prolog/%d_txt.png", language());
            caption = Sprite::create(name);
            DeviceConfig::setPosition(winSize.width / 2 + 6, 539, caption.get());
            addChild(caption.get());
        }
        shakeNode(caption.get(), 2);
    }
    if (shakeCounter < kFirstActShakes) return;
    unschedule(schedule_selector(LayerProlog::shakeScene));
    removeSprite(caption);
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("snd/s_48.mp3", true);
    // The fade during the text pages turned the volume down, so it has to be raised again for this
    // track to be heard.
    audio->setBackgroundMusicVolume(1);
    const float open = DeviceConfig::relativePixel(640);
    // Both curtains take 3 s, so one link to scene2, on the right one, is enough. The last shake
    // lasts only 0.18 s and is over by then, so its moves to fixed points cannot disturb the pan.
    if (curtainLeft) curtainLeft->runAction(MoveBy::create(3, Point(-open, 0)));
    if (curtainRight)
        curtainRight->runAction(
            Sequence::create(MoveBy::create(3, Point(open, 0)), call(this, &LayerProlog::scene2)));
}

void LayerProlog::scene2()
{
    removeSprite(curtainLeft);
    removeSprite(curtainRight);
    // The backdrop and the first figure shift by the same amount, which keeps them together as one
    // picture.
    const Point back(-DeviceConfig::relativePixel(106), 0);
    if (background) background->runAction(MoveBy::create(3.5f, back));
    if (figureShaq) figureShaq->runAction(MoveBy::create(3.5f, back));
    if (figureMidol)
        figureMidol->runAction(MoveTo::create(
            3.5f, Point(winSize.width - DeviceConfig::relativePixel(110), DeviceConfig::getYPos(320))));
    runAction(Sequence::create(DelayTime::create(6.5f), call(this, &LayerProlog::scene3)));
}

void LayerProlog::scene3()
{
    removeSprite(background);
    removeSprite(figureShaq);
    removeSprite(figureMidol);
    background = Sprite::create("mainUI/prolog/prologue2.png");
    DeviceConfig::setPosition(winSize.width / 2, 320, background.get());
    addChild(background.get());
    // endText left the counter at 5, past the end of the first set.
    pageCounter = 0;
    showText2(pageCounter);
    schedule(schedule_selector(LayerProlog::shakeScene3));
}

// Pages 0 to 4 appear at full opacity after 0.05 s, stand for 1 s and pass on through endText2.
// Page 5 has no such link: it stays until shakeScene2 has counted its shakes.
void LayerProlog::showText2(int page)
{
    if (page < 0 || page > kLastPage2) return;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("snd/ost14.mp3", false);
    audio->setBackgroundMusicVolume(1);
    removeSprite(textSprite);
    textSprite = Sprite::create(textImage("mainUI/prolog/%d_p2_txt_%d.png", page + 1));
    DeviceConfig::setPosition(winSize.width / 2 - 28, 476, textSprite.get());
    textSprite->setOpacity(0);
    addChild(textSprite.get());
    if (page < kLastPage2) {
        textSprite->runAction(Sequence::create(DelayTime::create(0.05f), FadeTo::create(0, 255),
                                               DelayTime::create(1), call(this, &LayerProlog::endText2)));
        return;
    }
    audio->stopBackgroundMusic();
    DeviceConfig::setPosition(winSize.width / 2, 320, textSprite.get());
    textSprite->setScale(1.5f);
    if (background) background->runAction(ScaleTo::create(0.3f, 0));
    // The text appears after 1.5 s and the shaking starts after 2 s, so it can be read at rest for
    // half a second.
    textSprite->runAction(Sequence::create(DelayTime::create(1.5f), FadeTo::create(0, 255)));
    schedule(schedule_selector(LayerProlog::shakeScene2), 0, kRepeatForever, 2.0f);
}

void LayerProlog::endText2()
{
    ++pageCounter;
    removeSprite(textSprite);
    if (pageCounter <= kLastPage2) showText2(pageCounter);
}

void LayerProlog::shakeScene2(float)
{
    if (!textSprite || shakeNode(textSprite.get(), 2) == 0) return;
    ++shakeCounter;
    if (shakeCounter < kLastActShakes) return;
    // Unless this schedule stops here, the next shake would start the ending a second time.
    unschedule(schedule_selector(LayerProlog::shakeScene2));
    unschedule(schedule_selector(LayerProlog::shakeScene3));
    textSprite->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5f, 5), FadeOut::create(0.5f)),
                                           call(this, &LayerProlog::endProlog)));
    // The white sheet fills in during the same 0.5 s in which the text grows and fades, so the
    // screen is white when endProlog changes the scene.
    LayerColor* white = LayerColor::create(Color4B(255, 255, 255, 0), winSize.width, winSize.height);
    addChild(white, 4);
    white->runAction(FadeTo::create(0.5f, 255));
}

void LayerProlog::shakeScene3(float)
{
    // The layer itself is moved, so its children jitter with it, on top of any shake of their own.
    shakeNode2(this, 1);
}

void LayerProlog::endProlog()
{
    removeSprite(textSprite);
    gameStart();
}

// The logos, a touch and the last act can each lead here, and the flag lets only the first call
// through. A skipped story is marked as seen too, and the profile is saved only when that mark
// changes.
void LayerProlog::gameStart()
{
    if (gameStarted) return;
    gameStarted = true;
    CharacterData* profile = CharacterData::sharedCharacterData();
    if (!profile->prologueAlready) {
        profile->prologueAlready = true;
        profile->saveScriptPlayerData();
    }
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    Director::getInstance()->replaceScene(SceneTitle::create());
}

void LayerProlog::onTouchesBegan(const std::vector<Touch*>&)
{
    if (skipSign && !started) {
        started = true;
        gameStart();
    }
}

float LayerProlog::shakeNode(Node* node, int tag)
{
    return runShake(node, tag, kVerticalShake, 0.02f);
}

float LayerProlog::shakeNode2(Node* node, int tag)
{
    return runShake(node, tag, kHorizontalJitter, 0.05f);
}

// Runs one move per offset and one back to the start, and returns their total length: 9 * 0.02 =
// 0.18 s for the vertical shake, 3 * 0.05 = 0.15 s for the jitter. A null node, or a shake still
// running under the tag, gives 0 and changes nothing.
float LayerProlog::runShake(Node* node, int tag, const std::vector<Point>& offsets, float step)
{
    if (!node || node->getActionByTag(tag)) return 0;
    // Read only when no shake with this tag is running: a point taken in mid-shake would become
    // the new resting place, and the node would drift.
    const Point start = node->getPosition();
    std::vector<FiniteTimeAction*> steps;
    for (const Point& o : offsets)
        steps.push_back(MoveTo::create(step, Point(start.x + DeviceConfig::relativePixel(o.x),
                                                   start.y + DeviceConfig::relativePixel(o.y))));
    steps.push_back(MoveTo::create(step, start));
    Action* shake = Sequence::create(steps);
    shake->setTag(tag);
    node->runAction(shake);
    return step * static_cast<float>(steps.size());
}

// Takes the member by reference so that it ends up null, which the shake and touch handlers read
// as gone. An empty member is accepted, so callers need no check.
void LayerProlog::removeSprite(RefPtr<Sprite>& sprite)
{
    if (!sprite) return;
    sprite->removeFromParent();
    sprite.reset();
}
