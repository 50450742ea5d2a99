/*
 * Assembles a popup from a window sprite and its children, then animates it. build must come
 * first, since setText and appear do nothing without a window.
 */
#include "menus/PopupWindow.h"

#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

void PopupWindow::build(Node* parent)
{
    window = Sprite::create("pop_window.png");
    DeviceConfig::setPosition(DeviceConfig::winSize.width / 2 + 7, 406, window.get());
    parent->addChild(window.get());
    Sprite* decoration = Sprite::create("pop_style_1.png");
    decoration->setPosition(DeviceConfig::relativePixel(320), DeviceConfig::relativePixel(306));
    window->addChild(decoration);
}

void PopupWindow::setText(const std::string& text, float textY)
{
    // Each call adds another label, so a second text would be drawn over the first.
    if (!window) return;
    LabelTTF* label = LabelTTF::create(text, "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(16)));
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(DeviceConfig::relativePixel(320), DeviceConfig::relativePixel(textY));
    window->addChild(label);
}

void PopupWindow::appear(std::function<void()> then)
{
    // Without a window, `then` is dropped and not run.
    if (!window) return;
    const float rise = DeviceConfig::relativePixel(20);
    // Lowered by the same distance the action raises it, so it ends where build put it: from 386
    // back to 406.
    window->setPosition(window->getPositionX(), window->getPositionY() - rise);
    window->setOpacity(0);
    FiniteTimeAction* show =
        Spawn::create(EaseBackOut::create(MoveBy::create(0.1f, Point(0, rise))), FadeIn::create(0.1f));
    if (then)
        window->runAction(Sequence::create(show, CallFunc::create(std::move(then))));
    else
        window->runAction(show);
}
