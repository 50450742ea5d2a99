/*
 * Runs SkeletonNode against small skeleton and atlas files written afresh for each test, and
 * checks what it loads, how its time moves, which boxes it reports and what it draws. SetUp()
 * fills a temporary folder and makes it the resource root, so the paths in the tests resolve
 * there. Playback tests put the node on the running scene with makeOnStage() and step the
 * director. Drawing tests call visit() on a NullRenderer and read its draw list before endFrame().
 */
#include "EngineFixture.h"
#include "SkeletonFixture.h"

#include "engine/actions/Place.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonCache.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonNode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace skeleton;
using namespace skeleton_test;
using engine::Point;
using engine::Rect;

namespace {

// Writes a plain grey, opaque image to serve as an atlas page. It returns void because ASSERT_*
// needs that; a failed assertion leaves only this helper, so SetUp() still goes on to its next
// line.
void writePng(const std::string& path, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

} // namespace

class SkeletonNodeTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base runs first because it points the resource root at the build's resources; the
        // root set further down must replace that one.
        EngineFixture::SetUp();
        dir.write("skel/test_01.json", kSkeletonJson);
        dir.write("skel/test_01.atlas", kAtlasA);
        dir.write("skel/test_03.atlas", kAtlasB);
        dir.write("skel/bare.json", kBareJson);
        writePng(dir.path() + "/skel/test_a.png", 128, 64);
        writePng(dir.path() + "/skel/test_b.png", 64, 64);
        // With the root on the temporary folder and no search paths set, "skel/test_01.json" means
        // the file written above. The misses are cleared so that a test counts only its own.
        engine::FileUtils::getInstance()->setResourceRoot(dir.path());
        engine::FileUtils::getInstance()->clearMisses();
    }
    void TearDown() override
    {
        // Drops the cached skeleton data while the engine is still up; the base tears the engine
        // down next.
        SkeletonCache::destroyInstance();
        EngineFixture::TearDown();
    }
    /// A node on the running scene, playing nothing yet.
    SkeletonNode* makeOnStage(const char* json = "skel/test_01.json", const char* atlas = "skel/test_01.atlas")
    {
        // This steps one frame too, so the scene is already running when the node is added to it
        // below.
        runEmptyScene();
        SkeletonNode* node = SkeletonNode::createWithFile(json, atlas, 1.0f);
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT_*.
        // The null is passed on, and callers must check the result before they use it.
        EXPECT_TRUE(node);
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        return node;
    }

    // A member, so the folder outlives TearDown() and goes only when the fixture object is
    // destroyed.
    TempDir dir;
};

// The cache is keyed by the pair of files: three nodes from one JSON and two atlases give two
// skeleton entries and two atlas entries. The same JSON with another atlas must not share data,
// because its regions differ.
TEST_F(SkeletonNodeTest, CreatesThroughSearchPathsAndCachesEachPair)
{
    // Bare file names now resolve inside "skel".
    engine::FileUtils::getInstance()->setSearchPaths({"skel"});
    SkeletonNode* a1 = SkeletonNode::createWithFile("test_01.json", "test_01.atlas");
    SkeletonNode* a2 = SkeletonNode::createWithFile("test_01.json", "test_01.atlas");
    SkeletonNode* b = SkeletonNode::createWithFile("test_01.json", "test_03.atlas");
    ASSERT_TRUE(a1 && a2 && b);
    EXPECT_EQ(a1->getSkeleton().getDataPtr(), a2->getSkeleton().getDataPtr());
    EXPECT_NE(a1->getSkeleton().getDataPtr(), b->getSkeleton().getDataPtr());
    EXPECT_EQ(SkeletonCache::getInstance()->skeletonCount(), 2u);
    EXPECT_EQ(SkeletonCache::getInstance()->atlasCount(), 2u);
    // Page images were found beside their atlases.
    EXPECT_TRUE(engine::TextureCache::getInstance()->textureForKey(dir.path() + "/skel/test_a.png"));
    EXPECT_TRUE(engine::TextureCache::getInstance()->textureForKey(dir.path() + "/skel/test_b.png"));
    // Looking for the page images must not leave misses behind on the way to the right folder.
    EXPECT_EQ(engine::FileUtils::getInstance()->getMissCount(), 0u);
    // The variant atlas trims the torso and has no shield.
    expectRect(a1->getSlotBox("body"), 0, 0, 20, 40, "atlas A torso");
    // A trimmed region keeps its place inside the untrimmed picture: 10 wide starting at x 5, not
    // stretched to 20 or moved to 0.
    expectRect(b->getSlotBox("body"), 5, 0, 10, 40, "atlas B torso");
    EXPECT_EQ(b->getAttachment("shield"), nullptr);
}

TEST_F(SkeletonNodeTest, MissingOrBrokenFilesGiveNull)
{
    // Without this, TearDown() would report each missing file below as a failure.
    allowMissingFiles();
    dir.write("skel/broken.json", "{ \"bones\": [ ");
    dir.write("skel/broken.atlas", "nonsense\n");
    struct Case {
        const char* json;
        const char* atlas;
        const char* logged;
    };
    // Each case spoils one file of the pair and keeps the other good, so the log has to name the
    // file at fault.
    const Case cases[] = {
        {"skel/missing.json", "skel/test_01.atlas", "missing.json"},
        {"skel/test_01.json", "skel/missing.atlas", "missing.atlas"},
        {"skel/broken.json", "skel/test_01.atlas", "broken.json"},
        {"skel/test_01.json", "skel/broken.atlas", "broken.atlas"},
    };
    for (const Case& c : cases) {
        // Capture is taken and ended once per case, because gtest allows one stderr capture at a
        // time and each log must hold only its own case.
        testing::internal::CaptureStderr();
        EXPECT_EQ(SkeletonNode::createWithFile(c.json, c.atlas), nullptr) << c.json << " " << c.atlas;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
    testing::internal::CaptureStderr();
    // Both files are good here, so the null can come only from the negative scale. The captured
    // log is dropped unchecked.
    EXPECT_EQ(SkeletonNode::createWithFile("skel/test_01.json", "skel/test_01.atlas", -1), nullptr);
    testing::internal::GetCapturedStderr();
}

// A lost page image is not a load error: the node is still created and draws with the placeholder
// texture.
TEST_F(SkeletonNodeTest, MissingPageImageDrawsThePlaceholder)
{
    allowMissingFiles();
    // The page size is given in the atlas text, so regions can be laid out without the image. Only
    // the torso has a region, hence the single command expected below.
    dir.write("skel/nopng.atlas", "page id=0 file=\"gone.png\" width=128 height=64\n"
                                  "region name=\"torso\" page=0 x=0 y=0 width=20 height=40\n");
    testing::internal::CaptureStderr();
    SkeletonNode* node = SkeletonNode::createWithFile("skel/test_01.json", "skel/nopng.atlas");
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(node);
    engine::NullRenderer r;
    r.beginFrame();
    // visit() is called directly, so the node needs no scene to be drawn.
    node->visit(r, engine::AffineTransform());
    ASSERT_EQ(r.getDrawList().commands.size(), 1u);
    ASSERT_TRUE(r.getDrawList().commands[0].texture);
    EXPECT_TRUE(r.getDrawList().commands[0].texture->isPlaceholder());
    r.endFrame();
}

TEST_F(SkeletonNodeTest, TimerAdvancesTimeScalePauseAndResume)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->setAnimation("run", true));
    AnimationState* state = node->getAnimationState(0);
    ASSERT_TRUE(state);
    // Asking for a track with no animation, or for a negative index, gives null.
    EXPECT_EQ(node->getAnimationState(1), nullptr);
    EXPECT_EQ(node->getAnimationState(-1), nullptr);
    const float frame = float(engine::Director::getInstance()->getAnimationInterval());
    stepFrames(30);
    EXPECT_NEAR(state->getTime(), 30 * frame, 1e-4);
    // "run" turns the body by 90 degrees a second, so the angle must match the elapsed time, not
    // just the frame count.
    EXPECT_NEAR(node->getSkeleton().findBone("body")->rotation, 90 * 30 * frame, 1e-2);

    node->pauseSchedulerAndActions();
    // An action started on the paused node still runs; the animation does not.
    node->runAction(engine::Place::create(Point(7, 9)));
    stepFrames(30);
    EXPECT_NEAR(state->getTime(), 30 * frame, 1e-4);
    EXPECT_EQ(node->getPosition(), Point(7, 9));

    node->resumeSchedulerAndActions();
    node->setTimeScale(0.5f);
    stepFrames(60);
    // 30 frames at full speed, none while paused, then 60 at half speed, which add another 30
    // frame lengths: 60 in all.
    EXPECT_NEAR(state->getTime(), 30 * frame + 30 * frame, 1e-4);
    EXPECT_EQ(state->getCurrentName(), "run");
}

// Follows the reference count through creation, adding, detaching and removal. The node's timer
// must hold no reference, and must run only while the node is on stage.
TEST_F(SkeletonNodeTest, OffStageNodeIsNotKeptAliveByItsTimer)
{
    runEmptyScene();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    SkeletonNode* node = SkeletonNode::createWithFile("skel/test_01.json", "skel/test_01.atlas");
    ASSERT_TRUE(node);
    // Our own reference lets the test look at the node after the scene has let go of it; the
    // release() at the end balances it.
    node->retain();
    stepFrames(1);  // drains the creator's reference
    // Never added: only our reference, so dropping it frees the node.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    ASSERT_TRUE(node->setAnimation("run", true));
    // An animation is set, but the node is in no scene, so five frames leave its time at 0.
    stepFrames(5);
    EXPECT_FLOAT_EQ(node->getAnimationState()->getTime(), 0);

    scene->addChild(node);
    stepFrames(5);
    const float played = node->getAnimationState()->getTime();
    EXPECT_GT(played, 0);
    // Detached without clean-up: nothing else holds it and it stands still.
    node->removeFromParentAndCleanup(false);
    stepFrames(5);
    // The scene's reference is gone and the timer adds none, which leaves ours.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_FLOAT_EQ(node->getAnimationState()->getTime(), played);
    // Back on stage it continues where it stopped.
    scene->addChild(node);
    stepFrames(1);
    EXPECT_GT(node->getAnimationState()->getTime(), played);
    // Removal with clean-up must give the same count as the detach above, again with only our
    // reference left.
    node->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

// Setting an animation does not pose the skeleton by itself; the pose comes with the next advance.
// A step of zero is thus the way to show an animation's first moment at once.
TEST_F(SkeletonNodeTest, AdvanceByZeroAppliesThePoseWithoutMovingTime)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    // Paused so that time can move only through advance(); the ten frames at the end confirm that.
    node->pauseSchedulerAndActions();
    ASSERT_TRUE(node->setAnimation("attack", false));
    EXPECT_TRUE(node->getAttachment("shield"));  // not posed yet
    node->advance(0);
    EXPECT_EQ(node->getAttachment("shield"), nullptr);
    // A slot whose attachment is hidden gives an empty box at 0,0 and not at the node's position.
    expectRect(node->getSlotBox("shield"), 0, 0, 0, 0, "hidden shield");
    EXPECT_FLOAT_EQ(node->getAnimationState()->getTime(), 0);
    stepFrames(10);
    EXPECT_FLOAT_EQ(node->getAnimationState()->getTime(), 0);
}

// Boxes come in the parent's space. At the setup pose the whole box starts at (-5, -12) from the
// node and is 47 by 52, which at (100, 50) gives 95, 38.
TEST_F(SkeletonNodeTest, BoxesFollowPositionScaleAndMirror)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    node->setPosition(100, 50);
    expectRect(node->getWholeBox(), 95, 38, 47, 52, "setup whole box");
    expectRect(node->boundingBox(), 95, 38, 47, 52, "engine bounding box is the whole box");
    expectRect(node->getSlotBox("shield"), 95, 38, 10, 12, "shield below the origin");
    expectRect(node->getSlotBox("nope"), 0, 0, 0, 0, "missing slot");
    expectRect(node->getSlotBox("empty"), 0, 0, 0, 0, "slot without attachment");
    node->setScale(2);
    // Scaling works about the node's origin: 100 - 2 * 5 = 90 and 50 - 2 * 12 = 26, with both
    // sides doubled.
    expectRect(node->getWholeBox(), 90, 26, 94, 104, "scale 2");
    expectRect(node->getSlotBox("weapon"), 176, 90, 8, 40, "blade at scale 2");
    node->setScale(1);
    node->setFlipX(true);
    EXPECT_TRUE(node->getFlipX());
    // The span from -5 to 42 turns into -42 to 5, so the box starts at 100 - 42 = 58 and keeps its
    // width.
    expectRect(node->getWholeBox(), 58, 38, 47, 52, "mirrored whole box");
    // The expected box runs from the blade's far edge at 58 to the node's x of 100, so it is 42
    // wide although the blade itself is 4.
    expectRect(node->getSlotBox("weapon"), 58, 70, 42, 20, "mirrored blade reaches the origin");
    // Mirroring survives the next frame's pose.
    node->setAnimation("run", true);
    stepFrames(1);
    // The right edge stays at the node's x while "run" turns the body a little; an unmirrored
    // blade would lie to the right of 100.
    EXPECT_NEAR(node->getSlotBox("weapon").getMaxX(), 100, 1e-3);
    EXPECT_LT(node->getSlotBox("weapon").getMinX(), 70);
}

// With nothing to enclose, the result is a zero-sized box at the node, so callers still get a
// usable position.
TEST_F(SkeletonNodeTest, WholeBoxWithNoVisibleRegionIsEmptyAtThePosition)
{
    SkeletonNode* node = makeOnStage("skel/bare.json");
    ASSERT_TRUE(node);
    node->setPosition(30, 40);
    EXPECT_EQ(node->getWholeBox(), Rect(30, 40, 0, 0));
}

// setSkin() swaps attachments at once, without waiting for a frame. Slots the skin does not cover
// keep theirs, as the body does.
TEST_F(SkeletonNodeTest, SkinSwitchesAtOnce)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->setSkin("weapon2"));
    expectRect(node->getSlotBox("weapon"), 37, 20, 6, 30, "weapon2 blade before any frame");
    EXPECT_EQ(node->getAttachment("body")->path, "torso");
    testing::internal::CaptureStderr();
    // An unknown skin is refused with a log that names it, and the skin in use stays on.
    EXPECT_FALSE(node->setSkin("weapon7"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("weapon7"), std::string::npos);
    EXPECT_EQ(node->getAttachment("weapon")->path, "blade2");
}

TEST_F(SkeletonNodeTest, DrawsTintedQuadsInOneBatchAndChildrenRelative)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    node->setPosition(100, 50);
    node->setColor(engine::Color3B(255, 0, 0));
    node->setOpacity(128);
    engine::Sprite* child = engine::Sprite::createWithTexture(engine::Texture2D::createPlaceholder());
    child->setPosition(5, 5);
    node->addChild(child);

    engine::NullRenderer r;
    r.beginFrame();
    node->visit(r, engine::AffineTransform());
    const engine::DrawList& list = r.getDrawList();
    // Three regions of one page in one batch, then the child.
    ASSERT_EQ(list.commands.size(), 2u);
    // Three quads of two triangles each: 3 * 6 = 18 indices over 12 vertices. The child's quad
    // therefore takes vertices 12 to 15.
    EXPECT_EQ(list.commands[0].indexCount, 18u);
    ASSERT_GE(list.vertices.size(), 16u);
    const engine::Vertex& bl = list.vertices[0];
    EXPECT_NEAR(bl.x, 100, 1e-4);
    EXPECT_NEAR(bl.y, 50, 1e-4);
    // The node's opacity goes into alpha alone; the red stays at 255, so colours are not
    // premultiplied here.
    EXPECT_EQ(bl.color, engine::Color4B(255, 0, 0, 128));
    // v grows downwards on the page, so the torso's lower edge lies 40 rows into the 64-row page.
    EXPECT_NEAR(bl.v, 40.0f / 64, 1e-5);
    float childX = 0;
    // The mean of the four corners is the child's centre. It is read before the next beginFrame()
    // starts a new list.
    for (size_t i = 12; i < 16; ++i) childX += list.vertices[i].x / 4;
    r.endFrame();

    node->setPosition(200, 50);
    r.beginFrame();
    node->visit(r, engine::AffineTransform());
    float movedX = 0;
    for (size_t i = 12; i < 16; ++i) movedX += r.getDrawList().vertices[i].x / 4;
    // The child must move by as much as its parent did, 200 - 100.
    EXPECT_NEAR(movedX - childX, 100, 1e-3);
    r.endFrame();
}

TEST_F(SkeletonNodeTest, FadedSlotIsNotDrawnAndDebugBonesAreDrawn)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    node->setAnimation("attack", false);
    // One large step instead of many frames; visit() then draws the pose this leaves.
    node->advance(1.0f);  // weapon faded out, shield hidden
    node->setDebugBones(true);
    engine::NullRenderer r;
    r.beginFrame();
    node->visit(r, engine::AffineTransform());
    const engine::DrawList& list = r.getDrawList();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].indexCount, 6u);  // the torso only
    EXPECT_EQ(list.commands[1].texture, nullptr);
    // The bones come as a second, untextured command after the regions, with six indices for each
    // of the three.
    EXPECT_EQ(list.commands[1].indexCount, 18u);  // three bones
    r.endFrame();
}

// Node tint and slot colour multiply per channel, alpha included.
TEST_F(SkeletonNodeTest, NodeTintMultipliesAnimatedSlotColour)
{
    SkeletonNode* node = makeOnStage();
    ASSERT_TRUE(node);
    node->setAnimation("attack", false);
    node->advance(0.25f);  // weapon slot at (1, 0.5, 0.5, 0.5), shield hidden
    node->setColor(engine::Color3B(255, 255, 0));
    node->setOpacity(128);
    engine::NullRenderer r;
    r.beginFrame();
    node->visit(r, engine::AffineTransform());
    const engine::DrawList& list = r.getDrawList();
    ASSERT_EQ(list.vertices.size(), 8u);  // torso, weapon
    EXPECT_EQ(list.vertices[0].color, engine::Color4B(255, 255, 0, 128));
    // Red 255 * 1 = 255, green 255 * 0.5 rounds to 128, blue 0 * 0.5 = 0, alpha 128 * 0.5 = 64.
    // The torso above has no slot colour and shows the node's tint unchanged.
    EXPECT_EQ(list.vertices[4].color, engine::Color4B(255, 128, 0, 64));
    r.endFrame();
}
