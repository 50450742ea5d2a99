// The hero spawner: one hero per type, its skeleton variant and weapon skin from the run's shop levels.
#include "SpawnFixture.h"

#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "core/PlayerSpawnManager.h"
#include "core/VorlakObjectManager.h"

#include "battle/FieldLayerMonster.h"
#include "objects/player/VorlakPlayer.h"

#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonNode.h"

#include "engine/scene/Layer.h"

namespace {

// Checks how shop levels in the shared profile turn into a hero's look. getPlayer creates a hero
// for a type or returns the existing one, and updateEquip applies changed levels to it. Level
// index 2 selects the weapon skin and index 3 the skeleton variant. Levels start at zero, while
// names and skins count from one. The profile outlives a test, so the fixture clears its levels
// before and after each one.
class HeroSpawn : public SpawnFixture {
protected:
    void SetUp() override
    {
        SpawnFixture::SetUp();
        profile = CharacterData::sharedCharacterData();
        for (int& level : profile->playshop)
            level = 0;
    }
    void TearDown() override
    {
        // Cleared here as well, because the next test to use the shared profile may belong to a
        // fixture that does not reset it.
        for (int& level : profile->playshop)
            level = 0;
        SpawnFixture::TearDown();
    }

    // Gives an empty string when no skin is set, so a comparison fails with a readable message
    // instead of reading through null.
    static std::string skinOf(VorlakPlayer* hero)
    {
        const skeleton::SkinData* skin = hero->getSkeletonNode()->getSkeleton().getSkin();
        return skin ? skin->name : std::string();
    }

    PlayerSpawnManager& heroes() { return *GameVorlakSystem::playerSpawnManager; }
    CharacterData* profile = nullptr;
};

TEST_F(HeroSpawn, OneHeroPerTypeWithItsVariantAndWeapon)
{
    // Only the weapon level is raised: level 1 gives weapon2, while the untouched variant level 0
    // gives shaq_01.
    profile->playshop[2] = 1;
    VorlakPlayer* shaq = heroes().getPlayer(2);
    ASSERT_NE(shaq, nullptr);
    EXPECT_EQ(shaq->getName(), "shaq_01");
    EXPECT_EQ(skinOf(shaq), "weapon2");
    EXPECT_EQ(shaq->getBodyNode()->getParent(), GameVorlakSystem::fieldMonster->getLayer());
    // Taken before the second call, so the comparison does not depend on how many entities one
    // hero brings.
    const int entities = entitiesIn(0, 10);
    EXPECT_EQ(heroes().getPlayer(2), shaq);
    EXPECT_EQ(entitiesIn(0, 10), entities) << "the second call creates nothing";
    EXPECT_EQ(heroes().getObjects().size(), 1u);
}

TEST_F(HeroSpawn, DefenceReloadsTheSkeletonInPlaceAttackOnlyChangesTheSkin)
{
    VorlakPlayer* zin = heroes().getPlayer(0);
    ASSERT_NE(zin, nullptr);
    EXPECT_EQ(zin->getName(), "zin_01");
    EXPECT_EQ(skinOf(zin), "weapon1");
    // Place and facing are set away from a new hero's values, so it shows whether the reload
    // carries them over.
    zin->setPosition(engine::Point(350, 160));
    zin->flipX(true);

    // Variant level 1 means skeleton 02. This needs a new body node, and the weapon skin has to be
    // put on again.
    profile->playshop[3] = 1;
    engine::Node* before = zin->getBodyNode();
    heroes().updateEquip(0);
    EXPECT_EQ(zin->getName(), "zin_02");
    EXPECT_NE(zin->getBodyNode(), before);
    EXPECT_FLOAT_EQ(zin->getPosition().x, 350.0f);
    EXPECT_TRUE(zin->isFlipX());
    EXPECT_EQ(skinOf(zin), "weapon1");
    // One child means that the old body left the layer when the new one was added.
    EXPECT_EQ(GameVorlakSystem::fieldMonster->getLayer()->getChildrenCount(), 1u);

    // Weapon level 3 gives weapon4. A skin can be changed on the loaded skeleton, so the body node
    // must stay the same.
    profile->playshop[2] = 3;
    before = zin->getBodyNode();
    heroes().updateEquip(0);
    EXPECT_EQ(zin->getBodyNode(), before) << "the skeleton stays";
    EXPECT_EQ(skinOf(zin), "weapon4");
}

TEST_F(HeroSpawn, AMissingVariantKeepsTheOneTheHeroWears)
{
    allowMissingFiles();
    VorlakPlayer* midol = heroes().getPlayer(1);
    ASSERT_NE(midol, nullptr);
    midol->setPosition(engine::Point(500, 160));
    midol->setMoveTarget(engine::Point(500, 160));
    midol->flipX(true);
    // A new hero starts with this flag on. Turning it off first shows that the failed reload does
    // not start the hero afresh.
    midol->setSceneActing(false);
    // No skeleton exists for this level, so the load fails, and the hero must keep its old name,
    // body, place and facing.
    profile->playshop[3] = 40;
    heroes().updateEquip(1);
    EXPECT_EQ(midol->getName(), "midol_01");
    EXPECT_FLOAT_EQ(midol->getPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(midol->getMoveTarget().x, 500.0f);
    EXPECT_TRUE(midol->isFlipX());
    EXPECT_FALSE(midol->getSceneActing());
    ASSERT_NE(midol->getBodyNode(), nullptr);
    EXPECT_EQ(midol->getBodyNode()->getParent(), GameVorlakSystem::fieldMonster->getLayer());
}

// The hero is built directly and given an entity by hand, so the manager has no entry for it.
// deletePlayer must still remove the entity and not stop when the registry lookup finds nothing.
TEST_F(HeroSpawn, AnUnregisteredHeroStillLosesItsEntity)
{
    VorlakPlayer* hero = VorlakPlayer::createHero(0);
    ASSERT_NE(hero, nullptr);
    hero->setEntity(GameVorlakSystem::entityManager->createEntity());
    EXPECT_EQ(entitiesIn(0, 0), 1);
    heroes().deletePlayer(hero);
    EXPECT_EQ(entitiesIn(0, 0), 0);
}

} // namespace
