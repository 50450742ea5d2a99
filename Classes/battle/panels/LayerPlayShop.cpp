/*
 * Offers two randomly drawn upgrades and meat during a battle, sells them for battle coins and
 * allows one redraw for cash. Entering leads to readyShop, which fills the pools, settles the
 * goods and starts showRandomShuffle; that step reschedules itself until displayGoods puts the
 * settled goods in place and opens the shop for buying. Kinds, goods rows, sold-out flags and
 * icons are all indexed by slot and have to stay in step. The purchase counts in the profile's
 * playshop array decide which kinds enter the pools, the level offered and the price of meat.
 */
#include "battle/panels/LayerPlayShop.h"

#include "Framework/ActionUtil.h"
#include "Framework/CloseLayer.h"
#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/hud/VorlakUI_MenuLayer.h"
#include "battle/panels/LayerPlayShopText.h"
#include "battle/panels/LayerPlayShopUntochable.h"
#include "battle/sheets/EffectNumber.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/CharacterData.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/PlayerSpawnManager.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"
#include "engine/input/Touch.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace engine;

constexpr int LayerPlayShop::PLAYSHOP_MAX[];

namespace {

constexpr int kStatHp = 1;
constexpr int kStatHpMax = 3;
constexpr float kSlotY = 400;
constexpr float kSlotStep = 120;
constexpr float kTouchArea = 100;
constexpr int kHeroMidol = 1;
constexpr int kHeroShaq = 2;

// Indexed by kind, so the order must match the kind numbers used in the pools and in applyItem.
// Each entry is the first part of a script row's name.
const char* const kKeys[LayerPlayShop::kKinds] = {"meat",   "rush",   "reinforcew", "reinforcea", "dash",
                                                   "jump",   "speedup", "light",     "lightd",     "meteor",
                                                   "meteord", "sp_meteor", "guard", "tornado_heights", "energyball"};

AudioEngine* audio()
{
    return AudioEngine::getInstance();
}

int heroType()
{
    // A selection outside 0 to 2 is pulled to the nearest end, so the image and key choices below
    // see a known hero.
    return std::clamp(CharacterData::sharedCharacterData()->selectedCharacter, 0, 2);
}

CustomLabelBMFont* numberLabel(const std::string& text, const char* font)
{
    CustomLabelBMFont* label = CustomLabelBMFont::create(text.c_str(), font);
    label->setSpaceBTWLetters(10);
    label->setString(text.c_str());
    return label;
}

std::string iconImage(int kind)
{
    const int hero = heroType();
    char name[64];
    // These kinds have one picture for every hero. For kHeroMidol, kind 12 gives skill12_for2.png
    // while kind 7 stays skill7.png; for kHeroShaq only kind 1 differs.
    const bool shared = kind == LayerPlayShop::KIND_MEAT || (kind >= 7 && kind <= 10) || kind == LayerPlayShop::KIND_SOLD_OUT;
    if (hero == kHeroShaq && kind == 1)
        std::snprintf(name, sizeof name, "mainUI/playshop/skill1_for3.png");
    else if (hero == kHeroMidol && !shared)
        std::snprintf(name, sizeof name, "mainUI/playshop/skill%d_for2.png", kind);
    else
        std::snprintf(name, sizeof name, "mainUI/playshop/skill%d.png", kind);
    return name;
}

bool inside(const Point& p, const Point& centre)
{
    // The hit area is a square around the centre, edges included, and scales with the device.
    const float half = DeviceConfig::relativePixel(kTouchArea) / 2;
    return std::abs(p.x - centre.x) <= half && std::abs(p.y - centre.y) <= half;
}

} // namespace

/// Builds one goods icon on a layer: the kind's picture and, for upgrades, the level it reaches.
static Sprite* menuMaker(float x, float y, int kind, int level, Node* layer, bool withLevel)
{
    Sprite* icon = Sprite::create(iconImage(kind));
    DeviceConfig::setPosition(x, y, icon);
    layer->addChild(icon, 0);
    if (withLevel && kind != LayerPlayShop::KIND_MEAT && kind != LayerPlayShop::KIND_SOLD_OUT) {
        CustomLabelBMFont* label = numberLabel(std::to_string(level), "font/number_a.fnt");
        label->setColor(Color3B(255, 255, 255));
        label->setPosition(DeviceConfig::relativePixel(80), DeviceConfig::relativePixel(20));
        // As a child of the icon, the label goes away when the icon is removed.
        icon->addChild(label);
    }
    return icon;
}

LayerPlayShop::LayerPlayShop()
{
    // Offsets from the middle of the screen, cut to whole numbers: a width of 1281 gives cx 640.5
    // and goodsX 546. Drawing and hit tests both read these fields, so they move together.
    const float cx = DeviceConfig::winSize.width / 2;
    goodsX = static_cast<int>(cx - 94);
    refreshX = static_cast<int>(cx - 223);
    exitX = static_cast<int>(cx + 252);
    buyX = static_cast<int>(cx + 19);
    loadGoodsNames();
}

LayerPlayShop::~LayerPlayShop() = default;

const char* LayerPlayShop::scriptFile(int language)
{
    // Any language other than 0 and 2 falls back to the English script.
    if (language == 0) return "scripts/playshopItem_kr.xml";
    if (language == 2) return "scripts/playshopItem_jp.xml";
    return "scripts/playshopItem_en.xml";
}

std::string LayerPlayShop::getItemName(int kind, int level)
{
    ENGINE_ASSERT(kind >= 0 && kind < kKinds, "goods kind outside the table");
    char key[64];
    // Kind 9 at level 2 gives meteor_02. Meat has a single row, so it gives meat_01 at any level.
    std::snprintf(key, sizeof key, "%s_%02d", kKeys[kind], kind == KIND_MEAT ? 1 : level);
    return key;
}

int LayerPlayShop::meatPrice(int boughtMeat)
{
    // Each meat already bought adds 10: the first costs 10, the fourth 40. A negative count is
    // treated as 0.
    return 10 * std::max(boughtMeat, 0) + 10;
}

int LayerPlayShop::bought(int kind)
{
    // A kind outside the table counts as not bought instead of reading past the array.
    return kind >= 0 && kind < kKinds ? CharacterData::sharedCharacterData()->playshop[kind] : 0;
}

bool LayerPlayShop::heroHpFull() const
{
    VorlakPlayer* hero = VorlakPlayer::findHero();
    // Without a hero this is false, so meat is not marked as sold out. HP above the maximum also
    // counts as full.
    return hero && hero->getStat(kStatHp) >= hero->getStat(kStatHpMax);
}

void LayerPlayShop::loadGoodsNames()
{
    // Cleared first, so a script that cannot be read leaves the list empty and the shuffle simply
    // shows no descriptions.
    descTexts.clear();
    bool ok = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(scriptFile(CharacterData::sharedCharacterData()->language), &ok);
    pugi::xml_document doc;
    if (!ok || !doc.load_buffer(text.data(), text.size())) return;
    for (pugi::xml_node row : doc.child("dataroot").children())
        if (row.type() == pugi::node_element) descTexts.push_back(row.attribute("desc").as_string());
}

// Finds the row by item.name, which the caller must have set, and fills in price, desc and buy
// from the first match. On failure the item is left as it was.
bool LayerPlayShop::loadScript(PLAYSHOP_ITEM& item)
{
    const char* file = scriptFile(CharacterData::sharedCharacterData()->language);
    bool ok = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(file, &ok);
    pugi::xml_document doc;
    if (!ok || !doc.load_buffer(text.data(), text.size())) {
        ENGINE_LOG("shop: %s cannot be read", file);
        return false;
    }
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        if (row.type() != pugi::node_element || item.name != row.attribute("name").as_string()) continue;
        // Held to 0 to 32767. A negative price would pass the coin check and add coins on
        // purchase; a missing attribute reads as 0.
        item.price = std::clamp(row.attribute("price").as_int(), 0, static_cast<int>(std::numeric_limits<int16_t>::max()));
        item.desc = row.attribute("desc").as_string();
        item.buy = row.attribute("buy").as_string();
        return true;
    }
    ENGINE_LOG("shop: %s has no row \"%s\"", file, item.name.c_str());
    return false;
}

bool LayerPlayShop::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 200), win.width, win.height)) return false;
    const float w = win.width;
    Sprite* bg = Sprite::create("mainUI/playshop/playshop_bg.png");
    DeviceConfig::setPosition(w / 2 + 14, 347, bg);
    addChild(bg);
    rubyIcon = Sprite::create("mainUI/playshop/ruby.png");
    DeviceConfig::setPosition(w - 148, 40, rubyIcon.get());
    addChild(rubyIcon.get());
    coinIcon = Sprite::create("mainUI/playshop/coin.png");
    DeviceConfig::setPosition(w - 148, 96, coinIcon.get());
    addChild(coinIcon.get());
    cashLabel = numberLabel(std::to_string(CharacterData::sharedCharacterData()->cash), "font/number_a.fnt");
    cashLabel->setAnchorPoint(Point(0, 0.5f));
    DeviceConfig::setPosition(w - 130, 40, cashLabel.get());
    addChild(cashLabel.get());
    const int coins = GameVorlakSystem::battleManager ? GameVorlakSystem::battleManager->getCoin() : 0;
    coinLabel = numberLabel(std::to_string(coins), "font/number_a.fnt");
    coinLabel->setAnchorPoint(Point(0, 0.5f));
    DeviceConfig::setPosition(w - 130, 96, coinLabel.get());
    addChild(coinLabel.get());
    refreshButton = Sprite::create("mainUI/playshop/refresh.png");
    DeviceConfig::setPosition(static_cast<float>(refreshX), 378, refreshButton.get());
    addChild(refreshButton.get());
    Sprite* exit = Sprite::create("mainUI/playshop/skill_exit.png");
    DeviceConfig::setPosition(static_cast<float>(exitX), 397, exit);
    addChild(exit);
    // The dashes here and the 0 in the price label are placeholders until selectItem writes the
    // chosen good's values.
    descLabel = LabelTTF::create("---", "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(12)),
                                 Size(DeviceConfig::relativePixel(460), DeviceConfig::relativePixel(100)),
                                 TextAlignment::Center, VerticalTextAlignment::Top);
    descLabel->setAnchorPoint(Point(0.5f, 0.5f));
    DeviceConfig::setPosition(w / 2 + 13, 240, descLabel.get());
    addChild(descLabel.get());
    priceLabel = numberLabel("0", "font/number_d.fnt");
    priceLabel->setAnchorPoint(Point(0, 0));
    priceLabel->setScale(0.6f);
    DeviceConfig::setPosition(w / 2 + 210, 216, priceLabel.get());
    addChild(priceLabel.get());
    return true;
}

void LayerPlayShop::onEnter()
{
    LayerColor::onEnter();
    // Replaces the battle music; onExit has the field start its own again.
    audio()->playBackgroundMusic("snd/ost15.mp3", false);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    // onTouchBegan claims every touch it gets, and swallowing keeps those from the layers beneath.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The HUD's pause menu lies under the shop: it must not be pressed through it.
    if (GameVorlakSystem::vorlakUi)
        if (VorlakUI_MenuLayer* menu = GameVorlakSystem::vorlakUi->getMenu()) menu->setMenuEnabled(false);
    readyShop();
}

void LayerPlayShop::onExit()
{
    stopShuffleSound();
    if (GameVorlakSystem::vorlakUi)
        if (VorlakUI_MenuLayer* menu = GameVorlakSystem::vorlakUi->getMenu()) menu->setMenuEnabled(true);
    if (GameVorlakSystem::vorlakField) GameVorlakSystem::vorlakField->playBGMusic();
    setTouchEnabled(false);
    LayerColor::onExit();
}

void LayerPlayShop::stopShuffleSound()
{
    // An id of 0 means no sound is running; resetting it lets every caller stop the sound without
    // checking first.
    if (shuffleSound) audio()->stopEffect(shuffleSound);
    shuffleSound = 0;
}

Point LayerPlayShop::slotCentre(int slot) const
{
    return Point(static_cast<float>(goodsX) + kSlotStep * static_cast<float>(slot), DeviceConfig::getYPos(kSlotY));
}

Point LayerPlayShop::exitCentre() const
{
    return Point(static_cast<float>(exitX), DeviceConfig::getYPos(397));
}

Point LayerPlayShop::refreshCentre() const
{
    return Point(static_cast<float>(refreshX), DeviceConfig::getYPos(378));
}

void LayerPlayShop::readyShop()
{
    // Without a hero nothing is drawn and no shuffle starts.
    if (!VorlakPlayer::findHero()) return;
    // Laid over the shop at z 100 for the length of the shuffle; displayGoods takes it off again.
    if (!blocker) {
        blocker = LayerPlayShopUntochable::create();
        addChild(blocker.get(), 100);
    }
    if (buyItemImage) buyItemImage->setEnabled(false);
    if (cursor) cursor->setVisible(false);
    for (int i = 0; i < kSlots; ++i) removeGoodsIcon(i);
    // Ends the wobble that displayGoods started on the button.
    if (refreshButton) refreshButton->stopAllActions();
    // Must run before fixItem: it empties goodsKinds, and fixItem draws only while that list has
    // fewer than two entries. The goods are settled here, so the shuffle that follows is only for
    // show.
    makeBottle();
    fixItem(goodsKinds);
    shuffleStep = 0;
    showRandomShuffle();
}

void LayerPlayShop::makeBottle()
{
    poolA.clear();
    poolB.clear();
    goodsKinds.clear();
    std::fill(std::begin(soldOut), std::end(soldOut), false);
    const auto addIfOpen = [](std::vector<int>& pool, int kind) {
        // A kind bought up to its maximum no longer enters a pool.
        if (bought(kind) < PLAYSHOP_MAX[kind]) pool.push_back(kind);
    };
    // This hero gets kind 11 in place of 1, and 12 to 14 in place of 4 to 6; the kinds added after
    // the branch are common to all heroes.
    if (heroType() == kHeroMidol) {
        addIfOpen(poolA, 11);
        for (int k : {12, 13, 14}) addIfOpen(poolB, k);
    } else {
        addIfOpen(poolA, 1);
        for (int k : {4, 5, 6}) addIfOpen(poolB, k);
    }
    addIfOpen(poolA, 2);
    addIfOpen(poolA, 3);
    addIfOpen(poolB, 7);
    addIfOpen(poolB, 9);
    // Kind 8 opens only after a first purchase of 7, and kind 10 after one of 9.
    if (bought(7) > 0) addIfOpen(poolB, 8);
    if (bought(9) > 0) addIfOpen(poolB, 10);
}

void LayerPlayShop::fixItem(std::vector<int>& kinds)
{
    // Draws from copies, since the shuffle still cycles through the full pools.
    std::vector<int> a = poolA, b = poolB;
    // The pool must not be empty, or size() - 1 would wrap around. The taken entry is overwritten
    // by the last one, so a kind cannot be drawn twice: taking 7 from {7, 9, 4} leaves {4, 9}.
    const auto take = [&kinds](std::vector<int>& pool) {
        const size_t i = static_cast<size_t>(Random::randGlobal(static_cast<long long>(pool.size())));
        const size_t at = std::min(i, pool.size() - 1);
        kinds.push_back(pool[at]);
        pool[at] = pool.back();
        pool.pop_back();
    };
    while (kinds.size() < 2 && (!a.empty() || !b.empty())) {
        // A draw above 64 goes to the second pool, any other to the first, and an empty pool hands
        // over to the other. With b empty, a draw of 70 still takes from a.
        const int r = Random::randGlobal(100);
        if (r > 64)
            take(b.empty() ? a : b);
        else
            take(a.empty() ? b : a);
    }
    // Slots that the pools could not fill get the sold-out kind: with one kind left, slot 0 holds
    // it and slot 1 is sold out.
    while (kinds.size() < 2) {
        soldOut[kinds.size()] = true;
        kinds.push_back(KIND_SOLD_OUT);
    }
    // Pushed last, after exactly two other entries, because displayGoods finds meat at index
    // kMeatSlot.
    kinds.push_back(KIND_MEAT);
    if (heroHpFull()) soldOut[kMeatSlot] = true;
}

void LayerPlayShop::removeGoodsIcon(int slot)
{
    if (!goodsIcons[slot]) return;
    goodsIcons[slot]->removeFromParent();
    goodsIcons[slot].reset();
}

void LayerPlayShop::makeIcon(int slot, int kind, int level, bool withLevel)
{
    removeGoodsIcon(slot);
    const Point c = slotCentre(slot);
    // menuMaker takes the same unconverted y that init uses for its sprites, so kSlotY is passed
    // and not c.y, which has been through getYPos.
    goodsIcons[slot] = menuMaker(c.x, kSlotY, kind, level, this, withLevel);
}

void LayerPlayShop::showRandomShuffle()
{
    stopShuffleSound();
    shuffleSound = audio()->playEffect("snd/s_65.mp3");
    // Keeps the count from before the increment. After kShuffleSteps scheduled steps of 0.15
    // seconds the next call shows the real goods and schedules nothing more.
    const int step = shuffleStep++;
    if (step >= kShuffleSteps) {
        displayGoods(goodsKinds, false);
        return;
    }
    runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create(this, callfunc_selector(LayerPlayShop::showRandomShuffle))));
    // Meat takes no part in the shuffle, so its final icon and price are set up once, on the first
    // step.
    if (shuffleStep == 1) {
        removeGoodsIcon(kMeatSlot);
        displayGoods(goodsKinds, true);
    }
    // The remainder walks round the pool: with three kinds, steps 1, 2, 3 show entries 1, 2, 0. An
    // empty pool must skip this, as the remainder by 0 is undefined.
    if (!poolA.empty()) makeIcon(0, poolA[static_cast<size_t>(shuffleStep) % poolA.size()], 0, false);
    else removeGoodsIcon(0);
    if (!poolB.empty()) makeIcon(1, poolB[static_cast<size_t>(shuffleStep) % poolB.size()], 0, false);
    else removeGoodsIcon(1);
    if (!descTexts.empty())
        descLabel->setString(descTexts[static_cast<size_t>(Random::randGlobal(static_cast<long long>(descTexts.size()))) % descTexts.size()]);
}

void LayerPlayShop::displayGoods(const std::vector<int>& kinds, bool meatOnly)
{
    // Either the meat slot alone or the two drawn slots; the final call leaves the meat from the
    // first step untouched.
    const int first = meatOnly ? kMeatSlot : 0;
    const int last = meatOnly ? kMeatSlot : 1;
    for (int slot = first; slot <= last && slot < static_cast<int>(kinds.size()); ++slot) {
        const int kind = kinds[static_cast<size_t>(slot)];
        // The level offered is the one a purchase would reach: with two bought, it is 3. Sold-out
        // slots get 0.
        const int level = soldOut[slot] ? 0 : (kind == KIND_MEAT ? 1 : bought(kind) + 1);
        makeIcon(slot, kind, level, true);
        PLAYSHOP_ITEM& item = goods[slot];
        // Wipes the previous goods, so a sold-out slot does not keep an old name, price or text.
        item = PLAYSHOP_ITEM();
        item.id = kind;
        item.level = level;
        if (kind != KIND_SOLD_OUT) {
            char key[64];
            // This hero's kind 1 has rows of its own: shadow_01 instead of rush_01.
            if (heroType() == kHeroShaq && kind == 1)
                std::snprintf(key, sizeof key, "shadow_%02d", level);
            else
                std::snprintf(key, sizeof key, "%s", getItemName(kind, level).c_str());
            item.name = key;
            // A good whose row is missing cannot be sold.
            if (!soldOut[slot] && !loadScript(item)) soldOut[slot] = true;
        }
        // Comes after loadScript, because the price of meat follows the number bought and replaces
        // the one in the row.
        if (kind == KIND_MEAT) item.price = meatPrice(bought(KIND_MEAT));
        if (soldOut[slot]) {
            Sprite* none = Sprite::create("mainUI/playshop/icon_none.png");
            none->setAnchorPoint(Point(0, 0));
            goodsIcons[slot]->addChild(none);
        }
    }
    if (meatOnly) return;
    // Made once and kept; after a redraw readyShop has only hidden it.
    if (!cursor) {
        cursor = Sprite::create("mainUI/playshop/select_cursor.png");
        cursor->setPosition(slotCentre(0));
        addChild(cursor.get(), 2);
        ActionUtil::fading(cursor.get());
    }
    // Needs the rows and icons filled in above: it copies the text and price and moves the cursor
    // to the icon.
    selectItem(0);
    const auto bounce = [] { return Sequence::create(ScaleTo::create(0.05f, 1.2f), ScaleTo::create(0.05f, 1.0f)); };
    if (goodsIcons[0]) goodsIcons[0]->runAction(bounce());
    if (goodsIcons[1]) goodsIcons[1]->runAction(Sequence::create(DelayTime::create(0.1f), bounce()));
    // The button wobbles only while the redraw is still unused.
    if (!refreshed && refreshButton) ActionUtil::buwangbuwang(refreshButton.get());
    if (blocker) {
        blocker->removeFromParent();
        blocker.reset();
    }
    stopShuffleSound();
    // Creates the button on the first pass, so it must come before buyItemImage is used.
    addBuyBtn();
    buyItemImage->setEnabled(true);
    cursor->setVisible(true);
}

void LayerPlayShop::addBuyBtn()
{
    if (buyMenu) return;
    buyItemImage = MenuItemImage::create("mainUI/playshop/shop_bt_buy_default.png", "mainUI/playshop/shop_bt_buy_touch.png",
                                         this, menu_selector(LayerPlayShop::menuHandler));
    DeviceConfig::setPosition(static_cast<float>(buyX), 142, buyItemImage.get());
    buyMenu = Menu::create(buyItemImage.get());
    buyMenu->setPosition(0, 0);
    addChild(buyMenu.get(), 4);
}

void LayerPlayShop::menuHandler(Ref*)
{
    buyItem(selected);
}

void LayerPlayShop::selectItem(int slot)
{
    if (slot < 0 || slot >= kSlots) return;
    audio()->playEffect("snd/s_19.mp3");
    selected = slot;
    descLabel->setString(goods[slot].desc);
    priceLabel->setString(std::to_string(goods[slot].price).c_str());
    if (cursor && goodsIcons[slot]) cursor->setPosition(goodsIcons[slot]->getPosition());
}

bool LayerPlayShop::buyItem(int slot)
{
    if (slot < 0 || slot >= kSlots || isShuffling()) return false;
    const int kind = goods[slot].id;
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    // Meat is sold out as soon as HP is full: checked before any coin changes hands.
    if (slot == kMeatSlot && heroHpFull()) soldOut[slot] = true;
    // The order matters: the range test on kind guards the table lookup, and the test for battle
    // guards getCoin. The price may use up every coin: 40 coins buy a good at 40, 39 do not.
    const bool refused = soldOut[slot] || kind < 0 || kind >= kKinds || bought(kind) >= PLAYSHOP_MAX[kind] || !battle ||
                         battle->getCoin() < goods[slot].price;
    if (refused) {
        audio()->playEffect("snd/s_23.mp3");
        return false;
    }
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect) {
        const Point at(DeviceConfig::relativePixel(slotCentre(slot).x), DeviceConfig::relativePixel(kSlotY));
        effects->playParticle(PARTICLE_UPGRADE_1, at, false);
        effects->playParticle(PARTICLE_UPGRADE_2, at, false);
    }
    audio()->playEffect("snd/s_19.mp3");
    audio()->playEffect("snd/s_50.mp3");
    battle->setCoin(battle->getCoin() - goods[slot].price);
    coinLabel->setString(std::to_string(battle->getCoin()).c_str());
    // Applied first, so a meat that fills HP sells itself out.
    applyItem(0, kind);
    soldOutItem(slot);
    if (slot == kMeatSlot) {
        // applyItem has already raised the count, so after the first meat the price goes from 10
        // to 20. Selecting the slot again brings the price label up to date.
        goods[slot].price = meatPrice(bought(KIND_MEAT));
        selectItem(kMeatSlot);
    }
    showTextBar(slot);
    return true;
}

void LayerPlayShop::soldOutItem(int slot)
{
    // Meat can be bought again until HP is full, whereas an upgrade is sold once per draw.
    if (slot == kMeatSlot && !heroHpFull()) return;
    // Also keeps a second sold-out picture from being stacked on the icon.
    if (soldOut[slot]) return;
    soldOut[slot] = true;
    if (goodsIcons[slot]) {
        Sprite* none = Sprite::create("mainUI/playshop/icon_none.png");
        none->setAnchorPoint(Point(0, 0));
        goodsIcons[slot]->addChild(none);
    }
}

void LayerPlayShop::applyItem(int, int kind)
{
    VorlakPlayer* hero = VorlakPlayer::findHero();
    if (!hero || kind < 0 || kind >= kKinds) return;
    // Raised for every kind, including those with no case below. The meat price, the next level
    // and the pools all read this count.
    ++CharacterData::sharedCharacterData()->playshop[kind];
    VorlakUI_ControlLayer* controls = GameVorlakSystem::vorlakUi ? GameVorlakSystem::vorlakUi->getControl() : nullptr;
    switch (kind) {
    case 0: hero->setStats(kStatHp, hero->getStat(kStatHp) + 50); break;
    case 1:
    // Both heroes' versions of this skill open through the same call, which is told the kind.
    case 11:
        if (controls) controls->skillBtnOpen(kind);
        break;
    case 2:
    case 3:
        if (GameVorlakSystem::playerSpawnManager) GameVorlakSystem::playerSpawnManager->updateEquip(static_cast<int>(hero->getType()));
        break;
    case 4:
        if (controls) controls->dashBtnOpen();
        break;
    case 5:
        if (controls) controls->jumpBtnOpen();
        break;
    case 6: hero->statUpdate(); break;
    case 12: hero->addGuardEnergyball(); break;
    case 14: hero->addLunchEnergyball(); break;
    // Kinds 7 to 10 and 13 end here: buying them changes nothing in this method but the count.
    default: break;
    }
}

void LayerPlayShop::showTextBar(int slot)
{
    LayerPlayShopText* bar = LayerPlayShopText::create();
    bar->setText(goods[slot].buy);
    bar->spread();
    // Above the goods, cursor and buy button, but under the shuffle's blocker at 100.
    addChild(bar, 50);
}

void LayerPlayShop::setCash(int rubies)
{
    cashLabel->setString(std::to_string(rubies).c_str());
}

bool LayerPlayShop::onTouchBegan(Touch* touch)
{
    // Touches are still claimed after closing has begun, but no longer act.
    if (closed) return true;
    const Point p = convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < kSlots; ++i)
        if (inside(p, slotCentre(i))) {
            // A touch on a good only selects it; the purchase goes through the buy button and
            // menuHandler.
            selectItem(i);
            return true;
        }
    if (inside(p, exitCentre())) {
        audio()->playEffect("snd/s_19.mp3");
        closeMarket();
        return true;
    }
    if (!refreshed && inside(p, refreshCentre())) {
        audio()->playEffect("snd/s_19.mp3");
        CharacterData* profile = CharacterData::sharedCharacterData();
        // Refused without setting refreshed, so the redraw stays available.
        if (profile->cash < 1) {
            audio()->playEffect("snd/s_23.mp3");
            return true;
        }
        // Set before readyShop, so that displayGoods does not start the wobble again on the hidden
        // button.
        refreshed = true;
        refreshButton->setVisible(false);
        --profile->cash;
        setCash(profile->cash);
        // Fills the pools again from the current counts, so purchases made since the last draw can
        // close kinds or open 8 and 10.
        readyShop();
    }
    return true;
}

void LayerPlayShop::closeMarket()
{
    // A second call does nothing, so the director is told only once.
    if (closed) return;
    closed = true;
    // With clean-up: the shuffle and the message bar end with the shop.
    closeLayerNode(this);
    if (GameVorlakSystem::director) GameVorlakSystem::director->closePlayShop();
}
