/*
 * Puts short-lived labels and sprites on one shared parent layer and takes them off when their
 * animation ends. drawLabelInteger turns a number into text for createLabel, which builds the
 * nodes and starts a sequence ending in hideLabel; playSingleSprite does the same for a caller's
 * sprite, ending in removeSprite. setParentLayer has to come first, since without a layer nothing
 * is added. No list of live labels is kept here: the parent layer's children are the only record.
 */
#include "battle/hud/FieldObjectLabelManager.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"

#include "engine/Actions.h"
#include "engine/scene/Sprite.h"

#include <string>

using namespace engine;

namespace {
constexpr const char* kFont = "font/number_d.fnt";

Color3B colorOf(FieldObjectLabelManager::LABEL_TYPE type)
{
    switch (type) {
    case FieldObjectLabelManager::LABEL_COIN: return Color3B(255, 255, 0);
    case FieldObjectLabelManager::LABEL_RED: return Color3B(255, 0, 0);
    case FieldObjectLabelManager::LABEL_GREEN: return Color3B(0, 255, 0);
    // LABEL_WHITE has no case of its own and gets its colour here.
    default: return Color3B(255, 255, 255);
    }
}
} // namespace

FieldObjectLabelManager* FieldObjectLabelManager::create()
{
    auto* manager = new FieldObjectLabelManager();
    manager->autorelease();
    return manager;
}

FieldObjectLabelManager::~FieldObjectLabelManager() = default;

// Passing null switches drawing off: createLabel then logs and drops the label, while
// playSingleSprite returns silently.
void FieldObjectLabelManager::setParentLayer(int, Node* layer) { parentLayer = layer; }

void FieldObjectLabelManager::drawLabelInteger(LABEL_TYPE type, const Point& position, int value)
{
    createLabel(type, std::to_string(value).c_str(), position);
}

void FieldObjectLabelManager::createLabel(LABEL_TYPE type, const char* text, const Point& position)
{
    ENGINE_ASSERT(type >= LABEL_COIN && type <= LABEL_GREEN, "unknown label type");
    if (!parentLayer) {
        ENGINE_LOG("floating label \"%s\" dropped: no parent layer", text ? text : "");
        return;
    }
    const float rp = DeviceConfig::relativePixel(1);
    // The parent holds each label; its last action takes it off again.
    if (type == LABEL_COIN) {
        // Number and icon share a holder, so one action moves both and removing the holder removes
        // both. It rises 100 units in 0.5 s, then drops 320 in 1 s, ending 220 below its start
        // after 1.5 s.
        Node* holder = Node::create();
        holder->setPosition(position);
        holder->setTag(kCoinLabelTag);
        parentLayer->addChild(holder);
        CustomLabelBMFont* label = CustomLabelBMFont::create(text, kFont);
        label->setColor(colorOf(type));
        label->setSpaceBTWLetters(20);
        label->setString(text);
        holder->addChild(label);
        Sprite* icon = Sprite::create("mainUI/QD/gold.png");
        icon->setPosition(20 * rp, -8 * rp);
        holder->addChild(icon);
        holder->runAction(Sequence::create(
            EaseOut::create(MoveBy::create(0.5f, Point(0, 100 * rp)), 3),
            EaseIn::create(MoveBy::create(1.0f, Point(0, -320 * rp)), 3),
            CallFuncN::create(this, callfuncN_selector(FieldObjectLabelManager::hideLabel))));
        return;
    }
    CustomLabelBMFont* label = CustomLabelBMFont::create(text, kFont);
    label->setPosition(position);
    label->setColor(colorOf(type));
    parentLayer->addChild(label);
    label->setSpaceBTWLetters(10);
    label->setString(text);
    label->setOpacity(0);
    label->setScale(0.4f);
    label->setTag(kNumberLabelTag);
    // On the field for 0.7 s in all: 0.2 fading in, 0.1 for the pop to 1.2 and back, 0.2 still,
    // 0.2 fading out. It climbs 80 and then 40 units, 120 together.
    label->runAction(Sequence::create(
        Spawn::create(FadeIn::create(0.2f), MoveBy::create(0.2f, Point(0, 80 * rp))),
        ScaleTo::create(0.05f, 1.2f), ScaleTo::create(0.05f, 1.0f), DelayTime::create(0.2f),
        Spawn::create(FadeOut::create(0.2f), MoveBy::create(0.2f, Point(0, 40 * rp))),
        CallFuncN::create(this, callfuncN_selector(FieldObjectLabelManager::hideLabel))));
}

void FieldObjectLabelManager::hideLabel(Node* node)
{
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

// Without a sequence the sprite is added and removed within this one call.
void FieldObjectLabelManager::playSingleSprite(Sprite* sprite, FiniteTimeAction* sequence)
{
    if (!sprite || !parentLayer) return;
    parentLayer->addChild(sprite);
    if (sequence)
        sprite->runAction(Sequence::create(
            sequence, CallFuncN::create(this, callfuncN_selector(FieldObjectLabelManager::removeSprite))));
    else
        removeSprite(sprite);
}

void FieldObjectLabelManager::removeSprite(Node* node)
{
    if (node) node->removeFromParentAndCleanup(true);
}
