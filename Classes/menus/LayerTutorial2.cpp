/*
 * Shows one picture and swaps its texture on each touch, until the touch on the last page hands
 * control back to the main menu and closes the layer. Touches are claimed one by one and
 * swallowed, so the menu below does not react meanwhile.
 */
#include "menus/LayerTutorial2.h"

#include "Framework/CloseLayer.h"
#include "Framework/DeviceConfig.h"
#include "menus/LayerMenuBackground.h"

#include "engine/audio/AudioEngine.h"
#include "engine/cache/TextureCache.h"

using namespace engine;

namespace {
const char* const kPictures[LayerTutorial2::kPages] = {"mainUI/tutorial_1.png", "mainUI/tutorial_2.png",
                                                       "mainUI/tutorial_3.png"};
}

bool LayerTutorial2::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), win.width, win.height)) return false;
    picture = Sprite::create(kPictures[0]);
    DeviceConfig::setPosition(win.width / 2, 282, picture.get());
    addChild(picture.get());
    return true;
}

void LayerTutorial2::onEnter()
{
    LayerColor::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-110);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerTutorial2::onExit()
{
    if (gMainMenu) gMainMenu->layerObjectsHide(true);
    setTouchEnabled(false);
    LayerColor::onExit();
}

bool LayerTutorial2::onTouchBegan(Touch*)
{
    // A second finger in the same event must not close the tutorial twice.
    if (closed) return true;
    AudioEngine::getInstance()->playEffect("snd/s_19.mp3");
    // With three pages, touches at page 0 and 1 load the next picture and the touch at page 2
    // closes.
    if (page + 1 < kPages) {
        Texture2D* next = TextureCache::getInstance()->addImage(kPictures[page + 1]);
        // If the texture fails to load, the old picture stays but the page still advances.
        if (next) picture->setTexture(next);
    } else {
        closed = true;
        if (gMainMenu) gMainMenu->popFromTutorial();
        closeLayerNode(this);
    }
    ++page;
    return true;
}
