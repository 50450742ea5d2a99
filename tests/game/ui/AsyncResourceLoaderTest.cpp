/*
 * Checks when a loading screen reports back to the layer that started it, and what it shows
 * meanwhile. Owner plays that layer: it queues images, starts the loader as its child, and counts
 * the callbacks that arrive. Image completion and game time are moved separately, by deliverImages
 * and stepFrames, so a test can finish either one first. The later tests swap in an offscreen
 * renderer and read pixels and child nodes to check the picture.
 */
#include "EngineFixture.h"

#include "app/AsyncLoaderDelegate.h"
#include "app/AsyncResourceLoader.h"
#include "core/CharacterData.h"
#include "engine/text/Utf8.h"

#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "skeleton/SkeletonNode.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Raised by Owner's constructor and lowered by its destructor, so zero at the end of a test means
// that no owner leaked.
int gLiveOwners = 0;

/// A screen that shows the loading screen, as the title layer does: the loader is its child and
/// is removed with clean-up in the callback.
class Owner : public Layer, public AsyncLoaderDelegate {
public:
    // The result is autoreleased, so it lives on only if a parent or a RefPtr takes it before the
    // pool is next drained.
    static Owner* create()
    {
        auto* o = new Owner();
        o->init();
        o->autorelease();
        return o;
    }
    ~Owner() override { --gLiveOwners; }
    // The loader is removed while it is still making this call. Clearing the pointer afterwards
    // keeps a later call from touching a loader that may be gone.
    void asyncResourceCallback(Ref* object) override
    {
        ++calls;
        callFrame = Director::getInstance()->getTotalFrames();
        if (loader) loader->removeFromParentAndCleanup(true);
        loader = nullptr;
        initAsyncLayer(nullptr);
    }
    void initAsyncLayer(Ref*) override { ++inits; }

    // Images are queued and the loader is attached before it starts. The returned pointer is
    // borrowed: the callback removes the child, so a test that reads the loader later must hold
    // its own reference.
    AsyncResourceLoader* start(const std::vector<std::string>& images, AsyncResourceLoader::LOADING_MODE look,
                               bool show)
    {
        loader = AsyncResourceLoader::create();
        for (const auto& i : images) loader->addLoadImage(i);
        addChild(loader);
        loader->start(look, this, callfuncO_selector(Owner::asyncResourceCallback), nullptr, show, false);
        return loader;
    }

    int calls = 0, inits = 0;
    unsigned callFrame = 0;
    AsyncResourceLoader* loader = nullptr;  // a child until the callback

private:
    Owner() { ++gLiveOwners; }
};

class AsyncResourceLoaderTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        gLiveOwners = 0;
    }
    void TearDown() override
    {
        // The language set by a test lives in this shared object, so it is purged to keep it out
        // of the next test.
        CharacterData::purgeSharedCharacterData();
        EngineFixture::TearDown();
    }
    /// Waits (bounded) until every image request has completed, without moving game time.
    static void deliverImages()
    {
        auto* cache = TextureCache::getInstance();
        // At most 5000 rounds of a millisecond's sleep, so a stuck request fails the check below
        // instead of hanging the run. Results are handed over on this thread and no frame is
        // stepped. The fatal assertion leaves only this helper, and the calling test carries on.
        for (int i = 0; i < 5000 && cache->pendingAsync() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            cache->deliverAsyncResults();
        }
        ASSERT_EQ(cache->pendingAsync(), 0u);
    }
    // Reuses a running scene, so a test may call it repeatedly. The scene holds the owner and the
    // caller only borrows it.
    Owner* onStage()
    {
        if (!Director::getInstance()->getRunningScene()) runEmptyScene();
        Owner* o = Owner::create();
        Director::getInstance()->getRunningScene()->addChild(o);
        return o;
    }
};

TEST_F(AsyncResourceLoaderTest, CallsBackOnceAfterTheImagesAndThreeSeconds)
{
    // One case asks for a file that does not exist. A failed image has to count as finished, or
    // the callback would never come.
    allowMissingFiles();
    struct Case {
        const char* name;
        std::vector<std::string> images;
    };
    const std::vector<Case> cases = {
        {"all images present", {"bonus_bg.png", "bt_yes_default.png", "mainUI/lobby_bg.png"}},
        {"one image missing", {"bonus_bg.png", "no/such/image.png"}},
        {"no images", {}},
        {"the same image twice", {"bt_no_default.png", "bt_no_default.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner* o = onStage();
        AsyncResourceLoader* loader = o->start(c.images, AsyncResourceLoader::MODE_NOW_LOADING, true);
        // The callback takes the loader down, so this reference is what allows it to be read
        // afterwards.
        RefPtr<AsyncResourceLoader> hold(loader);
        deliverImages();
        EXPECT_EQ(o->calls, 0);  // images done, minimum time not yet
        // Each request counts as an event, including a missing file and a repeated name, so the
        // same image twice gives 2. The elapsed minimum time adds one more, making 3, and with no
        // images the count goes from 0 to 1.
        EXPECT_EQ(loader->getEventCount(), int(c.images.size()));
        stepFrames(170);
        EXPECT_EQ(o->calls, 0);
        stepFrames(20);  // past 3 s
        EXPECT_EQ(o->calls, 1);
        EXPECT_EQ(o->inits, 1);
        EXPECT_EQ(loader->getEventCount(), int(c.images.size()) + 1);
        EXPECT_EQ(loader->getParent(), nullptr);  // the owner took it down
        stepFrames(120);
        EXPECT_EQ(o->calls, 1);
        // The owner leaves the scene, the test lets go of the loader, and a frame drains the pool.
        // The live count after the loop depends on all three.
        o->removeFromParentAndCleanup(true);
        hold = nullptr;
        stepFrames(1);
    }
    EXPECT_EQ(gLiveOwners, 0);
}

// 200 frames are 3.33 s, so the time condition is already met when the image is delivered, and one
// more frame is enough for the single call.
TEST_F(AsyncResourceLoaderTest, ImagesStillLoadingHoldTheCallbackPastThreeSeconds)
{
    Owner* o = onStage();
    o->start({"map_1.png"}, AsyncResourceLoader::MODE_SPINNER, false);
    // Game time runs ahead while the worker may still be decoding; the callback waits for both.
    stepFrames(200);
    deliverImages();
    stepFrames(1);
    EXPECT_EQ(o->calls, 1);
    EXPECT_TRUE(TextureCache::getInstance()->textureForKey("map_1.png") != nullptr);
}

TEST_F(AsyncResourceLoaderTest, OwnerGoneBeforeTheCallbackIsNeverCalled)
{
    allowMissingFiles();
    // Removed with clean-up: the loader goes with it.
    {
        Owner* o = onStage();
        // The two references keep the owner and the loader readable after removal, so the call
        // count and the cancelled flag can still be checked.
        RefPtr<Owner> keep(o);
        AsyncResourceLoader* loader = o->start({"bonus_bg.png", "missing.png"}, AsyncResourceLoader::MODE_NOW_LOADING, true);
        RefPtr<AsyncResourceLoader> watch(loader);
        o->removeFromParentAndCleanup(true);
        deliverImages();
        stepFrames(240);
        EXPECT_EQ(o->calls, 0);
        EXPECT_TRUE(loader->isCancelled());
    }
    // Destroyed while its images are still on their way: the completions keep the loader alive
    // and find nobody to call.
    {
        // No reference is kept this time, so the owner is really destroyed within a frame, before
        // its images are delivered. From then on the pointer must not be read, and only the live
        // count can be checked.
        Owner* o = onStage();
        o->start({"tip_bg.png", "missing2.png"}, AsyncResourceLoader::MODE_NOW_LOADING, true);
        o->removeFromParentAndCleanup(false);
        stepFrames(1);
        EXPECT_EQ(gLiveOwners, 0);
        deliverImages();
        stepFrames(240);
    }
    EXPECT_EQ(gLiveOwners, 0);
}

// A second start on a running loader must not lead to a second callback.
TEST_F(AsyncResourceLoaderTest, StartedTwiceCountsOnce)
{
    Owner* o = onStage();
    AsyncResourceLoader* loader = o->start({"dot.png"}, AsyncResourceLoader::MODE_SPINNER, false);
    loader->start(AsyncResourceLoader::MODE_SPINNER, o, callfuncO_selector(Owner::asyncResourceCallback), nullptr,
                  false, false);
    deliverImages();
    stepFrames(200);
    EXPECT_EQ(o->calls, 1);
}

TEST_F(AsyncResourceLoaderTest, TipsFollowTheLanguageAndTheRunnerStaysInItsTable)
{
    auto codePoints = [](const std::string& s) {
        std::vector<uint32_t> cps;
        // The loop has no step of its own: utf8::next moves pos past the character it reads.
        for (size_t pos = 0; pos < s.size();) cps.push_back(utf8::next(s, pos));
        return cps;
    };
    // One set for each language collects the different tips. 400 calls a language are meant to
    // bring up its whole table, whose sizes are checked next.
    std::set<std::string> seen[3];
    for (int i = 0; i < 400; ++i)
        for (int lang = 0; lang < 3; ++lang) seen[lang].insert(AsyncResourceLoader::tipFor(lang));
    EXPECT_EQ(seen[0].size(), 8u);
    EXPECT_EQ(seen[1].size(), 7u);
    EXPECT_EQ(seen[2].size(), 8u);
    for (const std::string& tip : seen[1]) {
        bool han = false, hangul = false;
        for (uint32_t cp : codePoints(tip)) {
            // These limits are the CJK ideograph block and, below, the Hangul syllables. Tips of
            // language 1 need at least one ideograph and no Hangul, and those of language 0 at
            // least one Hangul syllable.
            han = han || (cp >= 0x4E00 && cp <= 0x9FFF);
            hangul = hangul || (cp >= 0xAC00 && cp <= 0xD7A3);
        }
        EXPECT_TRUE(han) << tip;
        EXPECT_FALSE(hangul) << tip;
    }
    for (const std::string& tip : seen[0]) {
        bool hangul = false;
        for (uint32_t cp : codePoints(tip)) hangul = hangul || (cp >= 0xAC00 && cp <= 0xD7A3);
        EXPECT_TRUE(hangul) << tip;
    }
    EXPECT_EQ(AsyncResourceLoader::tipFor(7), "");
    EXPECT_EQ(AsyncResourceLoader::tipFor(-1), "");

    CharacterData::sharedCharacterData()->language = 1;
    AsyncResourceLoader* loader = AsyncResourceLoader::create();
    EXPECT_TRUE(seen[1].count(loader->getTip()));
    // The same loader now answers with an empty tip, so the language is read when the tip is asked
    // for and not fixed at creation.
    CharacterData::sharedCharacterData()->language = 7;
    EXPECT_EQ(loader->getTip(), "");

    EXPECT_STREQ(AsyncResourceLoader::runnerName(0), "slime");
    EXPECT_STREQ(AsyncResourceLoader::runnerName(4), "plant");
    EXPECT_STREQ(AsyncResourceLoader::runnerName(5), "plant");  // the top draw of randGlobal(5)
}

class LoadingScreenShotTest : public AsyncResourceLoaderTest {
protected:
    // The Director takes ownership, so the plain pointer is fetched before the move empties r. It
    // is valid only while the Director keeps this renderer.
    OffscreenRenderer* offscreen()
    {
        auto r = OffscreenRenderer::create(1136, 640);
        OffscreenRenderer* raw = r.get();
        Director::getInstance()->setRenderer(std::move(r));
        return raw;
    }
    static bool black(const Color4B& c) { return c.r < 8 && c.g < 8 && c.b < 8; }
    // Heights are given upwards from the bottom as in the scene, while pixel rows count from the
    // top: 139 becomes row 501.
    Color4B at(OffscreenRenderer* r, int x, int designY)
    {
        Color4B c;
        EXPECT_TRUE(r->readPixel(x, 640 - designY, c));
        return c;
    }
    void save(OffscreenRenderer* r, const char* name)
    {
        std::filesystem::create_directories(VORLAK_TEST_ARTIFACT_DIR);
        EXPECT_TRUE(r->saveScreenshot(std::string(VORLAK_TEST_ARTIFACT_DIR) + "/" + name));
    }
};

TEST_F(LoadingScreenShotTest, NowLoadingLookShowsTitleTipAndRunnerOnBlack)
{
    OffscreenRenderer* r = offscreen();
    Owner* o = onStage();
    AsyncResourceLoader* loader = o->start({"map_1.png"}, AsyncResourceLoader::MODE_NOW_LOADING, true);
    stepFrames(3);
    save(r, "loading_now_loading.png");

    // Title, dots, tip panel, tip text and runner, all at z 0.
    EXPECT_EQ(loader->getChildrenCount(), 5u);
    int sprites = 0, labels = 0, runners = 0;
    for (Node* n : loader->getChildren()) {
        // Labels are tested for first, which keeps them out of the sprite count even where a label
        // is itself a kind of sprite.
        if (dynamic_cast<LabelTTF*>(n)) {
            ++labels;
            EXPECT_EQ(n->getColor(), Color3B(89, 60, 60));
        } else if (dynamic_cast<Sprite*>(n)) {
            ++sprites;
        } else if (dynamic_cast<skeleton::SkeletonNode*>(n)) {
            ++runners;
            EXPECT_EQ(n->getPosition(), Point(578, 320));
        }
    }
    // The three counts add up to the five children checked above, so no child of another kind
    // slips through.
    EXPECT_EQ(sprites, 3);
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(runners, 1);

    EXPECT_TRUE(black(at(r, 5, 635)));      // corners are the loader's black
    EXPECT_TRUE(black(at(r, 1130, 5)));
    EXPECT_FALSE(black(at(r, 568 - 140, 294)));  // "now loading" title, left part
    EXPECT_FALSE(black(at(r, 619 + 330, 139)));  // tip panel, right end
    EXPECT_FALSE(black(at(r, 692, 286)));        // first dot
}

TEST_F(LoadingScreenShotTest, SpinnerLookAndTheHiddenScreen)
{
    OffscreenRenderer* r = offscreen();
    Owner* o = onStage();
    AsyncResourceLoader* loader = o->start({}, AsyncResourceLoader::MODE_SPINNER, true);
    stepFrames(3);
    save(r, "loading_spinner.png");
    EXPECT_EQ(loader->getChildrenCount(), 2u);
    EXPECT_FALSE(black(at(r, 568 - 150, 320)));  // "loading" text, left end
    // The same point that shows the tip panel's right end in the other look, 949 across and 139
    // up, has to be black here.
    EXPECT_TRUE(black(at(r, 619 + 330, 139)));   // no tip panel
    // With the 3 frames before, this makes 60. Half a turn a second is 3 degrees a frame, so a
    // tolerance of 7 allows about two frames of slack.
    stepFrames(57);  // about one second on stage: half a turn
    EXPECT_NEAR(loader->getChildren()[1]->getRotation(), 180, 7);

    // Not shown (the title's use): nothing but black.
    o->removeFromParentAndCleanup(true);
    Owner* t = Owner::create();
    Director::getInstance()->getRunningScene()->addChild(t);
    AsyncResourceLoader* plain = t->start({"mainUI/title/company_logo.png"}, AsyncResourceLoader::MODE_SPINNER, false);
    stepFrames(3);
    save(r, "loading_hidden.png");
    EXPECT_EQ(plain->getChildrenCount(), 0u);
    for (int x : {10, 300, 568, 900, 1120})
        for (int y : {20, 139, 320, 600}) EXPECT_TRUE(black(at(r, x, y))) << x << "," << y;
}

} // namespace
