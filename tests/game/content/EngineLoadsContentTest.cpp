// Every stand-in file loads through the loader the game itself uses.

#include "EngineFixture.h"
#include "StandInManifest.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/Animation.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "skeleton/SkeletonNode.h"

#include <SDL.h>

#include <filesystem>

using namespace engine;

namespace {

// Fixture for loading manifest entries through the engine. A test loads what it needs and calls
// expectNoMisses last, because the list of missed files only says something once the lookups have
// happened.
class EngineLoadsContentTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can
        // walk the manifest without checking it again.
        ASSERT_TRUE(StandInManifest::get().loaded());
    }
    // Any lookup that missed during the test is a stand-in the manifest forgot.
    void expectNoMisses()
    {
        for (const std::string& miss : FileUtils::getInstance()->getMissedFiles()) ADD_FAILURE() << "missing: " << miss;
    }
};

TEST_F(EngineLoadsContentTest, SheetsAndAnimationListsResolveEveryFrame)
{
    const auto& manifest = StandInManifest::get();
    // Sheets are loaded before the animation lists, because the lists refer to frames by the names
    // the sheets bring into the cache.
    for (const Json::Value* sheet : manifest.ofKind("sheet")) {
        SCOPED_TRACE((*sheet)["path"].asString());
        EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile((*sheet)["path"].asString()));
    }
    for (const Json::Value* list : manifest.ofKind("animations")) {
        const std::string path = (*list)["path"].asString();
        SCOPED_TRACE(path);
        // This one is an ASSERT because the name lookups below depend on the list being in the
        // cache.
        ASSERT_TRUE(AnimationCache::getInstance()->addAnimationsWithFile(path));
        for (const Json::Value& anim : (*list)["animations"]) {
            Animation* a = AnimationCache::getInstance()->animationByName(anim["name"].asString());
            ASSERT_NE(a, nullptr) << anim["name"].asString();
            // Comparing the count with the manifest catches an animation that loads but has lost
            // or gained frames.
            EXPECT_EQ(a->getFrameCount(), anim["frames"].size()) << anim["name"].asString();
        }
    }
    expectNoMisses();
}

TEST_F(EngineLoadsContentTest, FontsParticlesAndSkeletonsLoad)
{
    const auto& manifest = StandInManifest::get();
    for (const Json::Value* font : manifest.ofKind("font")) {
        SCOPED_TRACE((*font)["path"].asString());
        LabelBMFont* label = LabelBMFont::create("0123456789", (*font)["path"].asString());
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->getConfiguration(), nullptr);
        // A positive width shows that the digits produced a layout, which a non-null label alone
        // would not prove.
        EXPECT_GT(label->getContentSize().width, 0);
    }
    for (const Json::Value* particle : manifest.ofKind("particle")) {
        SCOPED_TRACE((*particle)["path"].asString());
        EXPECT_NE(ParticleSystem::create((*particle)["path"].asString()), nullptr);
    }
    // Rigs are stored once at the root and named by each skeleton entry, so several skeletons can
    // share one list of animations, slots and skins.
    const Json::Value& rigs = manifest.root()["rigs"];
    for (const Json::Value* skel : manifest.ofKind("skeleton")) {
        const std::string json = (*skel)["path"].asString();
        const Json::Value& rig = rigs[(*skel)["rig"].asString()];
        const std::string folder = std::filesystem::path(json).parent_path().string();
        for (const Json::Value& atlas : (*skel)["atlases"]) {
            // Atlas names carry no folder or suffix, so they are completed from the skeleton's own
            // folder: "skel/slime_01.json" with the atlas "slime_03" gives "skel/slime_03.atlas".
            // One skeleton is loaded once per atlas, and each pairing must work.
            const std::string atlasPath = folder + "/" + atlas.asString() + ".atlas";
            SCOPED_TRACE(json + " + " + atlasPath);
            skeleton::SkeletonNode* node = skeleton::SkeletonNode::createWithFile(json, atlasPath, 1.0f);
            ASSERT_NE(node, nullptr);
            for (const Json::Value& name : rig["animations"]) EXPECT_TRUE(node->setAnimation(name.asString(), true));
            for (const Json::Value& slot : rig["bodySlots"]) EXPECT_NE(node->findSlot(slot.asString()), nullptr);
            for (const Json::Value& slot : rig["weaponSlots"]) EXPECT_NE(node->findSlot(slot.asString()), nullptr);
            for (const Json::Value& skin : rig["skins"]) EXPECT_TRUE(node->setSkin(skin.asString()));
        }
    }
    expectNoMisses();
}

TEST_F(EngineLoadsContentTest, SoundsDecodeOnTheMixer)
{
    // The last argument 0 keeps a driver already chosen in the environment. The variable has to be
    // set before the mixer opens, since SDL reads it when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // decoding needs a mixer, not speakers
    std::string error;
    auto mixer = MixerAudioBackend::open(&error);
    ASSERT_NE(mixer, nullptr) << error;
    for (const Json::Value* sound : StandInManifest::get().ofKind("sound")) {
        // The mixer is handed a resolved path, and resolving through FileUtils also lets
        // expectNoMisses see a sound that could not be found.
        const std::string path = FileUtils::getInstance()->fullPathForFilename((*sound)["path"].asString());
        SCOPED_TRACE(path);
        EXPECT_TRUE(mixer->preloadEffect(path));
    }
    expectNoMisses();
}

TEST_F(EngineLoadsContentTest, SampleCompositionScreenshot)
{
    auto owned = OffscreenRenderer::create(1136, 640);
    // The plain pointer is taken before the move: afterwards owned is empty and the Director holds
    // the renderer, yet the test still needs it for the screenshot and the pixel reads.
    OffscreenRenderer* renderer = owned.get();
    Director::getInstance()->setRenderer(std::move(owned));

    Scene* scene = Scene::create();
    Sprite* map = Sprite::create("map_1.png");
    map->setAnchorPoint(Point(0, 0));
    // Only the width is stretched to the 1136 px screen; the height keeps the picture's own scale,
    // so the ground band stays where it was drawn.
    map->setScaleX(1136.0f / map->getContentSize().width);
    scene->addChild(map, 0);
    skeleton::SkeletonNode* hero = skeleton::SkeletonNode::createWithFile("skel/zin_01.json", "skel/zin_01.atlas", 1.0f);
    ASSERT_NE(hero, nullptr);
    hero->setPosition(300, 160);
    hero->setAnimation("run", true);
    scene->addChild(hero, 1);
    // The skeleton of slime_01 is drawn with the atlas of slime_03 on purpose, to show a variant
    // that shares its bones and differs only in its picture.
    skeleton::SkeletonNode* monster =
        skeleton::SkeletonNode::createWithFile("skel/slime_01.json", "skel/slime_03.atlas", 1.0f);
    ASSERT_NE(monster, nullptr);
    monster->setPosition(700, 160);
    monster->setAnimation("run", true);
    scene->addChild(monster, 1);
    Sprite* button = Sprite::create("bt_pause_default.png");
    button->setPosition(1080, 580);
    scene->addChild(button, 2);
    LabelBMFont* number = LabelBMFont::create("12345", "font/number_a.fnt");
    number->setPosition(568, 560);
    scene->addChild(number, 2);

    Director::getInstance()->runWithScene(scene);
    // Frames must be stepped before the screenshot and the pixel reads, which look at what has
    // been rendered.
    stepFrames(10);

    std::filesystem::create_directories(VORLAK_TEST_ARTIFACT_DIR);
    EXPECT_TRUE(renderer->saveScreenshot(std::string(VORLAK_TEST_ARTIFACT_DIR) + "/sample-composition.png"));

    // Not blank: the sky differs from the ground, and the label's pixels differ from the sky behind it.
    Color4B sky, ground, label;
    // readPixel counts rows from the top while the scene counts from the bottom. On a 640 px
    // screen row 200 is height 440, in the sky, and row 600 is height 40, in the ground.
    ASSERT_TRUE(renderer->readPixel(900, 200, sky));
    ASSERT_TRUE(renderer->readPixel(900, 600, ground));
    EXPECT_NE(sky, ground);
    int differing = 0;
    const Rect box = number->boundingBox();
    // Samples every second column along the label's middle row, turned into a row from the top: a
    // middle at height 560 is read at row 80. Gaps between digits show the sky, so only more than
    // five differing samples are asked for, not all of them.
    for (int x = int(box.getMinX()); x < int(box.getMaxX()); x += 2) {
        ASSERT_TRUE(renderer->readPixel(x, int(640 - box.getMidY()), label));
        if (!(label == sky)) ++differing;
    }
    EXPECT_GT(differing, 5);
    expectNoMisses();
}

} // namespace
