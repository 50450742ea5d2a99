/*
 * Runs whole hero frames against fake monsters, items and the wandering special monster, and
 * checks who is struck, who is hurt and what is counted. A pass walks the entities of a family in
 * order, handling contact, strikes and kills, and fires procs such as the lightning at its end.
 * Dead monsters are only marked during a pass and are deleted at the start of the next. Statuses
 * on either side decide whether a contact or a strike counts, so the tests set them before the
 * frame runs.
 */
#include "HeroFixture.h"

#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/VorlakGameStage.h"
#include "core/VorlakObjectManager.h"

#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonNode.h"

using namespace herotest;
using namespace PLAYER_STATUS;

namespace {
class HeroCollisionTest : public HeroFixture {
protected:
    // The tests start with a zin; the midol test removes it and makes its own hero.
    void SetUp() override
    {
        HeroFixture::SetUp();
        makeHero(VorlakPlayer::HERO_ZIN);
    }
    /// Tests of strikes need the monster base's hit.
    bool strikesWork()
    {
        return monstersReady();
    }
    // The box reaches 200 past the hero on the left and right and 50 above and below, so it covers
    // the body, the weapon and the attack area. It is computed from the hero's place at the time
    // of the call.
    engine::Rect overHero() const
    {
        const engine::Rect b = hero->getBoundingBox();
        return engine::Rect(b.origin.x - 200, b.origin.y - 50, b.size.width + 400, b.size.height + 100);
    }
    /// A box well away from the hero.
    engine::Rect farAway() const { return engine::Rect(2000, 2000, 10, 10); }
    /// The stage's phases run until one kill before the boss phase.
    void reachTheLastKillBeforeTheBoss()
    {
        battle->startStage(true);
        // The limit turns a stage that never gets to its boss into a failure instead of an endless
        // loop.
        int guard = 0;
        while (guard++ < 200) {
            const STAGE_PHASE* phase = battle->currentPhase();
            ASSERT_NE(phase, nullptr);
            // Two phases left means the current one and the boss phase. With clear at 10, the loop
            // stops at 9 kills, so the next kill opens the boss phase.
            if (battle->getPhasesLeft() == 2 && battle->getPhaseKills() + 1 == phase->clear)
                return;
            battle->addKillCount(1, 1000);
        }
        // A fatal failure returns from this helper alone; the calling test records it and runs on.
        FAIL() << "the stage has no boss phase";
    }
};
} // namespace

TEST_F(HeroCollisionTest, AMonsterInFrontStartsTheComboAndIsStruckInTheSameFrame)
{
    ASSERT_TRUE(strikesWork()) << "the monster base takes the hero's hits";
    hero->addStatus(PLAYER_HURT, 10);  // no contact damage in this test
    FakeMonster* monster = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    EXPECT_FALSE(hero->isAttackAnimating());
    heroFrame();
    EXPECT_TRUE(hero->isAttackAnimating());
    EXPECT_EQ(hero->getComboStep(), 1);
    EXPECT_EQ(monster->stats[1], 990) << "struck at once, without a frame of lag";
    // The strike leaves a status on both sides, and the frame that follows costs the monster
    // nothing.
    EXPECT_TRUE(hero->isStatus(PLAYER_HIT_STOP));
    EXPECT_TRUE(monster->isStatus(MONSTER_STATUS::MONSTER_ATTACKED));
    heroFrame();
    EXPECT_EQ(monster->stats[1], 990) << "hit stun keeps the weapon off";
}

TEST_F(HeroCollisionTest, ProcsFireAtMostOncePerPass)
{
    ASSERT_TRUE(strikesWork()) << "the monster base takes the hero's hits";
    hero->addStatus(PLAYER_HURT, 10);
    shop(7) = 40;  // lightning on every normal strike
    std::vector<FakeMonster*> monsters;
    for (int i = 0; i < 3; ++i)
        monsters.push_back(addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000));
    heroFrame();
    EXPECT_EQ(played("snd/s_57.mp3"), 1) << "one lightning for three strikes in one pass";
    int lost = 0;
    // The losses are summed over all three monsters, so the test does not depend on which of them
    // the bolt hits.
    for (FakeMonster* m : monsters)
        lost += 1000 - m->stats[1];
    EXPECT_EQ(lost, 3 * 10 + 10) << "three strikes and one bolt";
}

TEST_F(HeroCollisionTest, AKillIsCountedAndMarkedOnceAndDeletedAtTheNextPass)
{
    ASSERT_TRUE(strikesWork()) << "the monster base takes the hero's hits";
    hero->addStatus(PLAYER_HURT, 10);
    battle->startStage(true);
    FakeMonster* monster = addMonster(FAMILY_MONSTER_GROUND, overHero(), 10);
    // The id is kept because the next pass deletes the monster, after which its pointer must not
    // be used.
    const unsigned id = monster->getEntityID();
    heroFrame();
    EXPECT_FALSE(monster->getAlive());
    EXPECT_TRUE(monster->getWaitDelete());
    EXPECT_EQ(battle->getKilledTotal(), 1);
    EXPECT_EQ(battle->getMonsterDamageTotal(), 10);
    // The monster is marked but still present until this frame; the unchanged totals below show
    // that it is not counted a second time.
    heroFrame();
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntity(id), nullptr) << "deleted at the start of the next pass";
    EXPECT_EQ(battle->getKilledTotal(), 1);
    EXPECT_EQ(battle->getMonsterDamageTotal(), 10);
}

TEST_F(HeroCollisionTest, ABossPhaseKillEndsThePassWithoutProcs)
{
    ASSERT_TRUE(strikesWork()) << "the monster base takes the hero's hits";
    hero->addStatus(PLAYER_HURT, 10);
    reachTheLastKillBeforeTheBoss();
    // The helper has already added kills of its own, so the test compares against this count and
    // not against 0.
    const int killsBefore = battle->getKilledTotal();
    shop(7) = 40;
    // All in one family, so one pass: the first strike's proc is due at the end of that pass.
    FakeMonster* first = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    // The order of adding matters: the first monster is struck, this one dies from a single strike
    // of 10 and opens the boss phase, and the third is not reached.
    FakeMonster* killed = addMonster(FAMILY_MONSTER_GROUND, overHero(), 10);
    FakeMonster* after = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    heroFrame();
    EXPECT_TRUE(battle->isBossPhase());
    // Just the struck monster counts as a kill; the two removed by the clear do not.
    EXPECT_EQ(battle->getKilledTotal(), killsBefore + 1);
    EXPECT_EQ(first->stats[1], 990);
    EXPECT_EQ(after->stats[1], 1000) << "the pass ended at the boss-phase kill";
    EXPECT_EQ(played("snd/s_57.mp3"), 0) << "the earlier strike's proc is lost";
    // The boss phase's clear marked all three; each adds its damage once.
    EXPECT_TRUE(first->getWaitDelete());
    EXPECT_TRUE(killed->getWaitDelete());
    EXPECT_TRUE(after->getWaitDelete());
    const int damage = battle->getMonsterDamageTotal();
    // A cleared monster adds its full 1000: the first counts 10 from the strike and 990 from the
    // clear, the third all 1000 from the clear.
    EXPECT_EQ(damage, 1000 + 10 + 1000);
    heroFrame();
    heroFrame();
    EXPECT_EQ(battle->getMonsterDamageTotal(), damage);
    EXPECT_EQ(battle->getKilledTotal(), killsBefore + 1);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_GROUND), 0);
}

TEST_F(HeroCollisionTest, TheMidolHasNoAutomaticAttackButItsTornadoStrikes)
{
    ASSERT_TRUE(strikesWork()) << "the monster base takes the hero's hits";
    // A fresh midol in place of the zin.
    hero->removeEntity();
    makeHero(VorlakPlayer::HERO_MIDOL);
    hero->addStatus(PLAYER_HURT, 10);
    FakeMonster* monster = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    heroFrame();
    EXPECT_EQ(monster->stats[1], 1000);
    EXPECT_FALSE(hero->isAttackAnimating());
    // The frame before left the monster at 1000 although it stood over the hero; the midol strikes
    // only once its action has started the tornado.
    hero->action();
    heroFrame();
    EXPECT_EQ(monster->stats[1], 990);
}

TEST_F(HeroCollisionTest, UntouchableAndHiddenMonsters)
{
    FakeMonster* monster = addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    // The two statuses cover different directions: untouchable keeps the hero's attack away,
    // hidden keeps the monster's touch from hurting.
    monster->addStatus(MONSTER_STATUS::MONSTER_UNTOUCHABLE, 10);
    monster->addStatus(MONSTER_STATUS::MONSTER_HIDE, 10);
    const int hp = hero->stats[1];
    heroFrame();
    EXPECT_EQ(hero->stats[1], hp) << "a hidden monster does not hurt";
    EXPECT_FALSE(hero->isAttackAnimating()) << "an untouchable monster starts no attack";
    // The attack is started by hand, since this monster does not trigger one. The weapon is then
    // really out when it fails to strike.
    hero->attackAnimation();
    heroFrame();
    EXPECT_EQ(monster->stats[1], 1000) << "nor is it struck";
}

TEST_F(HeroCollisionTest, ContactDamageOnceThenProtected)
{
    addMonster(FAMILY_MONSTER_FLY, overHero(), 1000);
    addMonster(FAMILY_MONSTER_GROUND, overHero(), 1000);
    const int hp = hero->stats[1];
    heroFrame();
    // The loss is 7 in all and not 14: the first touch sets the hurt status, which shields the
    // hero from the second monster, even though that one belongs to another family.
    EXPECT_EQ(hero->stats[1], hp - 7) << "the second monster meets a hurt hero";
    EXPECT_TRUE(hero->isProtected());
}

TEST_F(HeroCollisionTest, MonstersAwayFromTheHeroDoNothing)
{
    FakeMonster* monster = addMonster(FAMILY_MONSTER_GROUND, farAway(), 1000);
    const int hp = hero->stats[1];
    heroFrame();
    EXPECT_EQ(hero->stats[1], hp);
    EXPECT_EQ(monster->stats[1], 1000);
    EXPECT_FALSE(hero->isAttackAnimating());
}

TEST_F(HeroCollisionTest, ItemsArePickedUpWhileTheHeroIsProtected)
{
    for (VALUES status : {PLAYER_HURT, PLAYER_SPECIAL_PROTECT}) {
        hero->addStatus(status, 10);
        const int coins = battle->getCoin();
        const engine::Rect body = hero->getBoundingBox("body");
        const engine::Point at(body.getMidX(), body.getMidY());
        ASSERT_NE(GameVorlakSystem::itemSpawnManager->spawnItem(10000, at, true), nullptr);
        ASSERT_NE(GameVorlakSystem::itemSpawnManager->spawnItem(10001, at, true), nullptr);
        heroFrame();
        // Item 10000 is worth 1 coin and item 10001 is worth 2, so a single frame adds 3.
        EXPECT_EQ(battle->getCoin(), coins + 1 + 2) << "both coins in one pass, status " << status;
        // The status is taken off again so that the next round tests its own protection and not
        // the one left over.
        hero->subStatus(status);
    }
}

TEST_F(HeroCollisionTest, TheWanderingSpecialMonsterHurtsByFiveAndGivesACardWhenStruck)
{
    VorlakFieldObject* wanderer = GameVorlakSystem::npcSpawnManager->addSpecialmon(7000, engine::Point(0, 0));
    ASSERT_NE(wanderer, nullptr);
    const engine::Point at = hero->getCenterPosition();
    wanderer->setPosition(at);
    // With its target equal to its position the wanderer stays on the hero for both frames.
    wanderer->setMoveTarget(at);
    const int hp = hero->stats[1];
    heroFrame(0);
    EXPECT_EQ(hero->stats[1], hp - 5) << "a touch of 1 is raised to 5";
    // Touching the hero does not remove the wanderer; that takes a strike.
    EXPECT_FALSE(wanderer->getWaitDelete());

    hero->attackAnimation();
    heroFrame(0);
    EXPECT_TRUE(wanderer->getWaitDelete()) << "struck: it leaves a card and goes";
    EXPECT_TRUE(hero->isStatus(PLAYER_HIT_STOP));
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_ITEM), 1) << "the card";
}
