/*
 * Starts a battle through BattleFirstScene on an offscreen renderer, plays 900 frames and checks
 * the result twice. The first checks read the live objects: scene, field, hero, monsters and HUD.
 * The later ones read the picture the same renderer holds, as a saved file and as sampled colour
 * facts.
 */
#include "BattleFixture.h"
#include "PictureFacts.h"
#include "Screenshots.h"

#include "BattleFirstScene.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/SceneGameVorlak.h"
#include "battle/hud/VorlakUIManager.h"
#include "core/Entity.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/director/Director.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/LayerColor.h"

#include <filesystem>

using namespace engine;

namespace {

class BattleScreenshotTest : public BattleFixture {};

TEST_F(BattleScreenshotTest, StartUpShowsABattleInProgress)
{
    constexpr int kW = 1136, kH = 640;
    // The renderer has to be in place before the scene runs, since the screenshot and the colour
    // facts are both taken from it.
    OffscreenRenderer* renderer = useOffscreenRenderer(kW, kH);
    ASSERT_NE(renderer, nullptr);
    Director* director = Director::getInstance();
    // 900 frames are 15 s at 60 frames a second, and the battle begins on its own, from the first
    // scene's scheduler.
    director->runWithScene(BattleFirstScene::scene());
    // The intro and READY take about 8 s; the first monsters come some seconds into play.
    stepFrames(900);

    auto* battle = dynamic_cast<SceneGameVorlak*>(director->getRunningScene());
    ASSERT_NE(battle, nullptr);
    LayerGameVorlakField* field = battle->getFieldLayer();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getParent(), battle);
    // BattleFirstScene calls the loading callback itself, so the field is built at once and no
    // loading screen is left.
    EXPECT_EQ(battle->getLoader(), nullptr);
    EXPECT_EQ(GameVorlakSystem::director->getState(), GAME_STATE_PLAYING);
    ASSERT_NE(field->peekPlayer(), nullptr);
    EXPECT_TRUE(field->peekPlayer()->getAlive());
    VorlakObjectManager* objects = GameVorlakSystem::entityManager;
    // The two counts are added, so one entity of either family is enough.
    EXPECT_GT(objects->getEntitiesCnt(FAMILY_ID(4)) + objects->getEntitiesCnt(FAMILY_ID(5)), 0);
    EXPECT_FLOAT_EQ(GameVorlakSystem::vorlakUi->getLayerUI()->getPositionY(), 0.0f);

    const std::string file = artifactPath("battle_in_progress.png");
    ASSERT_TRUE(renderer->saveScreenshot(file));
    // A file of a few bytes would mean that no real picture was written, even though saving
    // reported success.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // Coarse facts of the picture: a lit, many-coloured field and no missing-file magenta.
    const PictureFacts f = PictureFacts::of(*renderer, kW, kH);
    EXPECT_GT(f.lit, f.samples / 2);
    EXPECT_EQ(f.magenta, 0);
    EXPECT_GT(f.colours, 30u);
}

} // namespace
