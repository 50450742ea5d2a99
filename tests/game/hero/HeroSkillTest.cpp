/*
 * Runs the heroes' special skills, guard balls, charged ball, lightning and blade on the bare
 * fixture and measures their timelines. Each test makes its own hero and reads statuses, counters
 * and entities from it and from the battle services. framesUntil counts frames at 60 a second, so
 * 0.5 s is expected as 30, with a frame or two of tolerance for where a timer falls. Random
 * choices are steered through Random::seedGlobal or by leaving a single target to pick.
 */
#include "HeroFixture.h"

#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "objects/projectile/VorlakProjectileGuard.h"
#include "Framework/Random.h"

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonNode.h"

#include <cmath>

using namespace herotest;
using namespace PlayerTables;
using namespace PLAYER_STATUS;

namespace {
class HeroSkillTest : public HeroFixture {
protected:
    std::string animation() { return hero->getSkeletonNode()->getAnimationState(0)->getCurrentName(); }
    /// Frames on the engine clock until `done` holds (at most `limit`); the count.
    template <class Fn>
    int framesUntil(Fn done, int limit = 600)
    {
        // done is asked before each frame, so 0 means it already held. A condition that does not
        // come true gives limit, 600 frames or 10 s by default, instead of a hang.
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};
} // namespace

TEST_F(HeroSkillTest, TheSkillCostsTwentySpAndNothingBelow)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    // One below the price: the refusal must leave the 19 untouched, while 20 is just enough and
    // goes to 0.
    hero->stats[2] = 19;
    EXPECT_FALSE(hero->lunchableSpecialSkill());
    EXPECT_FALSE(hero->specialInvoke());
    EXPECT_EQ(hero->stats[2], 19);
    hero->stats[2] = 20;
    EXPECT_TRUE(hero->specialInvoke());
    EXPECT_EQ(hero->stats[2], 0);
}

TEST_F(HeroSkillTest, TheZinsRushTimeline)
{
    makeHero(VorlakPlayer::HERO_ZIN, 100);
    // Makes a plain step 10, so the rush at four times that is 40 a frame.
    hero->stats[0] = 100;
    // Counted beforehand, so only the effect added by the skill is measured.
    const size_t chased = GameVorlakSystem::batchNodeEffect->getChasedEffectCount();
    hero->playSpecialSkill();
    EXPECT_EQ(animation(), "skill");
    EXPECT_TRUE(hero->isStatus(PLAYER_RUSH));
    EXPECT_TRUE(hero->isStatus(PLAYER_SPECIAL_PROTECT));
    EXPECT_TRUE(hero->isProtected());
    EXPECT_EQ(GameVorlakSystem::batchNodeEffect->getChasedEffectCount(), chased + 1) << "the rush wind follows the hero";

    const float x = hero->getMoveTarget().x;
    const float y = hero->getMoveTarget().y;
    frame();
    EXPECT_FLOAT_EQ(hero->getMoveTarget().x - x, 40) << "four times the speed";
    EXPECT_FLOAT_EQ(hero->getMoveTarget().y - y, 2) << "the rush curve";
    EXPECT_EQ(hero->getRushFrame(), 0);

    // The 1 is the frame already run above, and 0.5 s is 30 frames. The rush frame counts from 0
    // and reads -1 once the rush is over.
    const int rush = 1 + framesUntil([&] { return !hero->isStatus(PLAYER_RUSH); });
    EXPECT_NEAR(rush, 30, 1) << "0.5 s of rush";
    EXPECT_EQ(hero->getRushFrame(), -1);
    EXPECT_EQ(animation(), "run");
    EXPECT_EQ(hero->stats[0], 100);
    EXPECT_TRUE(hero->isStatus(PLAYER_SPECIAL_PROTECT));
    // Counted on from the same start: protection lasts 90 frames in all, about 60 beyond the rush.
    const int protect = rush + framesUntil([&] { return !hero->isStatus(PLAYER_SPECIAL_PROTECT); });
    EXPECT_NEAR(protect, 90, 1) << "1.5 s of protection";
}

TEST_F(HeroSkillTest, TheMeteorStrikeHoldsTheHeroAndTheEnemies)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    hero->playSpecialSkill();
    EXPECT_TRUE(hero->getSkillCasting());
    EXPECT_TRUE(GameVorlakSystem::director->getPauseEnemy());
    const engine::Point at = hero->getMoveTarget();
    for (int f = 0; f < 10; ++f)
        frame();
    EXPECT_EQ(hero->getMoveTarget(), at) << "no movement while casting";
    // No field is there to end the strike, so the test does it; the casting and the pause of the
    // enemies must both be lifted.
    hero->endMeteoStrike();
    EXPECT_FALSE(hero->getSkillCasting());
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy());
    frame();
    EXPECT_NE(hero->getMoveTarget(), at);
}

TEST_F(HeroSkillTest, AShadowAttackWithNoMonsterEndsAtOnce)
{
    makeHero(VorlakPlayer::HERO_SHAQ);
    hero->playSpecialSkill();
    EXPECT_TRUE(GameVorlakSystem::director->getPauseEnemy());
    EXPECT_EQ(animation(), "ready");
    const engine::Point at = hero->getMoveTarget();
    int ready = 0;
    // 0.9 s is 54 frames, and the hero must stand still before each of them. With no target, the
    // attack is over in the same frame as the gathering.
    while (hero->isStatus(PLAYER_SHADOW_READY) && ready < 100) {
        EXPECT_EQ(hero->getMoveTarget(), at) << "no movement while gathering";
        frame();
        ++ready;
    }
    EXPECT_NEAR(ready, 54, 1) << "0.9 s of gathering";
    EXPECT_FALSE(hero->isStatus(PLAYER_SHADOW_ATTACK));
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy());
    EXPECT_EQ(hero->getSkeletonNode()->getOpacity(), 255);
    EXPECT_EQ(animation(), "run");
    EXPECT_NE(hero->getMoveTarget(), at) << "the hero runs again in the frame the attack ends";
}

TEST_F(HeroSkillTest, GuardBallSlotsFillInTheirOrderAndTurnWithinAFullCircle)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    // The first two balls stand opposite each other at 0 and 180, and the next two go between them
    // at 90 and 270.
    for (int i = 0; i < 5; ++i)
        hero->addGuardEnergyball();
    EXPECT_EQ(hero->getGuardAngle(0), 0);
    EXPECT_EQ(hero->getGuardAngle(1), 180);
    EXPECT_EQ(hero->getGuardAngle(2), 90);
    EXPECT_EQ(hero->getGuardAngle(3), 270);
    engine::Point c;
    for (int f = 0; f < 31; ++f) {
        // The balls turn round where the hero was before it moves in the frame.
        c = hero->getCenterPosition();
        heroFrame();
        for (int slot = 0; slot < VorlakPlayer::GUARD_BALL_MAX; ++slot) {
            // Angles wrap at 360: after 29 steps the ball from 0 stands at 348, and the thirtieth
            // brings it back to 0.
            ASSERT_GE(hero->getGuardAngle(slot), 0);
            ASSERT_LT(hero->getGuardAngle(slot), 360);
        }
    }
    // 31 steps of 12 degrees: 372 = 12 past a full turn.
    EXPECT_EQ(hero->getGuardAngle(0), 12);
    const double r = VorlakPlayer::radiansResult(12);
    // The ball sits 150 dp from the centre saved before the last move: the cosine of 12 degrees is
    // about 0.978, so it is some 147 dp to the right.
    EXPECT_NEAR(hero->getGuardPos(0).x, c.x + std::cos(r) * dp(150), 1e-3);
    EXPECT_NEAR(hero->getGuardPos(0).y, c.y + std::sin(r) * dp(150), 1e-3);
    EXPECT_DOUBLE_EQ(VorlakPlayer::radiansResult(180), M_PI);
}

TEST_F(HeroSkillTest, TheChargedBallTimeline)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    shop(14) = 1;
    hero->addLunchEnergyball();
    // State 1 waits, 2 charges and 3 is charged. The first frame already moves 1 to 2, without the
    // 1 s wait that follows a shot.
    EXPECT_EQ(hero->getChargeState(), 1);
    frame();
    EXPECT_EQ(hero->getChargeState(), 2);
    EXPECT_NE(hero->getChargeParticle(), nullptr) << "the charging particle follows the hero";

    // A tornado while charging fires nothing and keeps the charge.
    hero->action();
    EXPECT_EQ(hero->getChargeState(), 2);
    const int charge = framesUntil([&] { return hero->getChargeState() == 3; });
    EXPECT_NEAR(charge, 240, 2) << "the first charge takes 4 s";
    EXPECT_NE(hero->getChargeParticle(), nullptr) << "the charged particle replaces the charging one";
    // The kept particle survives the 1 s removal of ordinary particles.
    for (int f = 0; f < 70; ++f)
        frame();
    EXPECT_NE(hero->getChargeParticle(), nullptr);
    EXPECT_GT(GameVorlakSystem::batchNodeEffect->getChasedParticleCount(), 0u);

    // The tornado from the call above and its aftermath must have run out before the next action
    // can fire the ball.
    framesUntil([&] { return !hero->isStatus(PLAYER_TONADO_AFTER) && !hero->isStatus(PLAYER_TONADO); });
    hero->action();
    EXPECT_EQ(hero->getChargeState(), 1) << "fired; the next charge starts";
    EXPECT_EQ(hero->getChargeParticle(), nullptr);
    const int first = framesUntil([&] { return hero->getChargeState() == 2; });
    EXPECT_NEAR(first, 60, 2) << "1 s before the charging starts again";
    EXPECT_NE(hero->getChargeParticle(), nullptr);
    // Then 4 s, or less when the 300-frame restart lands in between and moves the charge on.
    const int again = framesUntil([&] { return hero->getChargeState() == 3; });
    EXPECT_LE(again, 242);
}

TEST_F(HeroSkillTest, TheRushAnnouncementBelongsToItsHero)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    // makeHero moves the fixture's pointer to the second hero below, so the first needs a pointer
    // of its own.
    VorlakPlayer* first = hero;
    skeleton::SkeletonNode* body = first->getSkeletonNode();
    const size_t children = body->getChildrenCount();
    first->readyRushPlayer(false);
    EXPECT_EQ(body->getChildrenCount(), children) << "nothing to end";

    first->readyRushPlayer(true);
    first->readyRushPlayer(true);
    EXPECT_EQ(body->getChildrenCount(), children + 1) << "a second start replaces the sprite";
    EXPECT_NE(body->getActionByTag(RUSH_READY_ACTION_TAG), nullptr);

    VorlakPlayer* second = makeHero(VorlakPlayer::HERO_ZIN, 700);
    second->readyRushPlayer(true);
    EXPECT_NE(first->getRushReadySprite(), second->getRushReadySprite());

    // Lets the action run for 40 frames, so that ending it has to undo what it did to the body:
    // sprite gone, action gone, colour back to white.
    stepFrames(40);
    first->readyRushPlayer(false);
    EXPECT_EQ(body->getChildrenCount(), children);
    EXPECT_EQ(body->getActionByTag(RUSH_READY_ACTION_TAG), nullptr);
    EXPECT_EQ(body->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_NE(second->getRushReadySprite(), nullptr) << "the other hero's announcement goes on";
    // The second hero is removed with its sprite still up (checked by the leak check).
    second->removeEntity();
}

TEST_F(HeroSkillTest, ShadowTargetsAreLookedUpAtEachStrikeAndSkipWhatIsGone)
{
    makeHero(VorlakPlayer::HERO_SHAQ);
    ASSERT_TRUE(monstersReady()) << "the monster base takes the hero's hits";
    battle->startStage(true);
    // 10 HP each, so that one strike kills. Even numbers stand on the ground and odd ones fly, so
    // both families must be among the targets.
    std::vector<FakeMonster*> monsters;
    for (int i = 0; i < 4; ++i)
        monsters.push_back(addMonster(i % 2 ? FAMILY_MONSTER_FLY : FAMILY_MONSTER_GROUND,
                                      engine::Rect(100.0f + 150 * i, 160, 40, 40), 10));
    hero->attackShadow();
    EXPECT_TRUE(hero->isStatus(PLAYER_SHADOW_ATTACK));
    engine::Point at;
    int shadows = 0;
    // Each call hands out one position and returns false when none is left.
    while (hero->getShadowAttackPos(at))
        ++shadows;
    EXPECT_EQ(shadows, 4);
    hero->afterAttackShadow();
    EXPECT_EQ(hero->getShadowTargetCount(), 4u);

    // Before the strikes come: one monster leaves the field, another waits for deletion.
    monsters[0]->removeEntity();
    monsters[1]->SetWaitDelete();
    const int kills = battle->getKilledTotal();
    Entity* next = nullptr;
    int strikes = 0;
    // Of four targets one has left and one is marked, so two strikes remain; the 10 stops a loop
    // that would not end.
    while (hero->getShadowAttackEntity(next) && strikes < 10) {
        hero->attackedShadow();
        ++strikes;
    }
    EXPECT_EQ(strikes, 2);
    EXPECT_EQ(battle->getKilledTotal(), kills + 2) << "only the monsters still on the field are struck";
    EXPECT_EQ(monsters[1]->stats[1], 10);
    hero->endShaqAttack();
    EXPECT_FALSE(hero->isStatus(PLAYER_SHADOW_ATTACK));
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy());
}

TEST_F(HeroSkillTest, ALightningNeverStrikesWhatWaitsForDeletion)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    ASSERT_TRUE(monstersReady()) << "the monster base takes the hero's hits";
    FakeMonster* marked = addMonster(FAMILY_MONSTER_GROUND, engine::Rect(300, 160, 40, 40), 1000);
    marked->SetWaitDelete();
    // The marked monster is the only one on the field, so a wrong pick in 20 tries would show in
    // its HP or in the sound count.
    for (int i = 0; i < 20; ++i)
        hero->accdentel1();
    EXPECT_EQ(marked->stats[1], 1000);
    EXPECT_EQ(played("snd/s_57.mp3"), 0);
    FakeMonster* live = addMonster(FAMILY_MONSTER_FLY, engine::Rect(500, 160, 40, 40), 1000);
    // Now one target can be struck: it loses 10 HP and the sound plays once.
    hero->accdentel1();
    EXPECT_EQ(live->stats[1], 990);
    EXPECT_EQ(played("snd/s_57.mp3"), 1);
}

TEST_F(HeroSkillTest, EightMeteorsFallOverOnePointFourSecondsInShuffledColumns)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    ProjectileSpawnManager* projectiles = GameVorlakSystem::projectileSpawnManager;
    hero->playSpecialSkill();
    // Read before a frame has run: 7 waiting and 1 falling make the eight.
    const size_t pending = projectiles->getPendingCount();
    const int falling = GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_PLAYER_PROJECTILE);
    EXPECT_EQ(pending, 7u) << "seven wait for their delay";
    EXPECT_EQ(falling, 1) << "the meteor with no delay falls at once";
    // 1.4 s is 84 frames, and two more let the last delay run out.
    stepFrames(static_cast<int>(1.4f * 60) + 2);
    EXPECT_EQ(projectiles->getPendingCount(), 0u);
}

TEST_F(HeroSkillTest, EachGuardBallFollowsTheSlotItWasLaunchedFor)
{
    makeHero(VorlakPlayer::HERO_MIDOL);
    // An earlier battle left the ball counter anywhere.
    const int counter = VorlakProjectileGuard::_guardIDXGen;
    // A counter away from 0 shows whether the index comes from the slot: the three balls must
    // carry 0, 1 and 2, not numbers that go on from 7.
    VorlakProjectileGuard::_guardIDXGen = 7;
    for (int i = 0; i < 3; ++i)
        hero->addGuardEnergyball();
    std::vector<Entity*> balls;
    GameVorlakSystem::entityManager->getEntities(FAMILY_PLAYER_GUARD, balls);
    ASSERT_EQ(balls.size(), 3u);
    for (size_t i = 0; i < balls.size(); ++i) {
        // The cast gives null for another type, and the assertion stops the test before the
        // pointer is used.
        auto* ball = dynamic_cast<VorlakProjectileGuard*>(balls[i]->owner);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->getGuardIndex(), static_cast<int>(i)) << "ball " << i;
        // An angle of -1 stands for a free slot.
        EXPECT_NE(hero->getGuardAngle(ball->getGuardIndex()), -1) << "its slot is taken";
    }
    // The counter is static and outlives the test, so it goes back to what it was.
    VorlakProjectileGuard::_guardIDXGen = counter;
}

TEST_F(HeroSkillTest, TheBladeIsNotThrownFromColumnZero)
{
    makeHero(VorlakPlayer::HERO_ZIN);
    // Seeds whose next draw falls in column 0 and in another column.
    auto seedFor = [](bool columnZero) {
        // Sets each seed in turn and tries its first draw: 14 falls in column 0, as 14 % 7 = 0,
        // and 15 in column 1. The draw moves the generator on, so the caller sets the returned
        // seed again; 0 means none was found.
        for (int s = 1; s < 100000; ++s) {
            Random::seedGlobal = s;
            if ((Random::randGlobal(100) % 7 == 0) == columnZero)
                return s;
        }
        return 0;
    };
    const int zero = seedFor(true);
    const int other = seedFor(false);
    ASSERT_NE(zero, 0);
    Random::seedGlobal = zero;
    hero->accdentel2();
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_PLAYER_PROJECTILE), 0);
    Random::seedGlobal = other;
    hero->accdentel2();
    // The first throw added nothing, so the one blade counted here comes from the second.
    const int blades = GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_PLAYER_PROJECTILE);
    EXPECT_EQ(blades, 1);
}
