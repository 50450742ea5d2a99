#include "MenuFixture.h"

#include "core/CharacterData.h"
#include "menus/LayerLobby.h"
#include "menus/LayerMenuBackground.h"
#include "menus/SceneMainMenu.h"

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"

#include <filesystem>
#include <set>

using namespace engine;

namespace {

struct PictureFacts {
    int lit = 0;
    int magenta = 0;
    size_t colours = 0;
    int samples = 0;
};

PictureFacts look(OffscreenRenderer& r, int w, int h)
{
    PictureFacts f;
    std::set<uint32_t> colours;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            Color4B c;
            if (!r.readPixel(x, y, c)) continue;
            ++f.samples;
            if (c.r + c.g + c.b > 60) ++f.lit;
            if (c.r > 240 && c.g < 16 && c.b > 240) ++f.magenta;
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    f.colours = colours.size();
    return f;
}

class MenuScreenshotTest : public MenuFixture {};

} // namespace

// The main menu and the lobby drawn offscreen: lit, colourful, nothing missing.
TEST_F(MenuScreenshotTest, MainMenuAndLobby)
{
    constexpr int kW = 1136, kH = 640;
    auto owned = OffscreenRenderer::create(kW, kH);
    ASSERT_NE(owned, nullptr);
    OffscreenRenderer* renderer = owned.get();
    Director::getInstance()->setRenderer(std::move(owned));
    profile().openTutorial = true;
    showScene(SceneMainMenu::create());
    stepSeconds(3.5f);
    auto* scene = dynamic_cast<SceneMainMenu*>(runningScene());
    ASSERT_NE(scene, nullptr);
    LayerMenuBackground* menu = scene->getMenu();
    ASSERT_NE(menu, nullptr);
    stepFrames(2);
    const std::filesystem::path dir(VORLAK_TEST_ARTIFACT_DIR);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(renderer->saveScreenshot((dir / "main_menu.png").string()));
    PictureFacts f = look(*renderer, kW, kH);
    EXPECT_GT(f.lit, f.samples / 2);
    EXPECT_EQ(f.magenta, 0);
    EXPECT_GT(f.colours, 30u);

    tapButton(*menu, LayerMenuBackground::BTN_READY);
    stepFrames(3);
    ASSERT_NE(menu->getLobby(), nullptr);
    ASSERT_TRUE(renderer->saveScreenshot((dir / "lobby.png").string()));
    const PictureFacts lobby = look(*renderer, kW, kH);
    EXPECT_EQ(lobby.magenta, 0);
    EXPECT_GT(lobby.colours, 30u);
    EXPECT_GT(lobby.lit, lobby.samples / 2);
}
