/*
 * Checks what a hit costs the hero and what follows from it: the hurt status, the red tint, the
 * cry, and death with its effect on the battle. The first tests call hitByMonster directly, while
 * the death tests run whole frames with monsters over the hero to show where a pass stops. Shop
 * slot 3 holds the armour level and stats[1] the hp, and both are set by hand where a test needs
 * exact numbers.
 */
#include "HeroFixture.h"

#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Color.h"
#include "skeleton/SkeletonNode.h"

using namespace herotest;
using namespace PLAYER_STATUS;

namespace {
class HeroDamageTest : public HeroFixture {
protected:
    /// A box over the whole hero: it touches the body, the attack area and the weapon.
    engine::Rect overHero() const
    {
        const engine::Rect b = hero->getBoundingBox();
        return engine::Rect(b.origin.x - 200, b.origin.y - 50, b.size.width + 400, b.size.height + 100);
    }
};
} // namespace

TEST_F(HeroDamageTest, DamageTakenTable)
{
    // Armour takes off 3 per level, the fraction is dropped and at least 5 is taken: 20 with
    // armour 2 gives 14, 10.9 gives 10, and 30 with armour 10 would give 0 but costs 5.
    struct Case {
        float damage;
        int armour;
        int taken;
    };
    const Case cases[] = {
        {7, 1, 5}, {20, 2, 14}, {1, 0, 5}, {5, 0, 5}, {5.5f, 0, 5}, {100, 0, 100}, {10.9f, 0, 10}, {30, 10, 5},
    };
    makeHero(VorlakPlayer::HERO_ZIN);
    for (const Case& c : cases) {
        hero->stats[1] = 200;
        // The hurt status left by the previous case would protect the hero, so it is removed
        // before the next hit.
        hero->subStatus(PLAYER_HURT);
        shop(3) = c.armour;
        EXPECT_FALSE(hero->hitByMonster(0, c.damage));
        EXPECT_EQ(hero->stats[1], 200 - c.taken) << c.damage << " with armour " << c.armour;
        EXPECT_TRUE(hero->isStatus(PLAYER_HURT));
        EXPECT_EQ(hero->getSkeletonNode()->getColor(), engine::Color3B(255, 0, 0));
    }
    EXPECT_EQ(played("snd/s_40.mp3"), 8);
}

TEST_F(HeroDamageTest, EachHeroCriesItsOwnCry)
{
    const char* cries[] = {"snd/s_40.mp3", "snd/s_41.mp3", "snd/s_42.mp3"};
    for (int type = 0; type < 3; ++type) {
        makeHero(type, 300 + 200 * type);
        hero->hitByMonster(0, 10);
        EXPECT_EQ(played(cries[type]), 1) << type;
    }
}

TEST_F(HeroDamageTest, TheTutorialTakesNoHpButStillHurts)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    hero->addStatus(PLAYER_TUTORIAL, 0);
    const int hp = hero->stats[1];
    EXPECT_FALSE(hero->hitByMonster(0, 500));
    EXPECT_EQ(hero->stats[1], hp);
    EXPECT_TRUE(hero->isStatus(PLAYER_HURT));
    EXPECT_EQ(played("snd/s_40.mp3"), 1);
}

TEST_F(HeroDamageTest, DeathFailsTheBattleOnceAndEndsThePass)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    // 5 is also the least a hit can take, so the first touch kills whatever its damage.
    hero->stats[1] = 5;
    addMonster(FAMILY_MONSTER_FLY, overHero(), 1000);
    addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    heroFrame();
    EXPECT_FALSE(hero->getAlive());
    EXPECT_EQ(hero->stats[1], 0);
    EXPECT_EQ(GameVorlakSystem::director->getState(), 4) << "the director fails the battle";
    EXPECT_EQ(played("snd/s_40.mp3"), 1) << "the pass ends at the death: no second hit";
    EXPECT_GT(hero->getSkeletonNode()->numberOfRunningActions(), 0u) << "the body blinks";

    // The monsters are still there and the frames go on, so a hit on the dead hero would show up
    // as a second cry.
    for (int f = 0; f < 30; ++f)
        frame();
    EXPECT_EQ(played("snd/s_40.mp3"), 1) << "a dead hero is not hit again";
    EXPECT_EQ(hero->stats[1], 0);
}

TEST_F(HeroDamageTest, ADeathFiresNoProcOfTheSamePass)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    ASSERT_TRUE(monstersReady()) << "the monster base takes the hero's hits";
    shop(7) = 40;  // every normal strike reports the lightning
    hero->stats[1] = 5;
    hero->attackAnimation();
    hero->addStatus(PLAYER_HIT_STOP, 0);
    // The first monster (hidden, so harmless) is struck and reports the proc; the second's touch kills.
    FakeMonster* struck = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    FakeMonster* second = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    // Hiding stops the monster's touch but not the hero's weapon, so this one can be struck
    // without hurting.
    struck->addStatus(MONSTER_STATUS::MONSTER_HIDE, 1);
    heroFrame(0);
    EXPECT_EQ(struck->stats[1], 990);
    EXPECT_FALSE(hero->getAlive()) << "killed by the second monster's touch";
    EXPECT_EQ(played("snd/s_57.mp3"), 0) << "no proc after the death";
    // For one monster the touch is handled before the strike: the hero dies on contact, and the
    // swing already under way no longer reaches it.
    EXPECT_EQ(second->stats[1], 1000) << "the pass ended before the second monster";
}
