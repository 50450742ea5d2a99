/*
 * Checks how a menu turns touches into presses: which item is hit, when it looks selected, and
 * when its callback runs or is withheld. SetUp builds a fixed chain of scene, screen, holder, menu
 * and item, with the item wired to Screen::pressed, which counts its calls. Tests send touch
 * phases at chosen points and then read that count, the item's look or what another delegate saw.
 * A press needs a began that the menu claims and an end over the item while menu and item are
 * still enabled.
 */
#include "UiTestFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/actions/FadeTo.h"

#include <functional>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// A screen that owns a menu and counts presses through a menu_selector.
class Screen : public Layer {
public:
    static Screen* create()
    {
        auto* s = new Screen();
        s->init();
        s->autorelease();
        return s;
    }
    void pressed(Ref* sender)
    {
        ++presses;
        lastSender = sender;
        // Read before the menu can be removed, so the figure shows what is held on the screen
        // during the call.
        referencesDuringCall = getReferenceCount();
        // Drops the menu and so the item's last owner: the press must hold both.
        if (removeMenuOnPress) static_cast<Node*>(sender)->getParent()->removeFromParent();
    }
    int presses = 0;
    Ref* lastSender = nullptr;
    unsigned referencesDuringCall = 0;
    bool removeMenuOnPress = false;
};

// The members are public so that lambdas taking a MenuTest reference can reach them; from a test
// body, protected members are not accessible through a reference to the base fixture.
class MenuTest : public UiTest {
public:
    void SetUp() override
    {
        UiTest::SetUp();
        screen = Screen::create();
        scene_->addChild(screen);
        // A 40x20 item centred at (100, 100): it covers x 80..120, y 90..110.
        item = MenuItemSprite::create(Sprite::createWithTexture(solidTexture(40, 20)),
                                      Sprite::createWithTexture(solidTexture(40, 20)),
                                      Sprite::createWithTexture(solidTexture(40, 20)), screen,
                                      menu_selector(Screen::pressed));
        item->setPosition(Point(100, 100));
        menu = Menu::create(item, nullptr);
        // With menu and holder at the origin, the item's position is also its place in the scene,
        // so tests can touch (100, 100) directly.
        menu->setPosition(Point(0, 0));
        // An extra parent between screen and menu, which tests hide, move or scale to see whether
        // the menu heeds its ancestors.
        holder = Node::create();
        holder->addChild(menu);
        screen->addChild(holder);
    }

    Screen* screen = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    Node* holder = nullptr;
};

struct PressCase {
    const char* what;
    Point down;
    std::vector<Point> path;  // moves, the last one is where the finger lifts
    int presses;
};

class MenuPressTest : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MenuPressTest, ActivatesTheItemUnderTheFingerWhenItLifts)
{
    const PressCase& c = GetParam();
    began(1, c.down);
    for (const Point& p : c.path) moved(1, p);
    // An empty path means the finger lifts where it went down.
    ended(1, c.path.empty() ? c.down : c.path.back());
    EXPECT_EQ(screen->presses, c.presses) << c.what;
    EXPECT_FALSE(item->isSelected()) << c.what;
    EXPECT_FALSE(menu->isTracking()) << c.what;
}

// The borders belong to the item, so (80, 90) hits, while (150, 100) lies past its right edge at
// 120. Leaving and coming back to (110, 105) still counts as a press; one that began outside at
// (150, 150) does not, even though it ends over the item.
INSTANTIATE_TEST_SUITE_P(Cases, MenuPressTest,
                         ::testing::Values(PressCase{"tap inside", Point(100, 100), {}, 1},
                                           PressCase{"edge of the item", Point(80, 90), {}, 1},
                                           PressCase{"press inside, release outside", Point(100, 100),
                                                     {Point(150, 100)}, 0},
                                           PressCase{"out and back in", Point(100, 100),
                                                     {Point(150, 100), Point(110, 105)}, 1},
                                           PressCase{"press outside", Point(150, 150), {Point(100, 100)}, 0}));

TEST_F(MenuTest, SelectedLookWhilePressedAndCallbackGetsTheItemWithTheTargetHeld)
{
    began(1, Point(100, 100));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Taken before the lift: the count seen inside the callback has to be higher, which shows that
    // the target is held while it is called.
    unsigned before = screen->getReferenceCount();
    ended(1, Point(100, 100));
    EXPECT_EQ(screen->lastSender, item);
    EXPECT_GT(screen->referencesDuringCall, before);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

struct ClaimCase {
    const char* what;
    int setup;  // 0 nothing, 1 ancestor hidden, 2 item hidden, 3 item disabled, 4 menu disabled
    bool claimed;
};

class MenuClaimTest : public MenuTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(MenuClaimTest, ClaimsOnlyWhenShownAndEnabled)
{
    const ClaimCase& c = GetParam();
    RefPtr<TouchWitness> witness(new TouchWitness());
    // The object starts with one reference and RefPtr adds its own; dropping the first leaves the
    // RefPtr as sole owner.
    witness->release();
    // The witness swallows at -100, so it sees the touch just when the menu, which goes first,
    // turns it down. That is why seen and presses are expected to be opposites.
    touches()->addTargetedDelegate(witness.get(), -100, true);
    switch (c.setup) {
    case 1: holder->setVisible(false); break;
    case 2: item->setVisible(false); break;
    case 3: item->setEnabled(false); break;
    case 4: menu->setEnabled(false); break;
    default: break;
    }
    began(1, Point(100, 100));
    ended(1, Point(100, 100));
    EXPECT_EQ(witness->seen, c.claimed ? 0 : 1) << c.what;
    EXPECT_EQ(screen->presses, c.claimed ? 1 : 0) << c.what;
    touches()->removeDelegate(witness.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuClaimTest,
                         ::testing::Values(ClaimCase{"shown: claimed ahead of the -100 popups", 0, true},
                                           ClaimCase{"invisible ancestor", 1, false},
                                           ClaimCase{"invisible item", 2, false},
                                           ClaimCase{"disabled item", 3, false},
                                           ClaimCase{"disabled menu", 4, false}));

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage)
{
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, CancelDeselectsWithoutActivating)
{
    began(1, Point(100, 100));
    cancelled(1, Point(100, 100));
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(screen->presses, 0);
    began(2, Point(100, 100));  // the menu takes new touches again
    ended(2, Point(100, 100));
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(MenuTest, HitTestGoesThroughTheWholeParentChain)
{
    holder->setPosition(Point(200, 0));
    holder->setScale(2);
    // The item's centre is now at (400, 200) and it is 80x40.
    began(1, Point(100, 100));
    ended(1, Point(100, 100));
    EXPECT_EQ(screen->presses, 0);
    // Doubled and moved, the item covers x 360..440 and y 180..220. This point is 35 right of the
    // centre, so it hits only if the scale applies to the size too: unscaled, the item would end
    // at 420.
    began(1, Point(435, 215));
    ended(1, Point(435, 215));
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu)
{
    screen->removeMenuOnPress = true;
    int functionCalls = 0;
    // The item keeps its target as well, so one press must make both calls although the target
    // removes the menu that holds the item.
    item->setCallback([&](Ref* sender) { ++functionCalls; });
    began(1, Point(100, 100));
    ended(1, Point(100, 100));
    EXPECT_EQ(screen->presses, 1);
    EXPECT_EQ(functionCalls, 1);
    step();
    // The menu has left the scene, so the same tap must leave the count at 1.
    began(1, Point(100, 100));
    ended(1, Point(100, 100));
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(MenuTest, TopmostItemWinsWhereItemsOverlap)
{
    int which = 0;
    auto* top = MenuItemSprite::create(Sprite::createWithTexture(solidTexture(40, 20)), nullptr, nullptr,
                                       [&](Ref*) { which = 2; });
    top->setPosition(Point(110, 100));
    menu->addChild(top, 5);
    item->setCallback([&](Ref*) { which = 1; });
    // Clears the Screen target, leaving just the lambda to report a hit on the lower item. The two
    // items overlap in x 90..120, and the touch at 115 lies in that strip.
    item->setTarget(nullptr, nullptr);
    began(1, Point(115, 100));
    ended(1, Point(115, 100));
    EXPECT_EQ(which, 2);
}

TEST_F(MenuTest, ImageItemFromMissingFilesStillWorks)
{
    allowMissingFiles();
    int calls = 0;
    auto* image = MenuItemImage::create("no/such/normal.png", "no/such/selected.png", [&](Ref*) { ++calls; });
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->getNormalImage(), nullptr);
    image->setPosition(Point(300, 300));
    menu->addChild(image);
    Size s = image->getContentSize();
    // The size is whatever the item got without its files, so the point is derived from it: a
    // quarter of the width right of the centre is still inside.
    began(1, Point(300 + s.width / 4, 300));
    ended(1, Point(300 + s.width / 4, 300));
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

// Rule: a press activates only what is still pressable when the finger lifts.
TEST_F(MenuTest, PressActivatesNothingOnceTheMenuOrItemIsDisabledOrAFadeStarts)
{
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> between;
    };
    const Case cases[] = {
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }},
        {"item disabled", [](MenuTest& t) { t.item->setEnabled(false); }},
        {"fade started", [](MenuTest& t) {
             // This case comes last because it replaces the running scene, into which the other
             // two send their presses.
             Director::getInstance()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
             for (int i = 0; i < 2; ++i) Director::getInstance()->stepFrame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->presses = 0;
        began(1, Point(100, 100));
        c.between(*this);
        ended(1, Point(100, 100));
        EXPECT_EQ(screen->presses, 0);
        EXPECT_FALSE(item->isSelected());
        // Undoes the change so that the next case starts with menu and item enabled.
        menu->setEnabled(true);
        item->setEnabled(true);
    }
}

} // namespace

namespace {

// Menus fade and tint their items: the item hands colour and opacity to every image it shows.
TEST_F(MenuTest, SpriteItemPassesColourAndOpacityToItsImages)
{
    item->setColor(Color3B(10, 20, 30));
    // A duration of 0 takes the opacity straight to 90. All three images are checked, including
    // those hidden while the normal one shows.
    item->runAction(FadeTo::create(0, 90));
    step(2);
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        EXPECT_EQ(image->getColor(), Color3B(10, 20, 30));
        EXPECT_EQ(image->getOpacity(), 90);
    }
}

} // namespace
