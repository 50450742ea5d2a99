/*
 * Tests how an item sheet is loaded, cached and cleared, and how sprites and animations are drawn
 * from it by key. Sheet "A" is loaded through getBatchNode, whose flag tells a fresh load from a
 * cached one. The later tests then ask the same items object for a start sprite or for an
 * EntityAction, which carries both the shared animation and the animate action that plays it.
 */
#include "EffectsFixture.h"

#include "battle/sheets/EntityAction.h"
#include "battle/sheets/VorlakBatchNodeItem.h"

#include "engine/actions/Animate.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/Animation.h"
#include "engine/cache/AnimationCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

class SheetsTest : public EngineFixture {
protected:
    VorlakBatchNodeItem items;
};

} // namespace

TEST_F(SheetsTest, AnItemSheetLoadsOnceUntilTheSheetsAreCleared)
{
    bool created = false;
    // The RefPtr keeps this sheet alive after clearBatchNode drops it from the cache.
    engine::RefPtr<engine::SpriteBatchNode> first(items.getBatchNode("A", created));
    ASSERT_TRUE(first);
    EXPECT_TRUE(created);
    EXPECT_EQ(items.getBatchNode("A", created), first.get());
    EXPECT_FALSE(created);
    items.clearBatchNode();
    EXPECT_EQ(items.getSheetCount(), 0u);
    EXPECT_NE(items.getBatchNode("A", created), nullptr);
    EXPECT_TRUE(created);
}

TEST_F(SheetsTest, AnItemsFirstFrameAndAnimationComeFromItsSheet)
{
    bool created = false;
    engine::SpriteBatchNode* sheet = items.getBatchNode("A", created);
    for (const char* key : {"coinSS", "coinSG", "coinBG", "coinGG", "hp1", "hp2", "sp1", "sp2", "card"}) {
        SCOPED_TRACE(key);
        engine::Sprite* sprite = nullptr;
        items.getStartSprite(key, sprite);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), sheet->getTexture());
        // The sprite comes with a reference that the caller has to give back.
        sprite->release();
        EntityAction action;
        items.getAction(key, action);
        ASSERT_NE(action.animate, nullptr);
        // The cache name is built from the key: "coinSS" is looked up as "item_coinSS_play".
        EXPECT_EQ(engine::AnimationCache::getInstance()->animationByName(std::string("item_") + key + "_play"),
                  action.animation);
    }
}

TEST_F(SheetsTest, AMissingFrameGivesNoSprite)
{
    allowMissingFiles();
    bool created = false;
    items.getBatchNode("A", created);
    // A non-null start value shows that getStartSprite itself writes null on failure.
    engine::Sprite* sprite = reinterpret_cast<engine::Sprite*>(1);
    items.getStartSprite("nothing", sprite);
    EXPECT_EQ(sprite, nullptr);
    EntityAction action;
    items.getAction("nothing", action);
    EXPECT_EQ(action.animate, nullptr);
    EXPECT_EQ(action.animation, nullptr);
}

TEST_F(SheetsTest, ADelayPerFrameChangesHowLongTheAnimationPlays)
{
    bool created = false;
    items.getBatchNode("A", created);
    EntityAction action;
    items.getAction("coinSS", action);
    ASSERT_NE(action.animate, nullptr);
    action.setDelayPerUnit(0.25f);
    EXPECT_FLOAT_EQ(action.getDelayPerUnit(), 0.25f);
    // The duration is delay times frame count: 8 frames at 0.25 would last 2 seconds.
    EXPECT_FLOAT_EQ(action.animate->getDuration(), 0.25f * action.animation->getFrameCount());
}
