/*
 * Shows the combo count and times the combo window with the gauge. setCombo refills the gauge and
 * sets it draining; upateCombo, called once per battle frame, advances it and compares its value
 * with the shown flag to slide slideNode in or out. The slide therefore starts on the next
 * upateCombo, not in setCombo itself. The gauge and its text sit directly on the widget and stay
 * put, while the number and caption ride on slideNode.
 */
#include "battle/hud/PlayerCombo.h"

#include "battle/LayerGameVorlakField.h"
#include "core/GameVorlakSystem.h"

#include "Framework/DropNode.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

// Where the widget's parts sit; the two gauge points follow the window width.
Point comboCntPos(370, 493);
// Places the number, countLabel, while comboCntPos places the caption sprite.
Point comboTextPos(165, 480);
Point comboGageBack;
// Filled together with comboGageBack by init, so neither holds a usable place before a widget
// exists.
Point comboProgressBar;

namespace {
constexpr float kSlideSeconds = 0.1f;
constexpr float kHiddenX = -600;
constexpr int kPulseTag = 0x4350;
// Consumable item 4 lengthens the combo window.
constexpr int kLongComboItem = 4;

} // namespace

PlayerCombo* PlayerCombo::create()
{
    return initAutoreleased(new PlayerCombo(), [](PlayerCombo* c) { return c->init(); });
}

PlayerCombo::~PlayerCombo()
{
    dropNode(comboGauge);
    dropNode(countLabel);
    dropNode(comboCaption);
    dropNode(slideNode);
    dropNode(gaugeBack);
    dropNode(comboTextOn);
}

bool PlayerCombo::init()
{
    if (!Node::init()) return false;
    const float w = Director::getInstance()->getWinSizeInPixels().width;
    // With a window 960 wide these become (496, 103) and (325, 112).
    comboGageBack = Point(w / 2 + 16, 103);
    comboProgressBar = Point(w / 2 - 155, 112);

    slideNode = Node::create();
    slideNode->retain();
    addChild(slideNode);

    countLabel = CustomLabelBMFont::create("0", "font/num_combo.fnt");
    countLabel->retain();
    countLabel->setPosition(DeviceConfig::relativePixel(comboTextPos.x), DeviceConfig::relativePixel(comboTextPos.y));
    countLabel->setColor(Color3B(255, 255, 255));
    countLabel->setAnchorPoint(Point(1, 0));
    countLabel->setSpaceBTWLetters(DeviceConfig::relativePixel(28));
    countLabel->setString("0");
    slideNode->addChild(countLabel);

    comboCaption = Sprite::create("ui/combo.png");
    DeviceConfig::setPosition(comboCntPos.x, comboCntPos.y, comboCaption);
    slideNode->addChild(comboCaption);
    comboCaption->retain();
    comboCaption->setAnchorPoint(Point(1, 1));

    gaugeBack = Sprite::create("ui/gauge_combo_back.png");
    DeviceConfig::setPosition(comboGageBack.x, comboGageBack.y, gaugeBack);
    addChild(gaugeBack);
    gaugeBack->retain();

    // The unlit text stays on; comboTextOn lies over it one z-order higher and is the one that
    // gets switched.
    Sprite* textOff = Sprite::create("ui/gauge_combo_txt_off.png");
    DeviceConfig::setPosition(comboGageBack.x + 5, 105, textOff);
    addChild(textOff, 2);

    comboTextOn = Sprite::create("ui/gauge_combo_txt_on.png");
    DeviceConfig::setPosition(comboGageBack.x + 5, 105, comboTextOn);
    addChild(comboTextOn, 3);
    comboTextOn->retain();
    comboTextOn->setVisible(false);

    LayerGameVorlakField* field = GameVorlakSystem::vorlakField;
    // Read once: using the item after this point does not change the window. Without a field the
    // plain 90 frames apply.
    windowFrames = field && field->usedItem(kLongComboItem) ? kLongWindowFrames : kWindowFrames;

    comboGauge = SimpleProgressB::create();
    comboGauge->retain();
    comboGauge->setSprite("ui/gauge_combo.png");
    comboGauge->setBarPos(
        Point(DeviceConfig::relativePixel(comboProgressBar.x), DeviceConfig::relativePixel(comboProgressBar.y)));
    comboGauge->setValue(0);
    comboGauge->setDurationFrame(windowFrames);
    addChild(comboGauge, 0, kGaugeTag);

    // Matches shown being false, so the first slide comes in from the left.
    slideNode->setPositionX(DeviceConfig::relativePixel(kHiddenX));
    return true;
}

void PlayerCombo::setCombo(int count)
{
    countLabel->setString(std::to_string(count).c_str());
    comboGauge->setValue(1.0f);
    // A new count before the gauge is empty starts the window again from full.
    comboGauge->setTargetValue(0.0f);
    countLabel->runAction(Sequence::create(ScaleTo::create(0.05f, 1.4f), ScaleTo::create(0.05f, 1.0f)));
    comboCaption->runAction(Sequence::create(ScaleTo::create(0.05f, 0.7f), ScaleTo::create(0.05f, 1.0f)));
    comboTextAction(count);
}

void PlayerCombo::comboTextAction(int count)
{
    comboTextOn->setVisible(true);
    // Counts below 15 leave the text lit but start no pulse.
    if (count < kPulseCount) return;
    // Clearing first keeps a single endless pulse; otherwise every count from 15 on would add
    // another. One beat lasts 0.8 s.
    comboTextOn->stopAllActions();
    Action* pulse = RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, 1.2f), DelayTime::create(0.1f),
                                                           ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.1f)));
    pulse->setTag(kPulseTag);
    comboTextOn->runAction(pulse);
}

void PlayerCombo::upateCombo(float dt)
{
    // The window stands still during a skill cut-in.
    if (LayerGameVorlakField* field = GameVorlakSystem::vorlakField)
        if (field->getSkillEvent()) return;
    comboGauge->update(dt);
    const float value = comboGauge->getValue();
    // The flag makes a slide start once per change instead of every frame, and stopAllActions ends
    // an opposite slide that is still under way.
    if (value > 0 && !shown) {
        shown = true;
        slideNode->stopAllActions();
        slideNode->runAction(MoveTo::create(kSlideSeconds, Point(0, 0)));
    } else if (value <= 0 && shown) {
        shown = false;
        slideNode->stopAllActions();
        slideNode->runAction(MoveTo::create(kSlideSeconds, Point(DeviceConfig::relativePixel(kHiddenX), 0)));
        comboTextOn->stopAllActions();
        comboTextOn->setVisible(false);
        comboHwalWhal(false);
    }
}

void PlayerCombo::pause(bool paused)
{
    // The casts give the list one element type, Node*. The gauge is absent because its value moves
    // through upateCombo, which this call does not stop.
    for (Node* n : {static_cast<Node*>(countLabel), static_cast<Node*>(comboCaption),
                    static_cast<Node*>(comboTextOn), slideNode}) {
        if (paused)
            n->pauseSchedulerAndActions();
        else
            n->resumeSchedulerAndActions();
    }
}
