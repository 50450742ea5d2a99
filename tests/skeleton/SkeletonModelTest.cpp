/*
 * Checks the skeleton model by numbers worked out from the fixture: parsing, bone transforms, slot
 * boxes, skins, texture coordinates and animation timing. Shared data is parsed once per test and
 * posed through Skeleton objects. A pose change writes local bone values, and updateWorldTransform
 * must then run before corners or boxes are read. The timing tests drive AnimationState in the
 * same way through step(), with durations of 1 s for "run" and 0.5 s for "attack".
 */
#include "SkeletonFixture.h"

#include "skeleton/AnimationState.h"
#include "skeleton/Atlas.h"
#include "skeleton/BoxFold.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

using namespace skeleton;
using namespace skeleton_test;
using engine::Point;
using engine::Rect;

namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. A failed parse is
// therefore reported but still returned as null.
std::shared_ptr<const SkeletonData> loadFixture(const char* atlasText = kAtlasA, float scale = 1)
{
    auto atlas = Atlas::parse(atlasText, "test.atlas");
    EXPECT_TRUE(atlas);
    auto data = SkeletonJson::parse(kSkeletonJson, atlas, scale, "test.json");
    EXPECT_TRUE(data);
    return data;
}

// The four corners come in the order bottom-left, bottom-right, top-left, top-right. They are
// computed from the bone's stored world transform, so after a pose change they are stale until
// updateWorldTransform has run. A missing slot or attachment fails the test and gives four zero
// points.
std::array<Point, 4> worldCorners(const Skeleton& sk, const std::string& slotName)
{
    std::array<Point, 4> out{};
    const Slot* slot = sk.findSlot(slotName);
    if (!slot || !slot->getAttachment()) {
        ADD_FAILURE() << "no attachment in " << slotName;
        return out;
    }
    slot->getAttachment()->computeWorldCorners(sk.getBones()[slot->getBoneIndex()], out.data());
    return out;
}

// Folds the slot's corners into a box placed at pos and scaled. The attachment is checked before
// worldCorners is called, since that would record a failure; here an empty or unknown slot is a
// valid case and gives a zero box at (0, 0), whatever pos is.
Rect slotBox(const Skeleton& sk, const std::string& slotName, Point pos = {}, float sx = 1, float sy = 1)
{
    const Slot* slot = sk.findSlot(slotName);
    if (!slot || !slot->getAttachment()) return Rect(0, 0, 0, 0);
    auto c = worldCorners(sk, slotName);
    return foldCornersIntoBox(c.data(), 4, pos, sx, sy);
}

void expectNear(const Point& a, const Point& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}

} // namespace

TEST(SkeletonModel, ParsesFixtureStructure)
{
    auto data = loadFixture();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 3u);
    // Parents are indices into the bone list: arm hangs on body, which is at 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->slots.size(), 4u);
    EXPECT_EQ(data->skins.size(), 2u);
    ASSERT_TRUE(data->findAnimation("run"));
    EXPECT_FLOAT_EQ(data->findAnimation("run")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("attack")->duration, 0.5f);
    Skeleton sk(data);
    EXPECT_EQ(sk.findSlot("empty")->getAttachment(), nullptr);
    ASSERT_TRUE(sk.findSlot("weapon")->getAttachment());
    EXPECT_EQ(sk.findSlot("weapon")->getAttachment()->path, "blade1");
    EXPECT_TRUE(sk.findSlot("weapon")->getAttachment()->isRegion());
    EXPECT_EQ(sk.findSlot("nope"), nullptr);
}

TEST(SkeletonModel, WorldCornersAfterRotationScaleAndMirror)
{
    struct Case {
        const char* name;
        std::function<void(Skeleton&)> pose;
        const char* slot;
        std::array<Point, 4> corners;  // bl, br, tl, tr
    };
    // The blade shows the arithmetic. The arm starts at (10 + 30, 20) = (40, 20), and the blade
    // covers 0..20 by -2..2 in arm space. Turning by 90 degrees maps (x, y) to (-y, x), so its
    // bottom-left (0, -2) lands at (42, 20). With the body scaled by 2 in x the arm starts at 70
    // and the offset of 2 becomes 4, giving 74. Mirroring negates x but keeps the corner order, so
    // bottom-left may end up on the right.
    const Case cases[] = {
        {"setup torso", [](Skeleton&) {}, "body", {{{0, 0}, {20, 0}, {0, 40}, {20, 40}}}},
        {"setup blade on a turned arm", [](Skeleton&) {}, "weapon", {{{42, 20}, {42, 40}, {38, 20}, {38, 40}}}},
        {"body turned 90", [](Skeleton& s) { s.findBone("body")->rotation = 90; }, "body",
         {{{30, 10}, {30, 30}, {-10, 10}, {-10, 30}}}},
        {"body scaled 2 in x", [](Skeleton& s) { s.findBone("body")->scaleX = 2; }, "body",
         {{{-10, 0}, {30, 0}, {-10, 40}, {30, 40}}}},
        {"body scale carries to the arm", [](Skeleton& s) { s.findBone("body")->scaleX = 2; }, "weapon",
         {{{74, 20}, {74, 40}, {66, 20}, {66, 40}}}},
        {"mirrored torso", [](Skeleton& s) { s.setFlipX(true); }, "body", {{{0, 0}, {-20, 0}, {0, 40}, {-20, 40}}}},
        {"mirrored blade", [](Skeleton& s) { s.setFlipX(true); }, "weapon",
         {{{-42, 20}, {-42, 40}, {-38, 20}, {-38, 40}}}},
    };
    auto data = loadFixture();
    for (const Case& c : cases) {
        // A new skeleton for each case keeps one pose from leaking into the next; the parsed data
        // is shared and not posed.
        Skeleton sk(data);
        c.pose(sk);
        sk.updateWorldTransform();
        auto got = worldCorners(sk, c.slot);
        for (int i = 0; i < 4; ++i) expectNear(got[size_t(i)], c.corners[size_t(i)], std::string(c.name) + " corner " + std::to_string(i));
    }
}

TEST(SkeletonModel, LoadScaleMultipliesLengths)
{
    auto data = loadFixture(kAtlasA, 0.5f);
    Skeleton sk(data);
    sk.updateWorldTransform();
    auto c = worldCorners(sk, "weapon");
    // Half of the full-size corners (42, 20) and (38, 40): bone offsets and attachment sizes are
    // both scaled, while the arm's 90 degrees are not.
    expectNear(c[0], {21, 10}, "blade bl at half scale");
    expectNear(c[3], {19, 20}, "blade tr at half scale");
}

TEST(SkeletonModel, BoxFoldStartsFromLargestAndSmallestPositiveFloat)
{
    const Point negative[4] = {{-42, 20}, {-42, 40}, {-38, 20}, {-38, 40}};
    Rect r = foldCornersIntoBox(negative, 4, {}, 1, 1);
    // The corners span -42 to -38, which is 4 wide by itself. The width of 42 below comes from the
    // maximum's starting value, practically 0.
    EXPECT_FLOAT_EQ(r.origin.x, -42);
    // Max starts at the smallest positive normal float, so the box reaches the origin.
    EXPECT_FLOAT_EQ(r.size.width, 42);
    const Point one[1] = {{-1, -3}};
    Rect t = foldCornersIntoBox(one, 1, {10, 10}, 2, 2);
    // The position is added after scaling: 10 + 2 * -1 = 8, and 10 + 2 * -3 = 4 for y. The sizes
    // reach from the corner to the origin and are scaled too: 1 * 2 = 2 and 3 * 2 = 6.
    EXPECT_FLOAT_EQ(t.origin.x, 8);
    EXPECT_FLOAT_EQ(t.origin.y, 4);
    EXPECT_FLOAT_EQ(t.size.width, 2);
    EXPECT_FLOAT_EQ(t.size.height, 6);
    const Point positive[2] = {{3, 4}, {5, 9}};
    // With positive corners the starting values drop out and the box is the tight one.
    EXPECT_EQ(foldCornersIntoBox(positive, 2, {}, 1, 1), Rect(3, 4, 2, 5));
    EXPECT_FLOAT_EQ(r.size.height, 20);
    // No corners at all must give a zero-sized box at the position, not one made from the starting
    // values.
    Rect empty = foldCornersIntoBox(nullptr, 0, {7, 9}, 1, 1);
    EXPECT_EQ(empty, Rect(7, 9, 0, 0));
}

TEST(SkeletonModel, SlotBoxes)
{
    struct Case {
        const char* name;
        const char* slot;
        bool flip;
        Point pos;
        float scale;
        Rect expected;
    };
    // The blade spans x 38..42 and y 20..40, so at scale 2 from (100, 50) it starts at (176, 90)
    // and measures 8 by 40. The shield spans y -12..-8, and its box runs up to 0, so it is 12 high
    // instead of 4. Code that relies on tight boxes would be wrong for slots wholly on the
    // negative side.
    const Case cases[] = {
        {"torso at origin", "body", false, {0, 0}, 1, Rect(0, 0, 20, 40)},
        {"torso placed", "body", false, {100, 50}, 1, Rect(100, 50, 20, 40)},
        {"blade scale 2", "weapon", false, {100, 50}, 2, Rect(176, 90, 8, 40)},
        {"shield wholly below reaches the origin", "shield", false, {100, 50}, 1, Rect(95, 38, 10, 12)},
        {"mirrored blade reaches the origin", "weapon", true, {0, 0}, 1, Rect(-42, 20, 42, 20)},
        {"mirrored torso", "body", true, {10, 0}, 1, Rect(-10, 0, 20, 40)},
        {"no attachment", "empty", false, {100, 50}, 1, Rect(0, 0, 0, 0)},
        {"missing slot", "nope", false, {100, 50}, 1, Rect(0, 0, 0, 0)},
    };
    auto data = loadFixture();
    for (const Case& c : cases) {
        Skeleton sk(data);
        sk.setFlipX(c.flip);
        sk.updateWorldTransform();
        Rect r = slotBox(sk, c.slot, c.pos, c.scale, c.scale);
        expectRect(r, c.expected.origin.x, c.expected.origin.y, c.expected.size.width, c.expected.size.height, c.name);
    }
}

TEST(SkeletonModel, SkinSwitchFallsBackToDefault)
{
    auto data = loadFixture();
    Skeleton sk(data);
    ASSERT_TRUE(sk.setSkin("weapon2"));
    sk.updateWorldTransform();
    EXPECT_EQ(sk.findSlot("weapon")->getAttachment()->path, "blade2");
    // blade2 is 30 long and centred at 15, so it runs 0..30 along the arm and 3 to either side.
    // Turned upright at (40, 20) that is x 37..43 and y 20..50.
    expectRect(slotBox(sk, "weapon"), 37, 20, 6, 30, "longer blade at once");
    // The skin has no torso: the default one shows.
    ASSERT_TRUE(sk.findSlot("body")->getAttachment());
    EXPECT_EQ(sk.findSlot("body")->getAttachment()->path, "torso");
    // A failed switch returns false and leaves the earlier skin in place, as the next check shows.
    EXPECT_FALSE(sk.setSkin("weapon9"));
    EXPECT_EQ(sk.findSlot("weapon")->getAttachment()->path, "blade2");
    // A pose reset keeps the skin.
    sk.setToSetupPose();
    EXPECT_EQ(sk.findSlot("weapon")->getAttachment()->path, "blade2");
    ASSERT_TRUE(sk.setSkin("default"));
    EXPECT_EQ(sk.findSlot("weapon")->getAttachment()->path, "blade1");
}

TEST(SkeletonModel, SameJsonWithTwoAtlases)
{
    auto a = loadFixture(kAtlasA);
    auto b = loadFixture(kAtlasB);
    // No updateWorldTransform follows, so the boxes below also rely on a new skeleton having its
    // setup pose already worked out.
    Skeleton ska(a), skb(b);
    expectRect(slotBox(ska, "body"), 0, 0, 20, 40, "untrimmed torso");
    // The trimmed region holds 10 of the original 20 columns, starting at column 5. It must sit
    // where those pixels were in the full picture, x 5..15, and not be stretched or centred anew.
    expectRect(slotBox(skb, "body"), 5, 0, 10, 40, "trimmed torso placed by its offset");
    // Atlas B lacks the shield region: the attachment is dropped, the slot shows nothing.
    EXPECT_TRUE(ska.findSlot("shield")->getAttachment());
    EXPECT_FALSE(skb.findSlot("shield")->getAttachment());
    // The page is a position in the atlas's page list, not the id, which is 3 in this text.
    EXPECT_EQ(skb.findSlot("body")->getAttachment()->page, 0u);
}

TEST(SkeletonModel, TextureCoordinates)
{
    auto data = loadFixture();
    Skeleton sk(data);
    const RegionAttachment* torso = sk.findSlot("body")->getAttachment();
    // Bottom-left of the picture is the region's lower edge in the page (v grows downward).
    expectNear(torso->uvs[0], {0, 40.0f / 64}, "torso bl");
    expectNear(torso->uvs[3], {20.0f / 128, 0}, "torso tr");
    const RegionAttachment* shield = sk.findSlot("shield")->getAttachment();
    // Rotated: stored 10 wide and 4 tall at (64, 0); upright bottom-left is the stored top-left.
    expectNear(shield->uvs[0], {64.0f / 128, 0}, "shield bl");
    // In the turned region a step right in the picture goes down the page, by its width of 4, and
    // a step up goes right, by its height of 10, from 64 to 74.
    expectNear(shield->uvs[1], {64.0f / 128, 4.0f / 64}, "shield br");
    expectNear(shield->uvs[2], {74.0f / 128, 0}, "shield tl");
}

// ---- animation state ----

class AnimationTiming : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = loadFixture();
        sk = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
    }
    // The order matters: update moves the clock, apply writes the pose for that time into the
    // bones and slots, and the world transforms are then rebuilt from it. Swapping the first two
    // would show the pose of the step before.
    void step(float dt)
    {
        state->update(dt);
        state->apply(*sk);
        sk->updateWorldTransform();
    }
    float bodyRotation() { return sk->findBone("body")->rotation; }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> sk;
    std::unique_ptr<AnimationState> state;
};

TEST_F(AnimationTiming, SetStartsAtOnceAndDropsTheQueue)
{
    ASSERT_TRUE(state->setAnimation("run", true));
    step(0.25f);
    // A quarter of the way from 0 to 90 degrees.
    EXPECT_NEAR(bodyRotation(), 22.5f, 1e-4);
    ASSERT_TRUE(state->addAnimation("attack", false));
    EXPECT_EQ(state->getQueueLength(), 1u);
    ASSERT_TRUE(state->setAnimation("run", true));
    EXPECT_EQ(state->getQueueLength(), 0u);
    EXPECT_FLOAT_EQ(state->getTime(), 0);
    // Three seconds are well past one play of "run", so a queued "attack" that had survived the
    // restart would have taken over by now.
    step(3.0f);
    EXPECT_EQ(state->getCurrentName(), "run");
}

TEST_F(AnimationTiming, QueueStartsAfterOneFullPlay)
{
    struct Case {
        const char* first;
        bool loop;
        float before;      // played before queueing
        float steps[2];    // then these steps
        const char* after[2];
        float timeAfter;   // time of the current animation after both steps
    };
    // Time left over in the step that ends a play goes to the next animation: 0.5 + 0.6 is 0.1
    // past the end of "run", so "attack" stands at 0.1. In the last case "run" was already 2 s
    // past its first play when the other was queued. That excess is not handed over; "attack"
    // counts from the moment of queueing and gets 0.1 + 0.1 = 0.2.
    const Case cases[] = {
        {"run", true, 0, {0.5f, 0.6f}, {"run", "attack"}, 0.1f},
        {"attack", false, 0, {0.4f, 0.2f}, {"attack", "run"}, 0.1f},
        {"run", true, 0.9f, {0.05f, 0.1f}, {"run", "attack"}, 0.05f},
        // Already past one play: the queued one starts on the next update.
        {"run", true, 3.0f, {0.1f, 0.1f}, {"attack", "attack"}, 0.2f},
    };
    for (const Case& c : cases) {
        const char* queued = std::string(c.first) == "run" ? "attack" : "run";
        // The state is shared by the cases. Setting an animation clears the queue and the clock,
        // so nothing carries over from the case before.
        ASSERT_TRUE(state->setAnimation(c.first, c.loop));
        step(c.before);
        ASSERT_TRUE(state->addAnimation(queued, false));
        step(c.steps[0]);
        EXPECT_EQ(state->getCurrentName(), c.after[0]) << c.first << " before " << c.before;
        step(c.steps[1]);
        EXPECT_EQ(state->getCurrentName(), c.after[1]) << c.first << " before " << c.before;
        EXPECT_NEAR(state->getTime(), c.timeAfter, 1e-4) << c.first << " before " << c.before;
    }
}

TEST_F(AnimationTiming, QueueChainsAndEmptyTrackStartsAtOnce)
{
    ASSERT_TRUE(state->addAnimation("attack", false));
    // With nothing playing there is no play to wait for, so the added animation becomes current
    // without an update.
    EXPECT_EQ(state->getCurrentName(), "attack");
    ASSERT_TRUE(state->addAnimation("attack", false));
    ASSERT_TRUE(state->addAnimation("run", true));
    step(0.6f);
    EXPECT_EQ(state->getCurrentName(), "attack");
    // Both plays have the same name, so the time is what shows the switch: 0.6 less the first
    // play's 0.5. Another 0.5 brings the second to 0.6, which leaves "run" at 0.1.
    EXPECT_NEAR(state->getTime(), 0.1f, 1e-4);
    step(0.5f);
    EXPECT_EQ(state->getCurrentName(), "run");
    EXPECT_NEAR(state->getTime(), 0.1f, 1e-4);
}

TEST_F(AnimationTiming, OneShotHoldsItsLastPose)
{
    ASSERT_TRUE(state->setAnimation("attack", false));
    step(0.25f);
    const Slot* weapon = sk->findSlot("weapon");
    // Halfway from FFFFFFFF to FF000000: red stays full while green, blue and alpha fall together.
    EXPECT_NEAR(weapon->color.g, 0.5f, 1e-4);
    EXPECT_NEAR(weapon->color.a, 0.5f, 1e-4);
    step(5.0f);
    EXPECT_EQ(state->getCurrentName(), "attack");
    EXPECT_TRUE(state->isComplete());
    // The clock runs on past the 0.5 s duration, although the pose stays at the last key.
    EXPECT_NEAR(state->getTime(), 5.25f, 1e-4);
    // Key angles are added to the setup pose: 90 - 90 = 0.
    EXPECT_NEAR(sk->findBone("arm")->rotation, 0.0f, 1e-4);
    EXPECT_NEAR(weapon->color.a, 0.0f, 1e-4);
    // The held pose hides the shield.
    EXPECT_EQ(sk->findSlot("shield")->getAttachment(), nullptr);
    // Blade now points right from the arm's origin (40, 20).
    auto c = worldCorners(*sk, "weapon");
    expectNear(c[0], {40, 18}, "held blade bl");
    expectNear(c[3], {60, 22}, "held blade tr");
}

TEST_F(AnimationTiming, LoopWrapsAndTimeIsNotWrapped)
{
    ASSERT_TRUE(state->setAnimation("run", true));
    step(0.75f);
    EXPECT_NEAR(bodyRotation(), 67.5f, 1e-4);
    EXPECT_NEAR(sk->findBone("body")->y, 28.0f, 1e-4);  // stepped translate reached its last key
    step(0.5f);
    // The clock counts on through the loops, while the pose uses the remainder: 1.25 is 0.25 into
    // the second round, or 22.5 degrees.
    EXPECT_NEAR(state->getTime(), 1.25f, 1e-4);
    EXPECT_NEAR(bodyRotation(), 22.5f, 1e-4);
    EXPECT_NEAR(sk->findBone("body")->y, 20.0f, 1e-4);  // held at the first key until 0.5
}

TEST_F(AnimationTiming, TimeScale)
{
    ASSERT_TRUE(state->setAnimation("run", true));
    state->setTimeScale(0.5f);
    step(1.0f);
    EXPECT_NEAR(state->getTime(), 0.5f, 1e-5);
    EXPECT_NEAR(bodyRotation(), 45.0f, 1e-4);
    state->setTimeScale(0);
    step(1.0f);
    EXPECT_NEAR(state->getTime(), 0.5f, 1e-5);
    // A negative scale behaves like zero: the clock stands still and does not run backwards.
    state->setTimeScale(-2);
    step(1.0f);
    EXPECT_NEAR(state->getTime(), 0.5f, 1e-5);
}

TEST_F(AnimationTiming, UnknownNameKeepsCurrentAndLogsOnce)
{
    ASSERT_TRUE(state->setAnimation("run", true));
    step(0.5f);
    testing::internal::CaptureStderr();
    // Three failed calls through both methods share a single message for the name. Neither the
    // current animation nor its clock may change.
    EXPECT_FALSE(state->setAnimation("jump", true));
    EXPECT_FALSE(state->addAnimation("jump", true));
    EXPECT_FALSE(state->setAnimation("jump", false));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(state->getCurrentName(), "run");
    EXPECT_NEAR(state->getTime(), 0.5f, 1e-5);
    size_t count = 0;
    // Counts the name with its quotes, so this check depends on the message quoting it.
    for (size_t p = log.find("\"jump\""); p != std::string::npos; p = log.find("\"jump\"", p + 1)) ++count;
    EXPECT_EQ(count, 1u) << log;
}

TEST_F(AnimationTiming, NoAnimationMatchesNoName)
{
    EXPECT_EQ(state->getCurrentName(), "");
    EXPECT_EQ(state->getCurrent(), nullptr);
    // Stepping with nothing playing must be harmless, and the clock stays at 0.
    step(1.0f);
    EXPECT_FLOAT_EQ(state->getTime(), 0);
}
