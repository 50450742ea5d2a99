/*
 * Feeds damaged skeleton JSON and atlas text to the two parsers and checks how far the damage
 * spreads. A file that is broken as a whole must give null, while a bad element inside a usable
 * file is dropped and its good neighbours stay. Stderr is captured around the parsing, both to
 * keep expected complaints out of the test output and to check that they name the source or the
 * line.
 */
#include "SkeletonFixture.h"

#include "skeleton/Atlas.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

using namespace skeleton;
using namespace skeleton_test;

namespace {

std::shared_ptr<const Atlas> atlasA() { return Atlas::parse(kAtlasA, "a.atlas"); }

// Parses against atlas A at scale 1 and hands back the result, which may be null, with the stderr
// text in log if given. GoogleTest allows one stderr capture at a time, so a caller must not hold
// its own while calling this.
std::shared_ptr<SkeletonData> parseQuietly(const std::string& json, std::string* log = nullptr)
{
    testing::internal::CaptureStderr();
    auto data = SkeletonJson::parse(json, atlasA(), 1, "bad.json");
    std::string out = testing::internal::GetCapturedStderr();
    if (log) *log = out;
    return data;
}

} // namespace

TEST(SkeletonBadInput, BrokenFilesGiveNull)
{
    // The cases go from text that is not JSON, through JSON of the wrong shape, to bones that
    // cannot be used: an empty list, an unknown parent, a number beyond the float range (1e300), a
    // name that is not a string. The last is 200 brackets that are never closed.
    const std::string cases[] = {
        "",
        "{",
        "[]",
        "42",
        R"({"bones": []})",
        R"({"bones": {"name": "root"}})",
        R"({"bones": [{"parent": "nobody", "name": "a"}]})",
        R"({"bones": [{"name": "root", "x": 1e300}]})",
        R"({"bones": [{"name": 7}]})",
        R"({"bones": [{"name": "root"}]} trailing)",
        std::string(200, '['),
    };
    for (const std::string& json : cases) {
        std::string log;
        EXPECT_EQ(parseQuietly(json, &log), nullptr) << json;
        EXPECT_NE(log.find("bad.json"), std::string::npos) << "logged: " << json;
    }
    testing::internal::CaptureStderr();
    // The JSON is good here, so the null comes from the scale: zero and NaN are both refused.
    EXPECT_EQ(SkeletonJson::parse(kSkeletonJson, atlasA(), 0, "zero.json"), nullptr);
    EXPECT_EQ(SkeletonJson::parse(kSkeletonJson, atlasA(), std::numeric_limits<float>::quiet_NaN(), "nan.json"), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST(SkeletonBadInput, BadElementsAreSkipped)
{
    const char* json = R"({
      "bones": [
        { "name": "root" },
        { "name": "orphan", "parent": "missing" },
        { "name": "child", "parent": "orphan" },
        { "name": "far", "parent": "root", "x": 1e9 },
        { "name": "root" },
        { "name": "ok", "parent": "root", "rotation": 45 }
      ],
      "slots": [
        { "name": "s1", "bone": "ok", "attachment": "a" },
        { "name": "s2", "bone": "orphan", "attachment": "a" },
        { "name": "s3", "bone": "ok", "color": "nothex!!" },
        { "name": "s4", "bone": "ok", "attachment": "b" },
        { "name": "s5", "bone": "ok", "attachment": "c" }
      ],
      "skins": {
        "default": {
          "s1": { "a": { "path": "torso", "width": 10, "height": 10 } },
          "s4": { "b": { "path": "not_in_atlas", "width": 10, "height": 10 } },
          "s5": { "c": { "path": "torso", "width": -3, "height": 10 }, "d": { "type": "mesh", "width": 1, "height": 1 } },
          "s2": { "a": { "width": 1, "height": 1 } }
        }
      },
      "animations": {
        "a1": {
          "bones": {
            "ok": { "rotate": [ { "time": 1, "angle": 10 }, { "time": 0.5, "angle": 20 }, { "time": 2, "angle": 30, "curve": "bezier" } ],
                    "wiggle": [ { "time": 0 } ] },
            "orphan": { "rotate": [ { "time": 0, "angle": 1 } ] }
          },
          "slots": { "s1": { "attachment": [ { "time": -1, "name": "a" }, { "time": 0.2, "name": null } ] } }
        },
        "a2": "not an object"
      }
    })";
    std::string log;
    auto data = parseQuietly(json, &log);
    ASSERT_TRUE(data);
    // Left are root and ok. orphan names a missing parent, child falls with orphan, far lies at
    // 1e9 and the second root repeats a name.
    ASSERT_EQ(data->bones.size(), 2u) << log;
    EXPECT_EQ(data->bones[1].name, "ok");
    // s2 hangs on the dropped orphan and s3 has an unreadable colour. s4 and s5 lose just their
    // attachments, to a missing region and a negative width, so the slots stay and show nothing.
    ASSERT_EQ(data->slots.size(), 3u) << log;  // s1, s4, s5
    Skeleton sk(data);
    EXPECT_TRUE(sk.findSlot("s1")->getAttachment());
    EXPECT_FALSE(sk.findSlot("s4")->getAttachment());
    EXPECT_FALSE(sk.findSlot("s5")->getAttachment());
    EXPECT_NE(log.find("not_in_atlas"), std::string::npos);
    const Animation* a1 = data->findAnimation("a1");
    ASSERT_TRUE(a1);
    // The rotate timeline of ok is the one left: wiggle is not a known kind and orphan has no bone
    // to turn.
    ASSERT_EQ(a1->timelines.size(), 1u);
    EXPECT_EQ(a1->timelines[0].keys.size(), 1u);  // the out-of-order and the unknown-curve keys are gone
    ASSERT_EQ(a1->attachmentTimelines.size(), 1u);
    // The key at -1 is dropped; the one at 0.2, whose null name hides the attachment, stays.
    EXPECT_EQ(a1->attachmentTimelines[0].keys.size(), 1u);
    // Dropped keys do not count towards the duration: the rotate key at 2 is gone, so the kept key
    // at 1 sets it.
    EXPECT_FLOAT_EQ(a1->duration, 1.0f);
    EXPECT_EQ(data->findAnimation("a2"), nullptr);
}

TEST(SkeletonBadInput, AtlasRecordsAreCheckedOneByOne)
{
    const char* text = R"(page id=0 file="p.png" width=64 height=64
page id=0 file="again.png" width=64 height=64
page id=1 file="q.png" width=0 height=64
region name="good" page=0 x=0 y=0 width=8 height=8
region name="good" page=0 x=8 y=0 width=8 height=8
region name="outside" page=0 x=60 y=0 width=8 height=8
region name="turned_outside" page=0 x=0 y=60 width=8 height=2 rotated=true
region name="no_page" page=5 x=0 y=0 width=8 height=8
region name="word" page=0 x=abc y=0 width=8 height=8
region name="unclosed page=0 x=0 y=0 width=8 height=8
region name="flag" page=0 x=0 y=0 width=8 height=8 rotated=yes
region name="big" page=0 x=0 y=0 width=99999999999 height=8
filter linear
region name="spaced name" page=0 x=16 y=16 width=8 height=4 rotated=true offsetX=1 offsetY=2 origWidth=10 origHeight=8
)";
    testing::internal::CaptureStderr();
    auto atlas = Atlas::parse(text, "bad.atlas");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getPages().size(), 1u);
    ASSERT_EQ(atlas->getRegions().size(), 2u) << log;
    const AtlasRegion* r = atlas->findRegion("spaced name");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->rotated);
    EXPECT_EQ(r->offsetX, 1);
    EXPECT_EQ(r->offsetY, 2);
    EXPECT_EQ(r->origWidth, 10);
    EXPECT_EQ(r->origHeight, 8);
    const AtlasRegion* g = atlas->findRegion("good");
    ASSERT_TRUE(g);
    // x = 0 shows that the first "good" was kept, as its duplicate has x = 8. The original size,
    // left out in the text, falls back to the region's own.
    EXPECT_EQ(g->x, 0);
    EXPECT_EQ(g->origWidth, 8);
    EXPECT_FALSE(g->rotated);
    // Every bad line named its line number.
    for (const char* line : {":2:", ":3:", ":5:", ":6:", ":7:", ":8:", ":9:", ":10:", ":11:", ":12:", ":13:"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;
}

TEST(SkeletonBadInput, EmptyOrPagelessAtlasGivesNull)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Atlas::parse("", "empty.atlas"), nullptr);
    EXPECT_EQ(Atlas::parse("page id=0 file=\"p.png\" width=8 height=8\n", "noregion.atlas"), nullptr);
    EXPECT_EQ(Atlas::parse("region name=\"a\" page=0 x=0 y=0 width=1 height=1\n", "nopage.atlas"), nullptr);
    // The explicit length is needed because the text starts with a NUL byte, where a plain C
    // string would end.
    EXPECT_EQ(Atlas::parse(std::string("\0\xff\n=\"\n", 6), "binary.atlas"), nullptr);
    testing::internal::GetCapturedStderr();
}
