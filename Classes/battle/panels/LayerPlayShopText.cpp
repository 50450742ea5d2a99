/*
 * Shows one purchase message on a dimmed full-screen layer: a bar flattened to zero height grows
 * open, the text appears over it, and after a pause the layer closes itself. Each stage is started
 * by the callback that ends the stage before it. The text must be set before the bar finishes
 * opening, because showText only places a label that already exists.
 */
#include "battle/panels/LayerPlayShopText.h"

#include "Framework/CloseLayer.h"
#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"

using namespace engine;

bool LayerPlayShopText::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 200), win.width, win.height)) return false;
    bar = Sprite::create("mainUI/playshop/text_bar.png");
    DeviceConfig::setPosition(win.width / 2, 320, bar.get());
    bar->setAnchorPoint(Point(0.5f, 0));
    // Zero height hides the bar; with the anchor on its bottom edge it later grows upward from y
    // 320.
    bar->setScaleY(0);
    addChild(bar.get());
    return true;
}

void LayerPlayShopText::onEnter()
{
    LayerColor::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerPlayShopText::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

void LayerPlayShopText::setText(const std::string& text)
{
    const Size win = DeviceConfig::winSize;
    label = LabelTTF::create(text, "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(20)),
                             Size(DeviceConfig::relativePixel(win.width), DeviceConfig::relativePixel(100)),
                             TextAlignment::Center, VerticalTextAlignment::Top);
    label->setAnchorPoint(Point(0.5f, 0.5f));
}

void LayerPlayShopText::spread()
{
    // These 0.4 s plus the 1.2 s wait in showText make up the 1.6 s of the message.
    bar->runAction(Sequence::create(ScaleTo::create(0.4f, 1, 1), CallFunc::create(this, callfunc_selector(LayerPlayShopText::showText))));
}

void LayerPlayShopText::showText()
{
    // The parent test stops the label being added twice; with no label the layer still waits and
    // closes.
    if (label && !label->getParent()) {
        DeviceConfig::setPosition(DeviceConfig::winSize.width / 2, 320, label.get());
        addChild(label.get());
    }
    runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create(this, callfunc_selector(LayerPlayShopText::releaseThis))));
}

void LayerPlayShopText::releaseThis()
{
    closeLayerNode(this);
}
