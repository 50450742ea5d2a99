/*
 * Checks what a player's hit does to a monster: damage, death, effects, knockback, chained procs
 * and drops. Most tests set shop levels, hero stats or the combo first, call hitByPlayer on a
 * slime, and read the slime's HP and the lists of the fake world. Chances of 0 or above 100 make
 * the random parts certain, so just one test depends on the spread of the generator. A hit returns
 * true only when it kills.
 */
#include "MonsterFixture.h"

#include "Framework/Random.h"
#include "core/CharacterData.h"
#include "objects/monster/VorlakMonsterBossA.h"
#include "objects/monster/VorlakMonsterSlime.h"
#include "objects/player/VorlakPlayer.h"

#include <gtest/gtest.h>

namespace {

class MonsterHitTest : public MonsterFixture {
protected:
    // Stat 6 is the hero's coin chance and stat 7 the potion chance, in percent. Both start at 0,
    // so a kill drops nothing until a test raises them.
    void SetUp() override
    {
        MonsterFixture::SetUp();
        hero = makeHero(0);
        world.heroObject = hero;
        // No random drops unless a test asks for them.
        hero->setStat(6, 0);
        hero->setStat(7, 0);
    }
    VorlakMonsterSlime* slime(int hp = 100)
    {
        return spawn(VorlakMonsterSlime::create(), 1000, "slime_01", 30, hp);
    }
    int shop(int goods, int level) { return CharacterData::sharedCharacterData()->playshop[goods] = level; }
    int countDrops(int kind) const
    {
        int n = 0;
        for (const auto& d : world.drops)
            n += d.kind == kind;
        return n;
    }

    VorlakPlayer* hero = nullptr;
};

TEST_F(MonsterHitTest, DamageByShopLevelCutsHpAfterTheSubtractionAndTruncatesTheLabel)
{
    struct Row {
        int level;
        float damage;
        int hpAfter;
        int label;
    };
    // Each level multiplies the damage by 1.4. At level 2 it is 19.6: 100 - 19.6 = 80.4 is cut to
    // 80 HP, while the label is cut to 19. Cutting the damage before subtracting would leave 81.
    const Row rows[] = {{0, 10.0f, 90, 10}, {1, 14.0f, 86, 14}, {2, 19.6f, 80, 19}, {3, 27.44f, 72, 27},
                        {4, 38.416f, 61, 38}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_NEAR(r.damage, VorlakMonster::damageForLevel(r.level), 1e-4);
        shop(2, r.level);
        VorlakMonsterSlime* m = slime(100);
        world.labels.clear();
        bool light = false, meteor = false;
        EXPECT_FALSE(m->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
        EXPECT_EQ(r.hpAfter, m->getStat(1));
        ASSERT_EQ(1u, world.labels.size());
        EXPECT_EQ(r.label, world.labels[0]);
    }
}

TEST_F(MonsterHitTest, ExactKillDiesAndAHitOnTheDeadIsIgnored)
{
    // 10 HP against a damage of 10 leaves exactly 0, which must count as dead.
    VorlakMonsterSlime* m = slime(10);
    bool light = false, meteor = false;
    EXPECT_TRUE(m->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
    EXPECT_FALSE(m->getAlive());
    EXPECT_EQ(1, world.countEffects(9));
    world.labels.clear();
    EXPECT_FALSE(m->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
    EXPECT_TRUE(world.labels.empty());
}

TEST_F(MonsterHitTest, HitEffectFollowsTheKindAndTheHero)
{
    struct Row {
        ATTACKED_TYPE type;
        int heroType;
        int effect;
    };
    // Only the skill effect depends on the hero, 22 for type 2 and 18 for types 0 and 1. A meteor
    // hit, checked after the loop, plays none.
    const Row rows[] = {{ATTACKED_NORMAL, 0, 1}, {ATTACKED_SKILL, 0, 18}, {ATTACKED_SKILL, 1, 18},
                        {ATTACKED_SKILL, 2, 22}, {ATTACKED_LIGHT, 0, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.effect);
        hero->setType(static_cast<unsigned>(r.heroType));
        world.effects.clear();
        bool light = false, meteor = false;
        slime()->hitByPlayer(r.type, hero, light, meteor);
        ASSERT_EQ(1u, world.effects.size());
        EXPECT_EQ(r.effect, world.effects[0].effect);
    }
    world.effects.clear();
    bool light = false, meteor = false;
    slime()->hitByPlayer(ATTACKED_METEOR, hero, light, meteor);
    EXPECT_TRUE(world.effects.empty());
}

TEST_F(MonsterHitTest, HitStunsKnocksBackAndWithoutAHeroNothingHappens)
{
    VorlakMonsterSlime* m = slime();
    bool light = false, meteor = false;
    // Without a hero the hit returns early: HP and life stay as they were, and the result is
    // false.
    EXPECT_FALSE(m->hitByPlayer(ATTACKED_NORMAL, nullptr, light, meteor));
    EXPECT_FALSE(m->monsterDie(nullptr));
    EXPECT_EQ(100, m->getStat(1));
    EXPECT_TRUE(m->getAlive());

    m->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor);
    EXPECT_TRUE(m->isStatus(MONSTER_STATUS::MONSTER_ATTACKED));
    EXPECT_TRUE(m->isStatus(MONSTER_STATUS::MONSTER_NECKBACK));
    // Read straight after the hit and before any frame, so the whole push is measured.
    const float x = m->getPosition().x;
    frames(13);
    EXPECT_FALSE(m->isStatus(MONSTER_STATUS::MONSTER_ATTACKED));
    EXPECT_FALSE(m->isStatus(MONSTER_STATUS::MONSTER_NECKBACK));
    // Pushed away from the hero, and the logical position followed the body.
    const float pushed = m->getPosition().x - x;
    // The push is about 100, to the right if the hero stands on the left. The 20 of tolerance
    // leaves room for other movement during the 13 frames.
    EXPECT_NEAR(hero->getPosition().x < x ? 100.0f : -100.0f, pushed, 20.0f);
}

TEST_F(MonsterHitTest, ProcsOnlyFromNormalHits)
{
    // Each level adds 3 %, so 34 levels make the proc certain.
    shop(7, 34);  // 102 % chance
    shop(9, 0);
    // The flags start opposite to the expected result, which proves that a normal hit writes both,
    // including the false one.
    bool light = false, meteor = true;
    slime()->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor);
    EXPECT_TRUE(light);
    EXPECT_FALSE(meteor);

    shop(7, 0);
    shop(9, 34);
    light = true;
    meteor = false;
    slime()->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor);
    EXPECT_FALSE(light);
    EXPECT_TRUE(meteor);

    // A skill or lightning hit never chains a proc: the caller's flags stay.
    shop(7, 34);
    // Goods 7 and 9 are both at level 34 here, so either proc would be certain if these kinds
    // could cause one.
    for (ATTACKED_TYPE t : {ATTACKED_SKILL, ATTACKED_LIGHT}) {
        light = false;
        meteor = false;
        slime()->hitByPlayer(t, hero, light, meteor);
        EXPECT_FALSE(light);
        EXPECT_FALSE(meteor);
    }
}

TEST_F(MonsterHitTest, CoinKindFollowsTheComboAndEveryFiftiethDropsTen)
{
    hero->setStat(6, 101);
    struct Row {
        int combo;
        int coin;
        bool ten;
    };
    // The coin is 10000 below a combo of 25, 10001 from 25 to 99 and 10002 from 100. Multiples of
    // 50 add one 10003, but a combo of 0 does not.
    const Row rows[] = {{0, 10000, false},  {24, 10000, false}, {25, 10001, false}, {49, 10001, false},
                        {50, 10001, true},  {99, 10001, false}, {100, 10002, true}, {150, 10002, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.combo);
        world.combo = r.combo;
        world.drops.clear();
        bool light = false, meteor = false;
        // 5 HP is less than the smallest damage of 10, so one hit is a sure kill.
        ASSERT_TRUE(slime(5)->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
        EXPECT_EQ(1, countDrops(r.coin));
        EXPECT_EQ(r.ten ? 1 : 0, countDrops(10003));
    }
}

TEST_F(MonsterHitTest, ConsumableItemsDoubleCoinsAndPotionsButNotTheTen)
{
    hero->setStat(6, 101);
    hero->setStat(7, 101);
    world.items[0] = true;
    world.items[1] = true;
    world.combo = 50;
    VorlakMonsterSlime* m = slime(5);
    // Taken before the hit, since the drops are expected where the monster stood.
    const engine::Point at = m->getPosition();
    bool light = false, meteor = false;
    ASSERT_TRUE(m->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor));
    EXPECT_EQ(2, countDrops(10001));
    EXPECT_EQ(1, countDrops(10003));
    EXPECT_EQ(2, countDrops(10006));
    for (const auto& d : world.drops) {
        // The second drop of a doubled pair lies 10 to the right and 10 up, so the two do not
        // cover each other.
        const bool twin = d.at.x == at.x + 10 && d.at.y == at.y + 10;
        EXPECT_TRUE(twin || (d.at.x == at.x && d.at.y == at.y)) << d.kind;
    }
}

TEST_F(MonsterHitTest, RandomDropsFollowTheHeroChancesWithASeededGenerator)
{
    hero->setStat(6, 50);
    hero->setStat(7, 0);
    int coins = 0;
    Random::seedGlobal = 7;
    for (int i = 0; i < 200; ++i) {
        world.drops.clear();
        bool light = false, meteor = false;
        slime(5)->hitByPlayer(ATTACKED_NORMAL, hero, light, meteor);
        coins += countDrops(10000);
        EXPECT_EQ(0, countDrops(10006));
    }
    // Half the deaths, give or take the generator's spread.
    EXPECT_GT(coins, 70);
    EXPECT_LT(coins, 130);
}

TEST_F(MonsterHitTest, MarkingForDeletionAddsTheMaximumHpToTheDamageTotal)
{
    VorlakMonsterSlime* m = slime(77);
    m->SetWaitDelete();
    EXPECT_EQ(77, world.monsterDamage);
    // Read while the monster still exists, because the next call carries out the deletion.
    const unsigned id = m->getEntityID();
    components->deleteFieldObjectsWaiting();
    ASSERT_EQ(1u, world.removedMonsters.size());
    EXPECT_EQ(id, world.removedMonsters[0]);
}

TEST_F(MonsterHitTest, FeverMakesMonstersUntouchableUntilItEnds)
{
    VorlakMonsterSlime* m = slime();
    components->startFeverMode(true);
    // The status is set on a monster that was already on the field, without a frame in between.
    EXPECT_TRUE(m->isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE));
    components->startFeverMode(false);
    EXPECT_FALSE(m->isStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE));
}

} // namespace
