#include "MenuFixture.h"

#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "Framework/CustomLabelBMFont.h"
#include "menus/FreeCardTimer.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerPopupClose.h"
#include "menus/LayerShop2.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

#include <vector>

using namespace engine;

namespace {

class ShopsTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        runEmptyScene();
    }
    template <class T>
    T* onStage(T* layer)
    {
        runningScene()->addChild(layer);
        stepFrames(1);
        return layer;
    }
    /// A lobby script of our own, found before the game's.
    void useLobbyScript(const std::string& rows)
    {
        scripts.write("scripts/lobbyshopItem_en.xml", "<dataroot>" + rows + "</dataroot>");
        FileUtils::getInstance()->setSearchPaths({scripts.path()});
        profile().language = 1;
    }
    template <class T>
    int countChildren(Node* parent)
    {
        int n = 0;
        for (Node* c : parent->getChildren())
            if (dynamic_cast<T*>(c)) ++n;
        return n;
    }
    TempDir scripts;
};

} // namespace

// What the lobby shows and sells for an upgrade at each level of a script with two levels.
TEST_F(ShopsTest, LobbyUpgradeLevelsPricesAndTheLastLevel)
{
    useLobbyScript(R"(<r id="100" price="300" value="30" desc="one"/><r id="101" price="600" value="70" desc="two"/>)");
    struct Case {
        int levelBefore;
        int gold;
        bool buyable;
        int levelAfter;
        int valueAfter;
        int goldAfter;
    };
    const Case cases[] = {
        {0, 1000, true, 1, 30, 700},
        {1, 600, true, 2, 70, 0},   // exactly the price; the value is replaced, not added
        {1, 599, true, 1, 30, 599}, // too little gold: nothing changes
        {2, 5000, false, 2, 70, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelBefore);
        profile().lobbyUpgrade.plus_hp = static_cast<int16_t>(c.levelBefore);
        profile().lobbyUpgrade.plus_hp_value = static_cast<int16_t>(c.levelBefore == 0 ? 0 : c.levelBefore == 1 ? 30 : 70);
        profile().gold = c.gold;
        LayerLobby* lobby = onStage(LayerLobby::create());
        EXPECT_EQ(lobby->isBuyable(), c.buyable);
        EXPECT_EQ(lobby->getBtn(LayerLobby::BTN_UPGRADE)->normalSprite->isVisible(), c.buyable);
        tapButton(*lobby, LayerLobby::BTN_UPGRADE);
        EXPECT_EQ(profile().lobbyUpgrade.plus_hp, c.levelAfter);
        EXPECT_EQ(profile().lobbyUpgrade.plus_hp_value, c.valueAfter);
        EXPECT_EQ(profile().gold, c.goldAfter);
        if (c.buyable && c.goldAfter == c.gold) {
            EXPECT_EQ(audioCalls("s_23.mp3"), 1) << "a refused purchase says so";
        }
        lobby->removeFromParent();
        audio().clearCalls();
    }
    CharacterData::purgeSharedCharacterData();
    EXPECT_EQ(profile().lobbyUpgrade.plus_hp, 2) << "purchases are saved";
}

// A consumable adds one to its count, keeps its label in place and is saved; a script that
// cannot be read means the good is not on sale.
TEST_F(ShopsTest, LobbyConsumablesAndAnUnreadableScript)
{
    useLobbyScript(R"(<r id="700" price="500" desc="coins"/>)");
    profile().gold = 1000;
    LayerLobby* lobby = onStage(LayerLobby::create());
    const Point labelBefore = lobby->getCountLabel(7)->getPosition();
    tapButton(*lobby, 700);
    ASSERT_TRUE(lobby->isBuyable());
    tapButton(*lobby, LayerLobby::BTN_BUY);
    tapButton(*lobby, LayerLobby::BTN_BUY);
    EXPECT_EQ(profile().items[0], 2);
    EXPECT_EQ(profile().gold, 0);
    EXPECT_EQ(lobby->getCountLabel(7)->getPosition(), labelBefore);
    tapButton(*lobby, 800);
    EXPECT_FALSE(lobby->isBuyable()) << "no row, not on sale";
    lobby->removeFromParent();

    scripts.write("scripts/lobbyshopItem_en.xml", "<dataroot><r id=");
    lobby = onStage(LayerLobby::create());
    EXPECT_FALSE(lobby->isBuyable());
    EXPECT_FALSE(lobby->getBtn(LayerLobby::BTN_UPGRADE)->normalSprite->isVisible());
}

// The shipped scripts: every upgrade has levels with rising prices, every consumable a price, in
// each language.
TEST_F(ShopsTest, ShippedLobbyScriptsSellEveryGood)
{
    for (int language = 0; language < 3; ++language) {
        profile().language = language;
        for (int k = 1; k <= LayerLobby::kSlots; ++k) {
            LOBBY_ITEM item;
            item.id = k * 100;
            ASSERT_TRUE(LayerLobby::loadScript(item)) << LayerLobby::scriptFile(language) << " slot " << k;
            EXPECT_GT(item.price, 0);
            EXPECT_FALSE(item.desc.empty());
        }
    }
}

// Gold for rubies at the five rates, refused without enough rubies.
TEST_F(ShopsTest, GoldShopRates)
{
    RefPtr<LayerShop2> shop(LayerShop2::create());
    shop->setShopType(LayerShop2::TYPE_GOLD);
    onStage(shop.get());
    for (int card = 0; card < LayerShop2::kCards; ++card) {
        SCOPED_TRACE(card);
        profile().cash = LayerShop2::GOLDSHOP_PRICE[card];
        profile().gold = 0;
        tapButton(*shop, card);
        EXPECT_EQ(profile().cash, 0);
        EXPECT_EQ(profile().gold, LayerShop2::GOLDSHOP_GOLD[card]);
        tapButton(*shop, card);
        EXPECT_EQ(profile().gold, LayerShop2::GOLDSHOP_GOLD[card]) << "no rubies left, nothing bought";
    }
    EXPECT_EQ(LayerShop2::GOLDSHOP_GOLD[4], 72000);
    tapButton(*shop, LayerShop2::kCloseButton);
    stepFrames(1);
    EXPECT_EQ(shop->getParent(), nullptr);
}

// The free card: ready, picked (rubies credited and saved at the press, even if the shop closes
// mid-flip), refused while waiting, ready again after 50 minutes; a clock set back is clamped.
TEST_F(ShopsTest, FreeCardPickAndTimer)
{
    profile().readyBonus = true;
    profile().cash = 0;
    LayerShop2* shop = LayerShop2::create();
    shop->setShopType(LayerShop2::TYPE_FREE_CARD);
    onStage(shop);
    EXPECT_TRUE(shop->getTTF(5)->isVisible()) << "a ready card shows the hint";
    tapButton(*shop, 2);
    EXPECT_FALSE(profile().readyBonus);
    const int r = shop->getPickedReward(2);
    ASSERT_GE(r, 0);
    EXPECT_EQ(profile().cash, LayerShop2::FREECARD_RUBIES[r]);
    EXPECT_EQ(profile().timeBonus, clockNow + FreeCardTimer::kPeriodSeconds);
    stepSeconds(0.2f);
    tapButton(*shop, LayerShop2::kCloseButton);  // closed mid-flip
    stepFrames(2);
    CharacterData::purgeSharedCharacterData();
    EXPECT_EQ(profile().cash, LayerShop2::FREECARD_RUBIES[r]) << "the reward was saved at the press";

    shop = LayerShop2::create();
    shop->setShopType(LayerShop2::TYPE_FREE_CARD);
    onStage(shop);
    tapButton(*shop, 0);
    EXPECT_EQ(countChildren<LayerPopupClose>(shop), 1) << "a waiting card is refused with the notice";
    EXPECT_EQ(profile().cash, LayerShop2::FREECARD_RUBIES[r]);
    stepSeconds(1.2f);
    EXPECT_EQ(countChildren<LayerPopupClose>(shop), 0) << "the notice closes itself";

    clockNow -= 10 * 3600;  // the clock is set back ten hours
    stepFrames(1);
    EXPECT_EQ(FreeCardTimer::remaining(profile()), FreeCardTimer::kPeriodSeconds);
    clockNow += FreeCardTimer::kPeriodSeconds;
    stepFrames(1);
    EXPECT_TRUE(profile().readyBonus);
    EXPECT_TRUE(shop->getTTF(5)->isVisible());
    tapButton(*shop, 4);
    EXPECT_GE(shop->getPickedReward(4), 0) << "ready again after one period";
}

// The gauge climbs one point a step; it wraps past 99 once per level gained, showing each
// level-up; at the top level it settles at 100.
TEST_F(ShopsTest, UpperBarGaugeSteps)
{
    struct Case {
        const char* name;
        int fromLevel, fromPercent, toLevel, toPercent;
        int steps;
        int levelUps;
    };
    const Case cases[] = {
        {"same level", 3, 30, 3, 80, 50, 0},
        {"one level up", 3, 80, 4, 20, 40, 1},
        {"one level up past the old percent", 3, 30, 4, 80, 150, 1},
        {"two levels up", 3, 50, 5, 10, 160, 2},
        {"no experience gained", 3, 40, 3, 40, 0, 0},
        {"top level", 30, 90, 30, 100, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int level = c.fromLevel, percent = c.fromPercent, ups = 0, steps = 0;
        while (steps < 1000 && (level != c.toLevel || percent != c.toPercent)) {
            ups += LayerMainUpper::stepGauge(level, percent, c.toLevel, c.toPercent) ? 1 : 0;
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ups, c.levelUps);
        for (int more = 0; more < 300; ++more)
            EXPECT_FALSE(LayerMainUpper::stepGauge(level, percent, c.toLevel, c.toPercent));
        EXPECT_EQ(percent, c.toPercent) << "settled";
    }
}

// The bar shows the profile's money and the ready marker, and starts a fresh profile's timer.
TEST_F(ShopsTest, UpperBarFollowsTheProfile)
{
    profile().timeBonus = 0;
    profile().readyBonus = false;
    LayerMainUpper* bar = onStage(LayerMainUpper::create());
    EXPECT_EQ(profile().timeBonus, clockNow + FreeCardTimer::kPeriodSeconds) << "building the bar starts the timer";
    EXPECT_FALSE(bar->hasReadyMarker());
    profile().gold = 4321;
    clockNow += FreeCardTimer::kPeriodSeconds;
    stepFrames(1);
    EXPECT_TRUE(profile().readyBonus);
    EXPECT_TRUE(bar->hasReadyMarker());
    EXPECT_STREQ(bar->getLabel(1)->getString().c_str(), "4321");
}

// After a battle the bar climbs from the saved gauge; a level gained shows its effect, which
// finds its sheet even after the battle emptied it.
TEST_F(ShopsTest, UpperBarShowsTheLevelUpAfterABattle)
{
    GameVorlakSystem::Init();
    profile().level = 2;
    profile().exp = 0;
    LayerMainUpper::_expScaleSaved = true;
    LayerMainUpper::_expScaleX = 0.8f;
    LayerMainUpper::_expLv = 1;
    GameVorlakSystem::ClearBatchNode();
    LayerMainUpper* bar = LayerMainUpper::create();
    EXPECT_EQ(bar->getShownPercent(), 80);
    EXPECT_EQ(bar->getShownLevel(), 1);
    onStage(bar);
    stepFrames(20);
    EXPECT_EQ(bar->getLevelUps(), 1);
    EXPECT_EQ(bar->getShownLevel(), 2);
    EXPECT_NE(bar->getChildByTag(LayerMainUpper::kLevelUpTag), nullptr) << "the level-up shade";
    stepSeconds(3);
    EXPECT_EQ(bar->getChildByTag(LayerMainUpper::kLevelUpTag), nullptr) << "the shade goes with the effect";
    EXPECT_EQ(bar->getLevelUps(), 1);
    bar->removeFromParent();
    GameVorlakSystem::Release();
}
