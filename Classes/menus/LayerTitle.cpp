/*
 * Builds the title screen in stages, each started by the one before. init starts an image load,
 * whose callback drops the loader, starts the music and calls titleAction, which queues timed
 * actions on the pictures. At 4.7 seconds one of those actions reaches mentBlink, which sets
 * startReady; from then on a touch leads to gameStart and the scene change. The pictures start at
 * opacity 0 and appear through their actions.
 */
#include "menus/LayerTitle.h"

#include "Framework/DeviceConfig.h"
#include "app/AsyncResourceLoader.h"
#include "core/GameVorlakSystem.h"
#include "menus/SceneMainMenu.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;

void LayerTitle::CharLoader::set(const char* file, const Point& pos, Node* parent)
{
    // A second call replaces the figure, so the old sprite has to leave its parent first or both
    // would stay in the scene.
    if (sprite) sprite->removeFromParent();
    sprite = Sprite::create(file);
    DeviceConfig::setPosition(pos.x, pos.y, sprite.get());
    parent->addChild(sprite.get());
    // Invisible until the fades queued in titleAction run.
    sprite->setOpacity(0);
}

bool LayerTitle::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;
    loader = AsyncResourceLoader::create();
    loader->addLoadImage("mainUI/title/company_logo.png");
    loader->start(AsyncResourceLoader::MODE_SPINNER, this, callfuncO_selector(LayerTitle::asyncResourceCallback),
                  this, false, false);
    addChild(loader);
    return true;
}

void LayerTitle::asyncResourceCallback(Ref* object)
{
    // Clearing the pointer makes isLoading report false and keeps a repeated callback from
    // removing the loader twice.
    if (loader) {
        loader->removeFromParentAndCleanup(true);
        loader = nullptr;
    }
    initAsyncLayer(object);
}

void LayerTitle::initAsyncLayer(Ref*)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("snd/ost10.mp3", true);
    audio->setEffectsVolume(1);
    audio->setBackgroundMusicVolume(1);
    titleAction();
}

Sprite* LayerTitle::addFaded(const char* file, float x, float y, int z)
{
    Sprite* s = Sprite::create(file);
    DeviceConfig::setPosition(x, y, s);
    s->setOpacity(0);
    addChild(s, z);
    return s;
}

void LayerTitle::titleAction()
{
    setTouchEnabled(true);
    const float cx = DeviceConfig::winSize.width / 2;
    const auto dp = [](float v) { return DeviceConfig::relativePixel(v); };

    Sprite* bg = addFaded("mainUI/title/title_bg.png", cx, 320, -1);
    bg->runAction(FadeIn::create(1.5f));

    figures[2].set("mainUI/character/character3.png", Point(cx + 65, 396), this);
    figures[0].set("mainUI/character/character1.png", Point(cx + 223, 238), this);
    figures[1].set("mainUI/character/character2.png", Point(cx - 170, 320), this);
    Sprite* f3 = figures[2].get();
    Sprite* f1 = figures[0].get();
    Sprite* f2 = figures[1].get();
    // These two share the background's z of -1, so the second figure stands in front of them.
    reorderChild(f3, -1);
    reorderChild(f1, -1);
    // Starts 50 left of the place given to set, so the MoveBy of 50 brings it back to cx + 65. Its
    // steps take 2.3 + 0.3 + 0.1 + 2 = 4.7 seconds, the longest of the three figures, so
    // charSpread finds the others finished.
    DeviceConfig::setPosition(cx + 15, 396, f3);
    f3->runAction(Sequence::create(DelayTime::create(2.3f), EaseBackOut::create(MoveBy::create(0.3f, Point(dp(50), 0))),
                                   DelayTime::create(0.1f),
                                   Spawn::create(FadeTo::create(2, 255), ScaleTo::create(2, 1)),
                                   CallFunc::create(this, callfunc_selector(LayerTitle::charSpread))));
    // Same idea vertically: from 188 up by 50 to the 238 given to set.
    DeviceConfig::setPosition(cx + 223, 188, f1);
    f1->runAction(Sequence::create(
        DelayTime::create(2),
        Spawn::create(FadeTo::create(0.3f, 170), EaseBackOut::create(MoveBy::create(0.3f, Point(0, dp(50))))),
        DelayTime::create(0.1f), Spawn::create(FadeTo::create(2, 255), ScaleTo::create(2, 1))));
    f2->setScale(1);
    f2->runAction(Sequence::create(DelayTime::create(1.5f), Spawn::create(FadeIn::create(0.3f), ScaleTo::create(0.3f, 1))));

    addFaded("mainUI/title/1_title.png", cx - 151, 457, 3)
        ->runAction(Sequence::create(DelayTime::create(5), FadeIn::create(2)));
    addFaded("mainUI/title/1_title_B.png", cx + 80, 278, 3)
        ->runAction(Sequence::create(DelayTime::create(5.5f), FadeIn::create(2)));
    addFaded("mainUI/title/title_heart.png", cx + 123, 460, 2)
        ->runAction(Sequence::create(DelayTime::create(5.5f), FadeIn::create(2)));
    addFaded("mainUI/title/copy.png", cx - 3, 21, 0)->runAction(Sequence::create(DelayTime::create(5.5f), FadeIn::create(2)));

    titleLine = addFaded("mainUI/title/title_line.png", cx + 26, 78, 0);
    startSign = addFaded("mainUI/title/bt_start.png", cx + 26, 78, 0);
    Sprite* sign = startSign.get();
    // Touches count from 4.7 seconds, while the title texts only begin to fade in at 5 and 5.5, so
    // a player can start before they are visible.
    startSign->runAction(Sequence::create(DelayTime::create(kStartSignTime), CallFunc::create([this, sign] { mentBlink(sign); })));
}

void LayerTitle::charSpread()
{
    // Measured from the right edge, so this figure keeps its margin on wider screens.
    const float right = DeviceConfig::winSize.width - DeviceConfig::relativePixel(114);
    const float xs[3] = {DeviceConfig::relativePixel(158), right, DeviceConfig::relativePixel(74)};
    for (int i = 0; i < 3; ++i) {
        Sprite* f = figures[i].get();
        // Only x changes; each figure keeps the height its own animation left it at.
        if (f) f->runAction(MoveTo::create(0.2f, Point(xs[i], f->getPositionY())));
    }
}

void LayerTitle::mentBlink(Node* sign)
{
    startReady = true;
    const auto blink = [] { return RepeatForever::create(Sequence::create(FadeIn::create(2), FadeIn::create(2))); };
    if (sign) sign->runAction(blink());
    if (titleLine) titleLine->runAction(blink());
}

void LayerTitle::onTouchesBegan(const std::vector<Touch*>&)
{
    // Touches during the animation are dropped, not remembered.
    if (!startReady) return;
    startReady = false;
    gameStart();
}

void LayerTitle::gameStart()
{
    // Guards direct calls too, since startReady is tested only in the touch handler.
    if (started) return;
    started = true;
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    GameVorlakSystem::Init();
    // Replaced, not pushed: each replay of the prologue would otherwise leave one more title below.
    Director::getInstance()->replaceScene(TransitionFade::create(0.7f, SceneMainMenu::create()));
}
