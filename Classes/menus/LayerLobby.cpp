/*
 * Sells upgrades and countable items before a battle. The button of slot k has the id k * 100, and
 * a good's script id adds the upgrade level already held, so one number carries both slot and
 * level. loadItem fills `selected` from the XML of the current language, buy charges for it and
 * writes the profile, and buttonSelected then loads the slot again to show what comes next. When
 * the script has no row for the id, buyable is cleared and nothing can be bought. Start records
 * the level and replaces the scene with the battle.
 */
#include "menus/LayerLobby.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "battle/SceneGameVorlak.h"
#include "core/CharacterData.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerMenuBackground.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

#include <pugixml.hpp>

#include <cstdio>

using namespace engine;

namespace {

enum SPRITE { SPR_ICON = 0, SPR_NAME = 1, SPR_GRID = 2, SPR_INFO = 3, SPR_EMPTY_CELL = 4 };
enum LABEL { LBL_LEVEL = 0, LBL_PRICE = 1 };
constexpr int kDescription = 0;
// Ids up to this one are upgrades; those above it are items that are counted.
constexpr int kLastUpgradeId = 699;
// One place for the count label, before and after a purchase.
constexpr float kCountLabelX = 56;
constexpr float kRows[4] = {440, 334, 186, 80};
// The grid's columns are fixed by the first lobby built in the process.
int gColumns[3] = {0, 0, 0};
bool gColumnsSet = false;

// Level and value of each upgrade slot in the profile.
struct UpgradeFields {
    int16_t LOBBY_UPGRADE_ITEM::*level;
    int16_t LOBBY_UPGRADE_ITEM::*value;
};
// The order must follow the slots, since slot k uses entry k - 1. Swapping two lines would charge
// for one upgrade and raise another.
constexpr UpgradeFields kUpgrades[LayerLobby::kUpgradeSlots] = {
    {&LOBBY_UPGRADE_ITEM::plus_hp, &LOBBY_UPGRADE_ITEM::plus_hp_value},
    {&LOBBY_UPGRADE_ITEM::plus_sp, &LOBBY_UPGRADE_ITEM::plus_sp_value},
    {&LOBBY_UPGRADE_ITEM::plus_sprecover, &LOBBY_UPGRADE_ITEM::plus_sprecover_value},
    {&LOBBY_UPGRADE_ITEM::plus_fever, &LOBBY_UPGRADE_ITEM::plus_fever_value},
    {&LOBBY_UPGRADE_ITEM::plus_dropportion, &LOBBY_UPGRADE_ITEM::plus_dropportion_value},
    {&LOBBY_UPGRADE_ITEM::plus_dropcoin, &LOBBY_UPGRADE_ITEM::plus_dropcoin_value},
};

std::string format(const char* pattern, int v)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, v);
    return text;
}

// The profile stores 16-bit values: 40000 becomes 32767 instead of wrapping round to a negative
// number.
int16_t saturate16(int v)
{
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

void removeParticle(ParticleSystem* p)
{
    p->resetSystem();
    p->removeFromParent();
}

} // namespace

// Languages other than 0 and 2 get the English script.
const char* LayerLobby::scriptFile(int language)
{
    if (language == 0) return "scripts/lobbyshopItem_kr.xml";
    if (language == 2) return "scripts/lobbyshopItem_jp.xml";
    return "scripts/lobbyshopItem_en.xml";
}

bool LayerLobby::loadScript(LOBBY_ITEM& item)
{
    const char* file = scriptFile(CharacterData::sharedCharacterData()->language);
    bool ok = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(file, &ok);
    pugi::xml_document doc;
    if (!ok || !doc.load_buffer(text.data(), text.size())) {
        ENGINE_LOG("lobby: %s cannot be read; the good is not on sale", file);
        return false;
    }
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        // The first row with the id wins. pugixml reads a missing or non-numeric id as 0, which
        // matches no slot because slot ids start at 100.
        if (row.type() != pugi::node_element || row.attribute("id").as_int() != item.id) continue;
        item.price = row.attribute("price").as_int();
        item.value = row.attribute("value").as_int();
        item.desc = row.attribute("desc").as_string();
        return true;
    }
    // Without a matching row, price, value and text keep what the caller put there.
    return false;
}

// Slots count from 1, and there is no range check here: the caller must pass 1 to kUpgradeSlots.
int LayerLobby::upgradeLevel(int slot)
{
    return CharacterData::sharedCharacterData()->lobbyUpgrade.*kUpgrades[slot - 1].level;
}

bool LayerLobby::init()
{
    winSize = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 0), winSize.width, winSize.height)) return false;
    setThisSpriteLayer();
    const float cx = winSize.width / 2;
    if (!gColumnsSet) {
        gColumns[0] = static_cast<int>(cx - 338);
        gColumns[1] = static_cast<int>(cx - 216);
        gColumns[2] = static_cast<int>(cx - 94);
        gColumnsSet = true;
    }
    addSprite("mainUI/lobby/upgrade_item_bg.png", Point(cx - 219, 285), SPR_GRID);
    addSprite("mainUI/lobby/info_bg.png", Point(cx + 223, 339), SPR_INFO);
    addSprite("mainUI/lobby/bt_item_none_default.png", Point(static_cast<float>(gColumns[2]), kRows[3]), SPR_EMPTY_CELL);

    addBtn("mainUI/lobby/bt_back_default.png", "mainUI/lobby/bt_back_touch.png", Point(cx - 50, 528), BTN_BACK,
           ButtonLayerBtn::EFFECT_PULSE, 0);
    addBtn("mainUI/lobby/bt_start_default.png", "mainUI/lobby/bt_start_touch.png", Point(cx + 222, 62), BTN_START,
           ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/lobby/bt_upgrade_default.png", "mainUI/lobby/bt_upgrade_touch.png", Point(cx + 231, 180),
           BTN_UPGRADE, ButtonLayerBtn::EFFECT_NONE, 0);
    addBtn("mainUI/lobby/bt_buy_default.png", "mainUI/lobby/bt_buy_touch.png", Point(cx + 231, 180), BTN_BUY,
           ButtonLayerBtn::EFFECT_NONE, 0);
    // Upgrade and buy lie on the same spot, so at most one of them may be visible; loadItem
    // switches between them.
    setBtnVisible(BTN_BUY, false);

    for (int k = 1; k <= kSlots; ++k) {
        // Slots fill the grid row by row, three to a row: slot 5 gives row 1 and column 1, both
        // counted from 0.
        const int r = (k - 1) / 3;
        const int c = (k - 1) % 3;
        addBtn(format("mainUI/lobby/bt_item%dd.png", k).c_str(), format("mainUI/lobby/bt_item%dt.png", k).c_str(),
               Point(static_cast<float>(gColumns[c]), kRows[r]), k * 100, ButtonLayerBtn::EFFECT_NONE, 0);
        // Only the slots after the upgrades carry a count.
        if (k > kUpgradeSlots) setCountLabel(k);
    }

    addLabel("0", "mainUI/font/number_b.fnt", Point(cx + 128, 376), LBL_LEVEL, 10);
    addLabel("0", "mainUI/font/number_a.fnt", Point(cx + 230, 427), LBL_PRICE, 10);
    addTTF("description", "fonts/SangSangTitleB.ttf", Point(cx + 76, 170), DeviceConfig::getTTFSize(12), kDescription);
    setTTFDimensions(Size(DeviceConfig::relativePixel(300), DeviceConfig::relativePixel(160)), kDescription);
    setTTFAlignment(TextAlignment::Center, VerticalTextAlignment::Top, kDescription);
    // Comes last because it writes into the labels and the text field made just above.
    loadItem(100);
    return true;
}

Node* LayerLobby::getCountLabel(int slot) const
{
    ButtonLayerBtn* btn = getBtn(slot * 100);
    // The count hangs under the button's normal sprite and has the same tag as the button.
    return btn && btn->normalSprite ? btn->normalSprite->getChildByTag(slot * 100) : nullptr;
}

void LayerLobby::setCountLabel(int slot)
{
    ButtonLayerBtn* btn = getBtn(slot * 100);
    if (!btn || !btn->normalSprite) return;
    // The old label has to go first, or each purchase would draw a new number over the last one.
    btn->normalSprite->removeChildByTag(slot * 100);
    // The first slot after the upgrades maps to items[0], so an upgrade slot must not be passed
    // in: its index would be negative.
    const int count = CharacterData::sharedCharacterData()->items[slot - kUpgradeSlots - 1];
    const std::string text = format("%d", count);
    CustomLabelBMFont* label = CustomLabelBMFont::create(text.c_str(), "mainUI/font/number_b.fnt");
    label->setSpaceBTWLetters(10);
    label->setString(text.c_str());
    label->setPosition(DeviceConfig::relativePixel(kCountLabelX), DeviceConfig::relativePixel(86));
    btn->normalSprite->addChild(label, 0, slot * 100);
}

void LayerLobby::onEnter()
{
    ButtonLayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerLobby::onExit()
{
    setTouchEnabled(false);
    ButtonLayer::onExit();
}

void LayerLobby::loadItem(int buttonId)
{
    const int k = buttonId / 100;
    // Tags that belong to no slot are dropped here, before anything on the screen changes.
    if (k < 1 || k > kSlots) return;
    const float cx = winSize.width / 2;
    // Icon and name reuse the same two sprite ids for each good, so the previous pair is removed
    // before the new one is added.
    removeSprite(SPR_ICON);
    removeSprite(SPR_NAME);
    addSprite(format("mainUI/lobby/bt_item%dd.png", k).c_str(), Point(cx + 113, 464), SPR_ICON);
    addSprite(format("mainUI/lobby/itemname%d.png", k).c_str(), Point(cx + 292, 491), SPR_NAME);
    const bool upgrade = buttonId <= kLastUpgradeId;
    const int level = upgrade ? upgradeLevel(k) : 0;
    setBtnVisible(BTN_UPGRADE, upgrade);
    setBtnVisible(BTN_BUY, !upgrade);
    selected = LOBBY_ITEM();
    // The level held selects the row for the next step: slot 3 at level 4 looks up 304, the row
    // that leads to level 5. A counted item has level 0 and keeps its button id.
    selected.id = buttonId + level;
    if (!loadScript(selected)) {
        setLabel(format("%d", level).c_str(), LBL_LEVEL);
        setLabel("", LBL_PRICE);
        setTTF(CharacterData::sharedCharacterData()->language == 1 ? "Max Level Completed"
                                                                     : "최대 레벨에 도달하였습니다.",
               kDescription);
        // Hiding the buttons is not the only guard: buttonSelected also checks this flag before it
        // buys.
        buyable = false;
        setBtnVisible(BTN_UPGRADE, false);
        setBtnVisible(BTN_BUY, false);
        return;
    }
    buyable = true;
    // Shows the level the purchase would give, not the one held.
    setLabel(format("%d", level + 1).c_str(), LBL_LEVEL);
    setLabel(format("%d", selected.price).c_str(), LBL_PRICE);
    setTTF(selected.desc.c_str(), kDescription);
}

void LayerLobby::buy()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    AudioEngine* audio = AudioEngine::getInstance();
    // A negative price is refused as well, because subtracting it would add gold.
    if (selected.price < 0 || profile->gold < selected.price) {
        audio->playEffect("snd/s_23.mp3");
        return;
    }
    playBuyParticle();
    profile->gold -= selected.price;
    const int k = selected.id / 100;
    if (selected.id > kLastUpgradeId) {
        if (k > kUpgradeSlots && k <= kSlots) {
            ++profile->items[k - kUpgradeSlots - 1];
            setCountLabel(k);
        }
    } else if (k >= 1 && k <= kUpgradeSlots) {
        // The last two digits of the id are the level held when the good was loaded, so 304 stores
        // level 5. The value comes from the same script row as the price.
        profile->lobbyUpgrade.*kUpgrades[k - 1].level = saturate16(selected.id % 100 + 1);
        profile->lobbyUpgrade.*kUpgrades[k - 1].value = saturate16(selected.value);
    }
    audio->playEffect("snd/s_19.mp3");
    audio->playEffect("snd/s_50.mp3");
    // Saved after gold and goods have both changed, so one write holds the charge together with
    // what it paid for.
    profile->saveScriptPlayerData();
}

void LayerLobby::playBuyParticle()
{
    // Two bursts run on the same spot, and each removes itself after one second. If the effect
    // cannot be created, the purchase goes on without it.
    for (int i = 0; i < 2; ++i) {
        ParticleSystem* p = ParticleSystem::create("pt/upgrade_1.plist");
        if (!p) continue;
        DeviceConfig::setPosition(winSize.width / 2 + 113, 464, p);
        addChild(p, 10);
        p->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([p] { removeParticle(p); })));
    }
}

void LayerLobby::buttonSelected(int tag)
{
    AudioEngine* audio = AudioEngine::getInstance();
    switch (tag) {
    case BTN_BACK: {
        audio->playEffect("snd/suc.mp3");
        closeLayer();
        if (gMainMenu) gMainMenu->popFromLobby();
        return;
    }
    case BTN_START:
        audio->playEffect("snd/suc.mp3");
        runMainGame();
        return;
    case BTN_UPGRADE:
    case BTN_BUY:
        if (!buyable) {
            audio->playEffect("snd/s_23.mp3");
            return;
        }
        buy();
        // Returns to the slot's button id, 304 becoming 300, so that loadItem reads the level
        // afresh. After a purchase `selected` still describes the step just bought, and a second
        // press without this would buy it again.
        loadItem(selected.id - selected.id % 100);
        return;
    default:
        // The remaining tags are taken as goods in the grid; pressing one shows it without buying.
        audio->playEffect("snd/s_19.mp3");
        loadItem(tag);
        return;
    }
}

void LayerLobby::runMainGame()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    // These are static members, so the level held before the battle outlives this scene.
    LayerMainUpper::_expScaleSaved = true;
    LayerMainUpper::_expLv = profile->level;
    AudioEngine::getInstance()->playEffect("snd/suc.mp3");
    // Set before the battle scene is created, so that scene already finds stage 0 in the profile.
    profile->currentStage = 0;
    Director::getInstance()->replaceScene(TransitionFade::create(0.7f, SceneGameVorlak::create()));
}
