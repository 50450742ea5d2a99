/*
 * Checks how animation lists are loaded, looked up and played on a sprite. The fixture writes a
 * four-frame sheet, and tests write lists that name it; the animation cache reads a list, loads
 * the sheet and resolves frame names through the sprite frame cache. Playback tests then step the
 * director by hand and ask which frame the sprite shows, so timing is measured in frames stepped,
 * not in real time.
 */
#include "ContentFixture.h"

#include "engine/actions/Animate.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

using namespace engine;

class AnimationCacheTest : public ContentFixture {
protected:
    void SetUp() override
    {
        // The base setup has to run first: it starts the scene the sprites are added to.
        ContentFixture::SetUp();
        // Four 16x16 frames side by side, boom_1 at x 0 up to boom_4 at x 48, fill the 64x16 image
        // exactly.
        writePng("fx/boom.png", 64, 16);
        std::string frames;
        for (int i = 1; i <= 4; ++i)
            frames += "<key>boom_" + std::to_string(i) + "</key><dict><key>x</key><integer>" + std::to_string((i - 1) * 16) +
                      "</integer><key>y</key><integer>0</integer><key>w</key><integer>16</integer><key>h</key>"
                      "<integer>16</integer></dict>";
        dir.write("fx/boom.plist", plist("<key>frames</key><dict>" + frames +
                                         "</dict><key>metadata</key><dict><key>image</key><string>boom.png</string></dict>"));
        // With the temporary folder as search path, tests can name files as "fx/boom.plist". The
        // sheet is still registered under its full path.
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }

    /// An animation list naming the sheet beside it, with one animation.
    void writeAnimation(const std::string& file, const std::string& name, const std::vector<std::string>& frames,
                        const std::string& extra)
    {
        // The array keeps the order given here, which is the order the frames play in. The sheet
        // is named without a folder, so lists must be written into fx beside it.
        std::string list;
        for (const std::string& f : frames) list += "<string>" + f + "</string>";
        dir.write(file, plist("<key>sheets</key><array><string>boom.plist</string></array><key>animations</key><dict><key>" +
                              name + "</key><dict><key>frames</key><array>" + list + "</array>" + extra + "</dict></dict>"));
    }

    static SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

    /// Which of the sheet's frames the sprite shows ("?" for none of them).
    static std::string shown(Sprite* s)
    {
        // Compares the sprite with each frame in the cache, so the sheet must be loaded before
        // this is called.
        for (int i = 1; i <= 4; ++i)
            if (s->isFrameDisplayed(frame("boom_" + std::to_string(i)))) return "boom_" + std::to_string(i);
        return "?";
    }
};

TEST_F(AnimationCacheTest, ListLoadsItsSheetAndIsFoundByLastPathComponent)
{
    allowMissingFiles();  // one frame of the list is missing on purpose
    writeAnimation("fx/boom_play.plist", "boom_play", {"boom_1", "boom_2", "missing_frame", "boom_3"},
                   "<key>delayPerUnit</key><real>0.05</real><key>loops</key><integer>3</integer>"
                   "<key>restoreOriginalFrame</key><true/>");
    AnimationCache* cache = AnimationCache::getInstance();
    ASSERT_TRUE(cache->addAnimationsWithFile("fx/boom_play.plist"));
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSheetLoaded(dir.path() + "/fx/boom.plist"));

    struct Lookup {
        const char* name;
        bool found;
    };
    // The part after the last slash must match a whole name: "boom" is just the start of one, and
    // "boom_play/" leaves nothing after the slash.
    for (const Lookup& l : {Lookup{"boom_play", true}, Lookup{"fx/boom_play", true}, Lookup{"VorlakEffect/boom_play", true},
                            Lookup{"boom", false}, Lookup{"boom_play/", false}}) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(cache->animationByName(l.name) != nullptr, l.found);
    }
    Animation* a = cache->animationByName("fx/boom_play");
    ASSERT_NE(a, nullptr);
    // The unknown frame is skipped and counted as a miss, the rest keep their order.
    EXPECT_EQ(FileUtils::getInstance()->getMissedFiles().count("missing_frame"), 1u);
    // Four names less the missing one. boom_3 therefore moves up from index 3 to index 2.
    ASSERT_EQ(a->getFrameCount(), 3u);
    EXPECT_EQ(a->getFrames()[0], frame("boom_1"));
    EXPECT_EQ(a->getFrames()[2], frame("boom_3"));
    EXPECT_FLOAT_EQ(a->getDelayPerUnit(), 0.05f);
    EXPECT_EQ(a->getLoops(), 3u);
    EXPECT_TRUE(a->getRestoreOriginalFrame());

    // Loaded again: the same object, nothing re-read.
    EXPECT_TRUE(cache->addAnimationsWithFile("fx/boom_play.plist"));
    EXPECT_EQ(cache->animationByName("boom_play"), a);
}

TEST_F(AnimationCacheTest, DefaultsAndBrokenLists)
{
    allowMissingFiles();
    // A loop count of 0 is read as 1, and the delay and restore flag are left out to show their
    // defaults, 0.1 and false.
    writeAnimation("fx/plain.plist", "plain", {"boom_1"}, "<key>loops</key><integer>0</integer>");
    // None of these names exists, so no frame is left and the list counts as failed, unlike a list
    // with some frames missing.
    writeAnimation("fx/empty.plist", "empty", {"nope_1", "nope_2"}, "");
    // A key without a value here, and in the next file an array where a dictionary belongs.
    dir.write("broken.plist", "<plist><dict><key>animations</key></dict></plist>");
    dir.write("nodict.plist", plist("<key>animations</key><array/>"));

    AnimationCache* cache = AnimationCache::getInstance();
    ASSERT_TRUE(cache->addAnimationsWithFile("fx/plain.plist"));
    Animation* plain = cache->animationByName("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(plain->getLoops(), 1u);
    EXPECT_FALSE(plain->getRestoreOriginalFrame());

    for (const char* bad : {"fx/empty.plist", "broken.plist", "nodict.plist", "absent.plist"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(cache->addAnimationsWithFile(bad));
    }
    EXPECT_EQ(cache->animationByName("empty"), nullptr);
    // The one entry is "plain"; the failed lists left nothing behind.
    EXPECT_EQ(cache->size(), 1u);
}

TEST_F(AnimationCacheTest, AnimateStepsThroughFramesAndLoops)
{
    struct Case {
        const char* what;
        unsigned loops;
        bool restore;
        std::vector<std::string> expected;  // frame shown after each step
    };
    // 3 frames of 0.1 s; 60 steps a second. Samples at 0 s (the first step shows the first
    // frame), 0.05 s and then every 0.1 s, in the middle of each frame's time.
    const std::vector<Case> cases = {
        {"once, keep the last frame", 1, false, {"boom_1", "boom_1", "boom_2", "boom_3", "boom_3"}},
        {"once, restore the original", 1, true, {"boom_1", "boom_1", "boom_2", "boom_3", "boom_4"}},
        {"twice", 2, false, {"boom_1", "boom_1", "boom_2", "boom_3", "boom_1", "boom_2", "boom_3", "boom_3"}},
    };
    // Held by a RefPtr because it is used across many steps. Each case changes a clone, so its
    // loop count and restore flag do not carry over to the next.
    RefPtr<Animation> base(Animation::create());
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fx/boom.plist"));
    for (int i = 1; i <= 3; ++i) base->addSpriteFrame(frame("boom_" + std::to_string(i)));
    base->setDelayPerUnit(0.1f);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animation* a = base->clone();
        a->setLoops(c.loops);
        a->setRestoreOriginalFrame(c.restore);
        // boom_4 is not part of the animation, so seeing it at the end proves that the original
        // was restored.
        Sprite* s = Sprite::createWithSpriteFrame(frame("boom_4"));
        scene()->addChild(s);
        Animate* animate = Animate::create(a);
        ASSERT_NE(animate, nullptr);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f * float(c.loops));
        s->runAction(animate);

        std::vector<std::string> seen;
        Director::getInstance()->stepFrame();
        seen.push_back(shown(s));
        for (size_t i = 1; i < c.expected.size(); ++i) {
            // Three steps reach 0.05 s and six more 0.15 s, inside the second frame. The fifth
            // sample of a single run falls at 0.35 s, after its end at 0.3 s.
            for (int k = 0; k < (i == 1 ? 3 : 6); ++k) Director::getInstance()->stepFrame();
            seen.push_back(shown(s));
        }
        EXPECT_EQ(seen, c.expected);
        // A finished action is taken off the sprite.
        EXPECT_EQ(s->numberOfRunningActions(), 0u);
        s->removeFromParent();
    }
}

TEST_F(AnimationCacheTest, StoppedAnimateRestoresOriginalFrame)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fx/boom.plist"));
    Animation* a = Animation::createWithSpriteFrames({frame("boom_1"), frame("boom_2")}, 0.5f);
    a->setRestoreOriginalFrame(true);
    Sprite* s = Sprite::createWithSpriteFrame(frame("boom_3"));
    scene()->addChild(s);
    s->runAction(Animate::create(a));
    Director::getInstance()->stepFrame();
    // One step into a half-second frame, so the stop below comes long before the natural end.
    EXPECT_EQ(shown(s), "boom_1");
    s->stopAllActions();
    EXPECT_EQ(shown(s), "boom_3");

    // Without an animation, or with one that has no frames, there is nothing to play and no action
    // is made.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
}
