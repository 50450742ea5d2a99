/*
 * Drives LayerPopup with simulated taps and checks which answer it gives, how often, and what it
 * keeps from the layers around it. Most tests open a popup through the fixture's open(), whose
 * callback appends each answer to a vector, then press items found by tag and read that vector.
 * The last test opens its popup through LayerShop instead, so it looks for it among the shop's
 * children and judges the answer by the shop's menu and the gold.
 */
#include "ScreensFixture.h"

#include "core/CharacterData.h"
#include "menus/LayerPopup.h"
#include "menus/LayerShop.h"

#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <tuple>
#include <vector>

using namespace engine;

namespace {

class PopupTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        opener = LayerColor::create();
        putOnStage(opener);
    }
    LayerPopup* open(int type, int first = 1, int second = 0)
    {
        // The callback captures the fixture and writes to its answers, so a popup must not answer
        // after the fixture is gone.
        LayerPopup* popup = LayerPopup::attachPopup(
            type, nullptr, opener, [this](int r, int a, int b) { answers.emplace_back(r, a, b); }, first, second,
            opener);
        stepSeconds(0.2f);
        return popup;
    }
    Node* item(LayerPopup* popup, int tag) { return popup->getMenu()->getChildByTag(tag); }

    LayerColor* opener = nullptr;
    std::vector<std::tuple<int, int, int>> answers;
};

} // namespace

// Each button answers with its result and the two values, once, and the popup goes away.
TEST_F(PopupTest, EachButtonAnswersOnce)
{
    struct Case {
        int type;
        int item;
        int result;
    };
    for (const Case& c : {Case{LayerPopup::TYPE_YESNO, LayerPopup::ITEM_YES, LayerPopup::RESULT_YES},
                          Case{LayerPopup::TYPE_YESNO, LayerPopup::ITEM_NO, LayerPopup::RESULT_NO},
                          Case{LayerPopup::TYPE_OK, LayerPopup::ITEM_OK, LayerPopup::RESULT_YES}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        // The vector is shared by the three cases; without this the size check below would also
        // count the answers of earlier ones.
        answers.clear();
        // The reference keeps the popup alive after its answer takes it off the opener, since its
        // state is read afterwards. 7 and 9 differ from the defaults 1 and 0, so lost or swapped
        // values would show.
        RefPtr<LayerPopup> popup(open(c.type, 7, 9));
        ASSERT_EQ(popup->getParent(), opener);
        EXPECT_EQ(popup->getZOrder(), 255);
        EXPECT_EQ(popup->getMenu()->getChildren().size(), c.type == LayerPopup::TYPE_YESNO ? 2u : 1u);
        Node* pressed = item(popup.get(), c.item);
        ASSERT_NE(pressed, nullptr);
        // Taken while the item is still on stage, because the first tap removes the popup; the
        // second tap then hits the same spot.
        const Point at = worldOf(pressed);
        tap(at);
        tap(at);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], std::make_tuple(c.result, 7, 9));
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_TRUE(popup->isAnswered());
    }
}

// Yes and no pressed in one go (two fingers): only the first answer counts.
TEST_F(PopupTest, SecondPressDoesNotAnswerAgain)
{
    RefPtr<LayerPopup> popup(open(LayerPopup::TYPE_YESNO));
    // Both items are held because the first activation may take the popup and its menu apart while
    // they are still to be pressed.
    RefPtr<MenuItem> yes(dynamic_cast<MenuItem*>(item(popup.get(), LayerPopup::ITEM_YES)));
    RefPtr<MenuItem> no(dynamic_cast<MenuItem*>(item(popup.get(), LayerPopup::ITEM_NO)));
    // Calling activate() skips touch handling, so the later presses reach their items even though
    // the popup has already answered.
    yes->activate();
    no->activate();
    yes->activate();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::get<0>(answers[0]), LayerPopup::RESULT_YES);
}

// The dimmed screen is modal: a touch beside the buttons reaches nothing below it.
TEST_F(PopupTest, TouchesBesideTheButtonsStayOnThePopup)
{
    struct Below : Layer {
        ENGINE_CREATE_FUNC(Below)
        bool onTouchBegan(Touch*) override
        {
            ++touches;
            return true;
        }
        int touches = 0;
    };
    Below* below = Below::create();
    putOnStage(below, -1);
    below->setTouchMode(Layer::TouchMode::OneByOne);
    below->setTouchPriority(0);
    below->setTouchEnabled(true);
    // Proves that the layer below does receive touches at this point; otherwise the unchanged
    // count under the popup would mean nothing.
    tap(Point(20, 20));
    ASSERT_EQ(below->touches, 1);
    LayerPopup* popup = open(LayerPopup::TYPE_OK);
    tap(Point(20, 20));
    EXPECT_EQ(below->touches, 1);
    EXPECT_TRUE(answers.empty());
    tap(worldOf(item(popup, LayerPopup::ITEM_OK)));
    tap(Point(20, 20));
    EXPECT_EQ(below->touches, 2) << "gone with its answer";
}

// The item shop's buy asks first with its menu off; either answer gives the menu back and buys
// nothing.
TEST_F(PopupTest, ShopBuyAsksAndBuysNothing)
{
    const int gold = profile().gold = 4321;
    RefPtr<LayerShop> shop(LayerShop::create());  // as the stage select keeps it
    putOnStage(shop.get());
    tap(worldOf(shop->getBuyItem()));
    stepSeconds(0.2f);
    LayerPopup* popup = nullptr;
    for (Node* c : shop->getChildren())
        if (auto* p = dynamic_cast<LayerPopup*>(c)) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shop->getMenu()->isEnabled());
    // The same tap closes the shop at the end of the test, so here it is the open question that
    // stops it.
    tap(worldOf(shop->getExitItem()));
    EXPECT_EQ(shop->getParent(), static_cast<Node*>(stage())) << "the shop's exit is off while the question is open";
    tap(worldOf(popup->getMenu()->getChildByTag(LayerPopup::ITEM_YES)));
    EXPECT_TRUE(shop->getMenu()->isEnabled());
    EXPECT_EQ(profile().gold, gold);
    tap(worldOf(shop->getExitItem()));
    EXPECT_EQ(shop->getParent(), nullptr);
}
