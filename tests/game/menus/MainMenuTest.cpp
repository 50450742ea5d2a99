#include "MenuFixture.h"
#include "WorldPoint.h"

#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "menus/LayerCharacterSelect.h"
#include "menus/LayerLanguage.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerMenuBackground.h"
#include "menus/LayerPopup.h"
#include "menus/LayerPopupClose.h"
#include "menus/LayerPopupYesNo.h"
#include "menus/LayerShop2.h"
#include "menus/LayerTitle.h"
#include "menus/LayerTutorial2.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneProlog.h"
#include "menus/SceneTitle.h"

#include "Framework/CustomLabelBMFont.h"
#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <functional>

using namespace engine;

namespace {

class MainMenuTest : public MenuFixture {
protected:
    void TearDown() override
    {
        if (GameVorlakSystem::isInitialized()) GameVorlakSystem::Release();
        MenuFixture::TearDown();
    }
    LayerMenuBackground* openMenu()
    {
        profile().openTutorial = true;
        showScene(SceneMainMenu::create());
        stepSeconds(3.3f);
        auto* scene = dynamic_cast<SceneMainMenu*>(runningScene());
        return scene ? scene->getMenu() : nullptr;
    }
    template <class T>
    T* child(Node* parent)
    {
        for (Node* c : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
};

} // namespace

// The title takes no touch before its start sign; after it, several touches start once: one set
// of battle services and the main menu replacing the title (nothing left below it).
TEST_F(MainMenuTest, TitleStartsOnceAfterTheSign)
{
    showScene(SceneTitle::create());
    stepSeconds(3.2f);
    auto* title = dynamic_cast<SceneTitle*>(runningScene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(audioCalls("playMusic ost10.mp3"), 1) << "the music starts once the logo has loaded";
    stepSeconds(2);
    tap(Point(500, 300));
    EXPECT_FALSE(GameVorlakSystem::isInitialized()) << "no start before the sign";
    stepSeconds(3);
    ASSERT_TRUE(title->getLayer()->isStartReady());
    tap(Point(500, 300), 0);
    tap(Point(600, 300), 1);
    EXPECT_TRUE(GameVorlakSystem::isInitialized());
    EXPECT_EQ(audioCalls("suc.mp3"), 1);
    stepSeconds(1);
    EXPECT_NE(dynamic_cast<SceneMainMenu*>(runningScene()), nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 1u) << "the title is replaced, not pushed";
}

// What each menu button hides and opens; while the picture tutorial is open nothing reacts.
TEST_F(MainMenuTest, ButtonsOpenTheirScreens)
{
    struct Case {
        int button;
        std::function<bool(LayerMenuBackground&)> opened;
        bool buttonsShown;
        bool labelsShown;
        bool menuActive;
    };
    const Case cases[] = {
        {LayerMenuBackground::BTN_READY, [](LayerMenuBackground& m) { return m.getLobby() != nullptr; }, false, true, true},
        {LayerMenuBackground::BTN_HERO, [this](LayerMenuBackground& m) { return child<LayerCharacterSelect>(&m) != nullptr; }, true, true, true},
        {LayerMenuBackground::BTN_TUTORIAL, [this](LayerMenuBackground& m) { return child<LayerTutorial2>(&m) != nullptr; }, false, false, false},
        {LayerMenuBackground::BTN_LANGUAGE, [this](LayerMenuBackground& m) { return child<LayerLanguage>(&m) != nullptr; }, false, false, true},
        {LayerMenuBackground::BTN_STORY, [this](LayerMenuBackground& m) { return child<LayerPopupYesNo>(&m) != nullptr; }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        LayerMenuBackground* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(gMainMenu, menu);
        tapButton(*menu, c.button);
        stepFrames(1);
        EXPECT_TRUE(c.opened(*menu));
        EXPECT_EQ(menu->getBtn(c.button)->normalSprite->isVisible(), c.buttonsShown);
        EXPECT_EQ(menu->getLabel(0)->isVisible(), c.labelsShown);
        EXPECT_EQ(menu->isMenuActive(), c.menuActive);
    }
}

// First menu ever: the picture tutorial opens by itself and is remembered; three touches page
// through it and give the menu back.
TEST_F(MainMenuTest, FirstMenuOpensThePictureTutorialOnce)
{
    showScene(SceneMainMenu::create());
    stepSeconds(3.3f);
    LayerMenuBackground* menu = dynamic_cast<SceneMainMenu*>(runningScene())->getMenu();
    ASSERT_NE(menu, nullptr);
    LayerTutorial2* tutorial = child<LayerTutorial2>(menu);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(profile().openTutorial);
    CharacterData::purgeSharedCharacterData();
    EXPECT_TRUE(profile().openTutorial) << "saved at once";
    const int clicks = audioCalls("s_19.mp3");
    // A press on the ready button lands on the tutorial above it and turns its page.
    tapButton(*menu, LayerMenuBackground::BTN_READY);
    EXPECT_EQ(menu->getLobby(), nullptr) << "the menu under the tutorial takes no press";
    EXPECT_EQ(tutorial->getPage(), 1);
    tap(Point(100, 100));
    EXPECT_EQ(tutorial->getPage(), 2);
    // Two fingers in one event on the last page close it once.
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{3, Point(10, 10)}, {4, Point(20, 20)}});
    EXPECT_EQ(audioCalls("s_19.mp3") - clicks, 3);
    stepFrames(1);
    EXPECT_EQ(child<LayerTutorial2>(menu), nullptr);
    EXPECT_TRUE(menu->isMenuActive());
    EXPECT_TRUE(menu->getBtn(LayerMenuBackground::BTN_READY)->normalSprite->isVisible());
}

// The hero choice stores the pick in memory and redraws the card; the language choice saves.
TEST_F(MainMenuTest, HeroAndLanguageChoices)
{
    LayerMenuBackground* menu = openMenu();
    tapButton(*menu, LayerMenuBackground::BTN_HERO);
    auto* select = child<LayerCharacterSelect>(menu);
    ASSERT_NE(select, nullptr);
    tapButton(*select, 3);
    tapButton(*select, 2);
    EXPECT_EQ(profile().selectedCharacter, 2) << "only the first press counts";
    stepSeconds(0.7f);
    EXPECT_EQ(child<LayerCharacterSelect>(menu), nullptr);
    EXPECT_NE(menu->getSprite(0)->getTexture()->getPath().find("char_il_3"), std::string::npos);

    tapButton(*menu, LayerMenuBackground::BTN_LANGUAGE);
    auto* language = child<LayerLanguage>(menu);
    ASSERT_NE(language, nullptr);
    tapButton(*language, 1);
    EXPECT_EQ(profile().language, 1);
    tapButton(*language, LayerLanguage::kOkButton);
    stepFrames(1);
    EXPECT_EQ(child<LayerLanguage>(menu), nullptr);
    EXPECT_TRUE(menu->getLabel(0)->isVisible());
    CharacterData::purgeSharedCharacterData();
    EXPECT_EQ(profile().language, 1) << "OK saves the language";
    EXPECT_EQ(profile().selectedCharacter, 0) << "the hero choice is not saved";
}

// No on the story popup only closes it; yes starts the prologue with the replay flag.
TEST_F(MainMenuTest, StoryPopupAnswersOnce)
{
    LayerMenuBackground* menu = openMenu();
    tapButton(*menu, LayerMenuBackground::BTN_STORY);
    auto* popup = child<LayerPopupYesNo>(menu);
    ASSERT_NE(popup, nullptr);
    tapButton(*popup, LayerPopupYesNo::BTN_NO);
    EXPECT_NE(child<LayerPopupYesNo>(menu), nullptr) << "buttons wait for the popup to appear";
    stepSeconds(0.2f);
    tapButton(*popup, LayerPopupYesNo::BTN_NO);
    tapButton(*popup, LayerPopupYesNo::BTN_YES);
    stepFrames(1);
    EXPECT_EQ(child<LayerPopupYesNo>(menu), nullptr);
    EXPECT_FALSE(profile().replayPrologue);

    tapButton(*menu, LayerMenuBackground::BTN_STORY);
    popup = child<LayerPopupYesNo>(menu);
    stepSeconds(0.2f);
    tapButton(*popup, LayerPopupYesNo::BTN_YES);
    EXPECT_TRUE(profile().replayPrologue);
    stepSeconds(1);
    EXPECT_NE(dynamic_cast<SceneProlog*>(runningScene()), nullptr);
}

// Opening and closing every modal screen many times leaves no engine object behind.
TEST_F(MainMenuTest, ModalsOpenedAndClosedLeaveNothingBehind)
{
    LayerMenuBackground* menu = openMenu();
    LayerMainUpper* upper = menu->getUpper();
    long baseline = 0;
    // The first round fills the texture and font caches; every later one must give back all it took.
    for (int round = 0; round <= 50; ++round) {
        if (round == 1) baseline = Ref::liveCount();
        tapButton(*menu, LayerMenuBackground::BTN_READY);
        tapButton(*menu->getLobby(), LayerLobby::BTN_BACK);
        tapButton(*menu, LayerMenuBackground::BTN_LANGUAGE);
        tapButton(*child<LayerLanguage>(menu), LayerLanguage::kOkButton);
        tapButton(*menu, LayerMenuBackground::BTN_HERO);
        tapButton(*child<LayerCharacterSelect>(menu), LayerCharacterSelect::BTN_BACK);
        tapButton(*upper, 1);
        tapButton(*child<ButtonLayer>(upper), 100);
        tapButton(*menu, LayerMenuBackground::BTN_STORY);
        stepSeconds(0.2f);
        tapButton(*child<LayerPopupYesNo>(menu), LayerPopupYesNo::BTN_NO);
        // The free card: the first round picks a card and closes mid-flip, every later one is
        // refused with the notice, which closes itself after a second.
        tapButton(*upper, 0);
        LayerShop2* freeCard = child<LayerShop2>(upper);
        ASSERT_NE(freeCard, nullptr);
        tapButton(*freeCard, 0);
        if (round > 0) {
            EXPECT_NE(child<LayerPopupClose>(freeCard), nullptr) << "the card is not ready again";
            stepSeconds(1.2f);
            EXPECT_EQ(child<LayerPopupClose>(freeCard), nullptr);
        }
        tapButton(*freeCard, LayerShop2::kCloseButton);
        LayerPopup::attachPopup(LayerPopup::TYPE_YESNO, nullptr, menu, [](int, int, int) {}, 0, 0, menu);
        stepSeconds(0.2f);
        LayerPopup* popup = child<LayerPopup>(menu);
        ASSERT_NE(popup, nullptr);
        Node* yes = popup->getMenu()->getChildByTag(LayerPopup::ITEM_YES);
        tap(worldPointOf(yes));
        stepFrames(2);
        EXPECT_EQ(child<LayerPopup>(menu), nullptr);
    }
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// The menu's global handle goes with the menu: popups opened later must not reach a freed menu.
TEST_F(MainMenuTest, TheMenuHandleGoesWithTheMenu)
{
    LayerMenuBackground* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(gMainMenu, menu);
    showScene(Scene::create());
    stepFrames(3);
    EXPECT_EQ(gMainMenu, nullptr);
}
