/*
 * Builds a fixed list of two row backgrounds, the upper one with a picture and a name, and claims
 * the touches delivered to it while it is on stage.
 */
#include "menus/ShopScrollLayer.h"

#include "Framework/DeviceConfig.h"

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {
// Row places inside the list, which is 332 wide.
constexpr float kRowX = 166;
const float kRowY[] = {396, 326};
} // namespace

bool ShopScrollLayer::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), DeviceConfig::relativePixel(332), DeviceConfig::relativePixel(432)))
        return false;
    for (float y : kRowY) {
        Sprite* row = Sprite::create("mainUI/shop/ingame_item_list_bg.png");
        row->setPosition(DeviceConfig::relativePixel(kRowX), DeviceConfig::relativePixel(y));
        addChild(row);
        // Only the first row, at y 396, gets contents; the row at 326 stays an empty bar.
        if (y != kRowY[0]) continue;
        Sprite* picture = Sprite::create("mainUI/item/item1.png");
        // Relative to the row, since the picture and the name are its children, not the list's.
        picture->setPosition(DeviceConfig::relativePixel(37), DeviceConfig::relativePixel(33));
        row->addChild(picture);
        LabelTTF* name = LabelTTF::create("아이템1", "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(20)));
        name->setAnchorPoint(Point(0, 0.5f));
        name->setHorizontalAlignment(TextAlignment::Left);
        name->setVerticalAlignment(VerticalTextAlignment::Center);
        name->setPosition(DeviceConfig::relativePixel(90), DeviceConfig::relativePixel(33));
        row->addChild(name);
    }
    return true;
}

void ShopScrollLayer::onEnter()
{
    LayerColor::onEnter();
    // Touches are switched on last, so none is handled before mode, priority and swallowing are
    // set.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void ShopScrollLayer::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

bool ShopScrollLayer::onTouchBegan(Touch*)
{
    // Returning true claims the touch, and with swallowing on it goes no further to listeners
    // behind the list.
    return true;
}
