/*
 * Tests the pixel conversions of DeviceConfig in both values of isHd, and the UTF-8 byte counting
 * of TamRix. The conversions read the static fields isHd and offset, so one call's result depends
 * on what was set before it.
 */
#include "Framework/DeviceConfig.h"
#include "Framework/TamRix.h"

#include "EngineFixture.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

class DeviceConfigTest : public EngineFixture {
protected:
    // isHd and offset are static and outlive a test, so both go back to their defaults before the
    // base fixture is torn down.
    void TearDown() override
    {
        DeviceConfig::isHd = 1;
        DeviceConfig::offset = 0;
        EngineFixture::TearDown();
    }
};

TEST_F(DeviceConfigTest, ConversionsInBothBuilds)
{
    DeviceConfig::isHd = 1;
    EXPECT_EQ(DeviceConfig::relativePixel(320), 320);
    EXPECT_EQ(DeviceConfig::getTTFSize(12), 24);
    Node* n = Node::create();
    DeviceConfig::setPosition(100, 50, n);
    EXPECT_EQ(n->getPosition(), Point(100, 50));

    DeviceConfig::isHd = 0;
    EXPECT_EQ(DeviceConfig::relativePixel(320), 160);
    EXPECT_EQ(DeviceConfig::getTTFSize(12), 12);
    DeviceConfig::setOffset(10);
    DeviceConfig::setPosition(100, 50, n);
    // Both coordinates are halved and the offset is added to y alone: 100 / 2 = 50 and 50 / 2 + 10
    // = 35.
    EXPECT_EQ(n->getPosition(), Point(50, 35));
    EXPECT_EQ(DeviceConfig::getYPos(50), 35);
    DeviceConfig::setPositionY(7, n);
    // setPositionY adds the offset without halving, 7 + 10 = 17, and leaves x at 50.
    EXPECT_EQ(n->getPosition(), Point(50, 17));
}

TEST_F(DeviceConfigTest, SetPositionRetainTakesOneReference)
{
    Node* n = Node::create();
    unsigned before = n->getReferenceCount();
    DeviceConfig::setPositionRetain(1, 2, n);
    EXPECT_EQ(n->getReferenceCount(), before + 1);
    n->release();
}

TEST(TamRixTest, ByteCountsOfLeadingCharacters)
{
    const char* korean = "\xEA\xB0\x80\xEB\x82\x98";  // two three-byte syllables
    // n counts characters and bytes is the expected length: "a", a two-byte letter and "z" with n
    // = 2 give 1 + 2 = 3. An n past the end stops at the whole text, and a negative one gives 0.
    struct Case {
        const char* text;
        int n;
        int bytes;
    } cases[] = {
        {korean, 1, 3},
        {korean, 2, 6},
        {korean, 3, 6},
        {"ab", 5, 2},
        {"ab", 0, 0},
        {"ab", -1, 0},
        {"", 3, 0},
        {"a\xC3\xA9z", 2, 3},
        {"\xF0\x9F\x98\x80!", 2, 5},
        // A sequence cut short by the end of the text is not counted, never read past.
        {"a\xE3\x81", 2, 1},
        {"\xF0\x9F", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " text bytes=" << std::strlen(c.text));
        EXPECT_EQ(TamRix::getByteCountForCharCount(c.text, c.n), c.bytes);
    }
    EXPECT_EQ(TamRix::getByteCountForCharCount(nullptr, 3), 0);
}

} // namespace
