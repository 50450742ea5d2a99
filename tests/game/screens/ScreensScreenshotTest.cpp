/*
 * Draws the stage select screen and the layers opened over it into an offscreen renderer, saves a
 * picture of each state and checks coarse facts about its pixels. Each test asks for the renderer
 * first, builds the screen, lets time pass so that movements can play out, then saves and
 * measures. The pictures are not compared with stored ones, so small layout changes pass.
 */
#include "ScreensFixture.h"
#include "PictureFacts.h"
#include "Screenshots.h"

#include "core/CharacterData.h"
#include "menus/LayerBuyCharacter.h"
#include "menus/LayerShop.h"
#include "menus/LayerStageSelect.h"
#include "menus/LayerStageSelectSS.h"

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class ScreensScreenshotTest : public ScreensFixture {};

} // namespace

// The stage map with its path, the hero purchase over it and the tutorial overlay, drawn offscreen:
// nothing missing, and each picture shows more than a blank screen.
TEST_F(ScreensScreenshotTest, StageMapPurchaseAndTutorial)
{
    constexpr int kW = 1136, kH = 640;
    OffscreenRenderer* renderer = useOffscreenRenderer(kW, kH);
    ASSERT_NE(renderer, nullptr);

    // With last stage 5 the cleared path has six points, so the two read below exist.
    profile().last_stage = 5;
    profile().character_opened[2] = false;
    auto* screen = LayerStageSelect::create();
    putOnStage(screen);
    screen->goStageSelect();
    stepSeconds(0.8f);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("stage_map.png")));
    const PictureFacts map = PictureFacts::of(*renderer, kW, kH);
    EXPECT_EQ(map.magenta, 0);
    EXPECT_GT(map.colours, 20u);
    // More than a third of the sampled points must be lit, which a mostly dark picture with a few
    // icons would fail.
    EXPECT_GT(map.lit, map.samples / 3);
    // The cleared path's colour lies between the first two icons.
    const Point a = screen->getStageMap()->getClearedPath()[0], b = screen->getStageMap()->getClearedPath()[1];
    const Point mid((a.x + b.x) / 2, (a.y + b.y) / 2);
    Color4B c;
    // Scene y grows upwards while picture rows count from the top, hence the flip: y 0 is row 639
    // and y 639 is row 0. Using x unchanged relies on one scene unit being one pixel.
    ASSERT_TRUE(renderer->readPixel(static_cast<int>(mid.x), kH - 1 - static_cast<int>(mid.y), c));
    EXPECT_EQ(c.b, 255) << "cleared path colour (77, 213, 255)";

    auto* buy = LayerBuyCharacter::create();
    buy->loadCharacter(2);
    screen->addChild(buy, 255);
    stepSeconds(0.8f);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("hero_purchase.png")));
    const PictureFacts purchase = PictureFacts::of(*renderer, kW, kH);
    EXPECT_EQ(purchase.magenta, 0);
    EXPECT_GT(purchase.colours, 20u);
    // Leaves the purchase before the tutorial starts, so that it does not cover the third picture.
    buy->answer(LayerBuyCharacter::ANSWER_EXIT);
    stepSeconds(0.5f);

    // tutorialProcess() returns false unless the profile asks for the tutorial through this entry.
    profile().tutorials[LayerStageSelect::kTutorialState] = 1;
    ASSERT_TRUE(screen->tutorialProcess());
    stepSeconds(3);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("tutorial_overlay.png")));
    const PictureFacts tutorial = PictureFacts::of(*renderer, kW, kH);
    EXPECT_EQ(tutorial.magenta, 0);
    EXPECT_GT(tutorial.colours, 20u);
}

// The item shop with its buy question open.
TEST_F(ScreensScreenshotTest, ItemShopAndItsQuestion)
{
    constexpr int kW = 1136, kH = 640;
    OffscreenRenderer* renderer = useOffscreenRenderer(kW, kH);
    ASSERT_NE(renderer, nullptr);

    auto* screen = LayerStageSelect::create();
    putOnStage(screen);
    RefPtr<LayerShop> shop(LayerShop::create());
    // The shop is added straight to the select screen here, without going through an item icon.
    screen->addChild(shop.get(), 6);
    stepFrames(2);
    // The tap opens the buy question, and the wait after it gives the popup time to show before
    // the picture is taken.
    tap(worldOf(shop->getBuyItem()));
    stepSeconds(0.3f);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("item_shop_question.png")));
    const PictureFacts f = PictureFacts::of(*renderer, kW, kH);
    EXPECT_EQ(f.magenta, 0);
    EXPECT_GT(f.colours, 20u);
}
