/*
 * Builds a sale panel for one hero, slides it in from the left and settles the purchase in the
 * player's profile. init makes only the dark layer and an empty content node; loadCharacter fills
 * that node and has to run before onEnter, which otherwise finds no illustration to animate.
 * Touches are tested against fixed design points and lead to answer, which may change the profile,
 * and then to close, which slides the layer out and removes it. Once closing is set, further
 * answers are ignored.
 */
#include "menus/LayerBuyCharacter.h"

#include "Framework/CloseLayer.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/JsonClient.h"
#include "menus/LayerStageSelect.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/input/Touch.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

#include <cmath>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

Sprite* place(Node* parent, const char* image, float x, float y, int z = 0)
{
    Sprite* s = Sprite::create(image);
    DeviceConfig::setPosition(x, y, s);
    parent->addChild(s, z);
    return s;
}

// Both edges count as inside: if relativePixel left 50 unchanged, the exit button at x 927 would
// accept 877 through 977.
bool inside(const Point& at, const Point& centre, float halfW, float halfH)
{
    const Point c(centre.x, DeviceConfig::getYPos(centre.y));
    return std::abs(at.x - c.x) <= DeviceConfig::relativePixel(halfW) &&
           std::abs(at.y - c.y) <= DeviceConfig::relativePixel(halfH);
}

// After each slide the illustration starts a slow glow: toward black, then toward yellow.
void startGlow(Node* node)
{
    node->runAction(Sequence::create(TintTo::create(255, 0, 0, 0), TintTo::create(255, 255, 255, 0)));
}

} // namespace

LayerBuyCharacter::~LayerBuyCharacter() = default;

// Hero 0 has no case of its own and costs 0, as does any index beyond 2.
int LayerBuyCharacter::priceOf(int hero)
{
    switch (hero) {
    case 1: return 19800;
    case 2: return 22500;
    default: return 0;
    }
}

bool LayerBuyCharacter::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 200), win.width, win.height)) return false;
    content = Node::create();
    // Content waits one slide to the left; onEnter moves it right by the same distance, so it
    // comes to rest at x 0.
    content->setPosition(-DeviceConfig::relativePixel(kSlide), 0);
    addChild(content.get());
    return true;
}

void LayerBuyCharacter::loadCharacter(int which)
{
    // The index later picks the image names and the character_opened entry, so one out of range is
    // logged and replaced by 0 before anything uses it.
    if (which < 0 || which >= CharacterData::CHARACTER_MAX) {
        ENGINE_LOG("hero purchase: no hero %d", which);
        which = 0;
    }
    hero = which;
    // Emptying the node first lets the panel be loaded again for another hero without stacking the
    // old sprites under the new ones.
    content->removeAllChildrenWithCleanup(true);
    const float cx = DeviceConfig::winSize.width / 2;
    Node* c = content.get();

    place(c, "mainUI/QD/chr_buy_bg.png", cx, 345)->setOpacity(214);
    place(c, "mainUI/QD/chr_buy_bg_ribbon.png", cx, 152);
    place(c, "mainUI/QD/chr_buy_bg_ribbon.png", cx, 536);
    char name[64];
    // Image files count from 1 while heroes count from 0: hero 0 shows char_il_1.png.
    std::snprintf(name, sizeof name, "mainUI/character/char_il_%d.png", hero + 1);
    const Point ill = hero == 1 ? Point(288, 400) : hero == 2 ? Point(316, 379) : Point(300, 390);
    illustration = place(c, name, ill.x, ill.y, 1);
    place(c, "mainUI/QD/chr_buy_special.png", 233, 235, 2);
    std::snprintf(name, sizeof name, "mainUI/character/char_sp_%d.png", hero + 1);
    place(c, name, 358, 195, 2);
    std::snprintf(name, sizeof name, "mainUI/character/char_pp_%d.png", hero + 1);
    place(c, name, 708, 466, 2);
    place(c, "mainUI/QD/coin.png", 627, 260, 2);
    LabelBMFont* price = LabelBMFont::create(std::to_string(priceOf(hero)), "font/number_c.fnt");
    price->setAnchorPoint(Point(0, 0.5f));
    DeviceConfig::setPosition(659, 265, price);
    price->setTag(1);
    c->addChild(price, 2);
    // Each button is two sprites on the same spot, the pressed one at depth 3 under the default
    // one at depth 4. Hiding the default one is enough to show the button pressed.
    exitPressed = place(c, "mainUI/shop/bt_shop_exit_touch.png", exitPoint().x, exitPoint().y, 3);
    exitImage = place(c, "mainUI/shop/bt_shop_exit_default.png", exitPoint().x, exitPoint().y, 4);
    buyPressed = place(c, "mainUI/shop/bt_buy_touch.png", buyPoint().x, buyPoint().y, 3);
    buyImage = place(c, "mainUI/shop/bt_buy_default.png", buyPoint().x, buyPoint().y, 4);

    Json::Value root;
    // The order of these checks matters: jsoncpp's operator[] expects a value of the matching
    // type, so each test guards the access after it. If one fails, the panel still works and just
    // lacks its description.
    if (JsonClient::readJson("scripts/playerDesc.json", root) && root.isObject() && root["scripts"].isArray() &&
        static_cast<Json::ArrayIndex>(hero) < root["scripts"].size() && root["scripts"][hero].isString()) {
        const float size = static_cast<float>(DeviceConfig::getTTFSize(12));
        LabelTTF* text = LabelTTF::create(root["scripts"][hero].asString(), "fonts/SangSangTitleB.ttf", size,
                                          Size(DeviceConfig::relativePixel(440), DeviceConfig::relativePixel(180)),
                                          TextAlignment::Left, VerticalTextAlignment::Center);
        text->setColor(Color3B(255, 255, 255));
        text->setAnchorPoint(Point(0.5f, 0.5f));
        DeviceConfig::setPosition(716, 350, text);
        c->addChild(text, 2);
    } else {
        ENGINE_LOG("scripts/playerDesc.json: no description for hero %d", hero);
    }
}

void LayerBuyCharacter::onEnter()
{
    LayerColor::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    AudioEngine::getInstance()->playEffect("snd/s_37.mp3");
    const float slide = DeviceConfig::relativePixel(kSlide);
    content->runAction(EaseBackOut::create(MoveBy::create(0.3f, Point(slide, 0))));
    if (illustration) {
        Sprite* ill = illustration.get();
        // The illustration starts one slide to the right of its place and invisible, waits 0.2
        // seconds, then moves back while it fades in. MoveBy is relative, so this offset and the
        // move must stay equal or the picture ends up off its place.
        ill->setPosition(ill->getPositionX() + slide, ill->getPositionY());
        ill->setOpacity(0);
        ill->runAction(Sequence::create(DelayTime::create(0.2f),
                                        Spawn::create(EaseBackOut::create(MoveBy::create(0.3f, Point(-slide, 0))),
                                                      FadeIn::create(0.3f)),
                                        CallFunc::create([ill] { startGlow(ill); })));
    }
}

void LayerBuyCharacter::onExit()
{
    setTouchEnabled(false);
    LayerColor::onExit();
}

bool LayerBuyCharacter::onTouchBegan(Touch* touch)
{
    // A touch during the slide out is still claimed, but it no longer reaches a button.
    if (closing) return true;
    const Point at = touch->getLocation();
    const Point offset = content->getPosition();
    // The buttons are children of content, so its current offset is taken off first and they can
    // be hit while they slide. With content at x -480, a touch at x 447 becomes 927, the exit
    // button's centre.
    const Point local(at.x - offset.x, at.y - offset.y);
    if (inside(local, exitPoint(), 50, 50)) {
        if (exitImage) exitImage->setVisible(false);
        answer(ANSWER_EXIT);
    } else if (inside(local, buyPoint(), 100, 50)) {
        if (buyImage) buyImage->setVisible(false);
        answer(ANSWER_BUY);
    }
    // Touches that miss both buttons are claimed too; with swallowing on, they do not go on to the
    // screen below.
    return true;
}

void LayerBuyCharacter::onTouchEnded(Touch*)
{
    if (exitImage) exitImage->setVisible(true);
    if (buyImage) buyImage->setVisible(true);
}

void LayerBuyCharacter::answer(int what)
{
    if (closing) return;
    if (what == ANSWER_BUY) {
        CharacterData* profile = CharacterData::sharedCharacterData();
        // A hero that is already open is not charged again; the panel just refreshes its parent
        // and closes.
        if (!profile->character_opened[hero]) {
            const int price = priceOf(hero);
            if (profile->gold < price) {
                // Not enough gold: nothing is taken and nothing opens; the panel stays for an exit.
                AudioEngine::getInstance()->playEffect("snd/s_23.mp3");
                return;
            }
            // Gold, the opened hero and the tutorial mark all change before the save, so one write
            // holds them together. If that write fails, the purchase still stands in memory.
            profile->gold -= price;
            profile->character_opened[hero] = true;
            profile->tutorials[1] = 2;
            if (!profile->saveScriptPlayerData())
                ENGINE_LOG("hero purchase: the profile could not be saved; it is saved again with the next change");
            AudioEngine::getInstance()->playEffect("snd/suc.mp3");
        }
        // The refresh is for a stage select parent only; under another parent the cast gives null
        // and the step is skipped.
        if (auto* screen = dynamic_cast<LayerStageSelect*>(getParent())) screen->refresh();
    }
    close();
}

void LayerBuyCharacter::close()
{
    // Set before the action starts, so a second press during the 0.3 seconds cannot start another
    // close. The whole layer moves this time, not just content, and it is removed only after the
    // move.
    closing = true;
    Action* out = Sequence::create(MoveBy::create(0.3f, Point(-DeviceConfig::relativePixel(kSlide), 0)),
                                   CallFunc::create([this] { closeLayerNode(this); }));
    out->setTag(kCloseActionTag);
    runAction(out);
}
