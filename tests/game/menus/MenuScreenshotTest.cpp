/*
 * Draws the main menu, then the lobby reached by tapping its button, into one offscreen renderer,
 * and judges each picture by counts taken from it instead of comparing it with a stored image.
 */
#include "MenuFixture.h"
#include "PictureFacts.h"
#include "Screenshots.h"

#include "core/CharacterData.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMenuBackground.h"
#include "menus/SceneMainMenu.h"

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"

using namespace engine;

namespace {

class MenuScreenshotTest : public MenuFixture {};

} // namespace

// The main menu and the lobby drawn offscreen: lit, colourful, nothing missing.
TEST_F(MenuScreenshotTest, MainMenuAndLobby)
{
    constexpr int kW = 1136, kH = 640;
    OffscreenRenderer* renderer = useOffscreenRenderer(kW, kH);
    ASSERT_NE(renderer, nullptr);
    profile().openTutorial = true;
    showScene(SceneMainMenu::create());
    // This makes 210 frames with pending images settled before each one; the plain stepFrames
    // calls below do not wait for images.
    stepSeconds(3.5f);
    auto* scene = dynamic_cast<SceneMainMenu*>(runningScene());
    ASSERT_NE(scene, nullptr);
    LayerMenuBackground* menu = scene->getMenu();
    ASSERT_NE(menu, nullptr);
    stepFrames(2);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("main_menu.png")));
    PictureFacts f = PictureFacts::of(*renderer, kW, kH);
    // The bound is strict: of 1000 samples, 501 lit ones pass and 500 fail.
    EXPECT_GT(f.lit, f.samples / 2);
    EXPECT_EQ(f.magenta, 0);
    EXPECT_GT(f.colours, 30u);

    tapButton(*menu, LayerMenuBackground::BTN_READY);
    stepFrames(3);
    ASSERT_NE(menu->getLobby(), nullptr);
    ASSERT_TRUE(renderer->saveScreenshot(artifactPath("lobby.png")));
    const PictureFacts lobby = PictureFacts::of(*renderer, kW, kH);
    EXPECT_EQ(lobby.magenta, 0);
    EXPECT_GT(lobby.colours, 30u);
    EXPECT_GT(lobby.lit, lobby.samples / 2);
}
