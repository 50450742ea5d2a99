#include "ScreensFixture.h"

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/JsonClient.h"
#include "menus/LayerBuyCharacter.h"
#include "menus/LayerStageSelect.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

#include <string>

using namespace engine;

namespace {

class HeroPurchaseTest : public ScreensFixture {
protected:
    // The panel for a hero, opened from the stage select as the player would meet it.
    LayerBuyCharacter* openPanel(int hero)
    {
        screen = LayerStageSelect::create();
        putOnStage(screen);
        auto* panel = LayerBuyCharacter::create();
        panel->loadCharacter(hero);
        screen->addChild(panel, 255);
        held = panel;  // the test looks at it after it closed
        stepSeconds(0.6f);
        return panel;
    }
    Point onPanel(const Point& design) { return Point(design.x, DeviceConfig::getYPos(design.y)); }
    static std::string shownPrice(LayerBuyCharacter* panel)
    {
        auto* label = dynamic_cast<LabelBMFont*>(panel->getContent()->getChildByTag(1));
        return label ? label->getString() : "";
    }
    // The save file as it is on disk.
    Json::Value saved()
    {
        Json::Value root;
        JsonClient::readJson(profile().getSavePath().c_str(), root);
        return root;
    }

    LayerStageSelect* screen = nullptr;
    RefPtr<LayerBuyCharacter> held;
};

} // namespace

// Buying charges the price the panel shows, unlocks the hero, saves the profile and redraws the
// portraits; without the gold nothing is taken or opened and the refusal sounds.
TEST_F(HeroPurchaseTest, BuyingChargesTheShownPriceAndSaves)
{
    struct Case {
        int hero;
        int gold;
        const char* price;
        bool bought;
        int goldAfter;
    };
    for (const Case& c : {Case{1, 20000, "19800", true, 200}, Case{2, 22500, "22500", true, 0},
                          Case{2, 22499, "22500", false, 22499}, Case{1, 0, "19800", false, 0}}) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " with " + std::to_string(c.gold));
        profile().gold = c.gold;
        profile().cash = 7;
        profile().character_opened[1] = profile().character_opened[2] = false;
        profile().saveScriptPlayerData();
        audio().clearCalls();
        LayerBuyCharacter* panel = openPanel(c.hero);
        EXPECT_EQ(shownPrice(panel), c.price);
        tap(onPanel(LayerBuyCharacter::buyPoint()));
        EXPECT_EQ(profile().gold, c.goldAfter);
        EXPECT_EQ(profile().cash, 7) << "rubies are not the price";
        EXPECT_EQ(profile().character_opened[c.hero], c.bought);
        EXPECT_EQ(saved()["gold"].asInt(), c.goldAfter) << "the charge is on disk";
        EXPECT_EQ(saved()["character_opened"][c.hero].asBool(), c.bought);
        Node* portraits = screen->getPortrait(c.hero)->getParent();
        EXPECT_EQ(portraits->getChildByTag(LayerStageSelect::TAG_HERO_LOCK + c.hero) == nullptr, c.bought)
            << "the portraits are redrawn";
        EXPECT_EQ(audioCalls("playEffect s_23.mp3"), c.bought ? 0 : 1);
        EXPECT_EQ(panel->isClosing(), c.bought) << "a refused buy leaves the panel open";
        if (!c.bought) tap(onPanel(LayerBuyCharacter::exitPoint()));
        stepSeconds(0.4f);
        EXPECT_EQ(panel->getParent(), nullptr);
        screen->removeFromParentAndCleanup(true);
    }
}

// A second touch on buy while the panel slides out charges nothing more; neither does buying a
// hero already opened.
TEST_F(HeroPurchaseTest, OneChargePerHero)
{
    profile().gold = 50000;
    profile().character_opened[1] = false;
    LayerBuyCharacter* panel = openPanel(1);
    tap(onPanel(LayerBuyCharacter::buyPoint()));
    tap(onPanel(LayerBuyCharacter::buyPoint()));
    stepSeconds(0.1f);
    tap(onPanel(LayerBuyCharacter::buyPoint()));
    EXPECT_EQ(profile().gold, 50000 - 19800);
    EXPECT_NE(panel->getActionByTag(LayerBuyCharacter::kCloseActionTag), nullptr);
    stepSeconds(0.4f);

    LayerBuyCharacter* again = openPanel(1);
    again->answer(LayerBuyCharacter::ANSWER_BUY);
    EXPECT_EQ(profile().gold, 50000 - 19800);
    EXPECT_TRUE(profile().character_opened[1]);
}

// Exit takes nothing and opens nothing; the panel shows the hero's description.
TEST_F(HeroPurchaseTest, ExitChangesNothing)
{
    profile().gold = 50000;
    profile().character_opened[2] = false;
    LayerBuyCharacter* panel = openPanel(2);
    bool described = false;
    for (Node* c : panel->getContent()->getChildren())
        if (auto* t = dynamic_cast<LabelTTF*>(c)) described = t->getString().find("Shaq") != std::string::npos;
    EXPECT_TRUE(described);
    EXPECT_EQ(audioCalls("playEffect s_37.mp3"), 1);
    tap(onPanel(LayerBuyCharacter::exitPoint()));
    stepSeconds(0.4f);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(profile().gold, 50000);
    EXPECT_FALSE(profile().character_opened[2]);
}
