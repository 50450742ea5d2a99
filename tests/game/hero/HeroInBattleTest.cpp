/*
 * Plays whole battles with the field and its controls, to check touches, skills that end through
 * the field, and the hero's removal. startAs picks the hero, runs the field until the controls
 * open and fills hero and controls, so each test begins with it. Taps then go through the engine's
 * touch dispatcher, and stepFrames moves the battle on. The press and dash clocks both read
 * pressSeconds, which stands still unless a test adds to it.
 */
#include "BattleFieldFixture.h"
#include "WorldPoint.h"
#include "HeroFixture.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/VorlakObjectManager.h"
#include "battle/FieldLayerMonster.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>
#include <vector>

using namespace PLAYER_STATUS;

namespace {
/// A whole battle on the null backend, driven by touches, with the press clock in the test's hands.
class HeroInBattleTest : public BattleFieldFixture {
protected:
    void SetUp() override
    {
        BattleFieldFixture::SetUp();
        LayerGameVorlakField::setPressClock([this] { return pressSeconds; });
        // The dash clock counts whole seconds: 100.1 still reads as 100.
        VorlakPlayer::setDashClock([this] { return static_cast<long long>(pressSeconds); });
    }
    void TearDown() override
    {
        // The field is taken down while the clocks still answer; afterwards both must let go of
        // this fixture.
        BattleFieldFixture::TearDown();
        LayerGameVorlakField::setPressClock(nullptr);
        VorlakPlayer::setDashClock(nullptr);
    }
    /// Enters a battle with the hero of that type and plays it until the controls are open.
    bool startAs(int heroType)
    {
        CharacterData::sharedCharacterData()->selectedCharacter = heroType;
        runField();
        // 1 + 480 + 30 = 511 frames, about 8.5 s at 60 frames a second.
        stepFrames(1 + 8 * 60 + 30);
        hero = field->peekPlayer();
        controls = GameVorlakSystem::vorlakUi ? GameVorlakSystem::vorlakUi->getControl() : nullptr;
        // Either pointer may be null if the battle did not come up, so the result has to be
        // asserted before they are used.
        return hero && hero->loadedSkeletonNode() && controls && controls->isUIOpened() && !controls->isStopped() &&
               GameVorlakSystem::director->getState() == 2;
    }
    engine::Point centre(engine::Sprite* s) const { return worldPointOf(s); }
    // Press and release arrive with no frame between them, under a new id so that each tap is a
    // touch of its own.
    void tap(const engine::Point& p)
    {
        engine::TouchDispatcher* d = engine::Director::getInstance()->getTouchDispatcher();
        const int id = nextId++;
        d->touchesBegan({{id, p}});
        d->touchesEnded({{id, p}});
    }

    VorlakUI_ControlLayer* controls = nullptr;
    double pressSeconds = 100;
    int nextId = 1;
};
} // namespace

TEST_F(HeroInBattleTest, ATouchJumpsAndDashesInTheFrameItLands)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_ZIN)) << "the battle runs with the hero";
    // SP and good 4 are what a dash needs, so the taps alone decide.
    hero->setStats(2, 100);
    CharacterData::sharedCharacterData()->playshop[4] = 1;

    const float base = hero->getBaseY();
    ASSERT_FLOAT_EQ(hero->getPosition().y, base);
    tap(centre(controls->getActionDefault()));
    stepFrames(1);
    EXPECT_TRUE(hero->getJumping());
    EXPECT_GT(hero->getPosition().y, base) << "the body rises in the frame of the touch";
    // A dash is refused in the air, so the hero has to land first.
    while (hero->getJumping())
        stepFrames(1);

    // The hero faces right: two taps on the right pad within 0.3 s dash on the second.
    hero->flipX(false);
    tap(centre(controls->getRightPadDefault()));
    pressSeconds += 0.1;
    stepFrames(1);
    const float x = hero->getPosition().x;
    // An ordinary step is a tenth of stats[0] in dp; the first dash step is 20 of them, cut short
    // at the right edge.
    const float plain = DeviceConfig::relativePixel(hero->stats[0] / 10.0f);
    tap(centre(controls->getRightPadDefault()));
    stepFrames(1);
    EXPECT_TRUE(hero->isStatus(PLAYER_DASH));
    EXPECT_NEAR(hero->getPosition().x - x, std::min(20 * plain, hero->getRightEdge() - x), 1e-3)
        << "the dash's first step shows in the frame of the touch";
}

TEST_F(HeroInBattleTest, TheMeteorStrikeEndsThroughTheFieldEvenWhenTheHeroIsGone)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_MIDOL)) << "the battle runs with the hero";
    field->setSkillEvent(true);
    hero->playSpecialSkill();
    EXPECT_TRUE(GameVorlakSystem::director->getPauseEnemy());
    // The hero leaves the field before the 3 s are up.
    field->deletePlayer();
    hero = nullptr;
    EXPECT_EQ(VorlakPlayer::findHero(), nullptr);
    // 185 frames run just past the 3 s, and with no hero left the end has to come from the field.
    stepFrames(3 * 60 + 5);
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy()) << "the enemies come back";
    EXPECT_FALSE(field->getSkillEvent());
}

TEST_F(HeroInBattleTest, TheMeteorStrikeEndsAfterThreeSeconds)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_MIDOL)) << "the battle runs with the hero";
    field->setSkillEvent(true);
    hero->playSpecialSkill();
    EXPECT_TRUE(hero->getSkillCasting());
    // 177 frames stop short of the 180 that make 3 s, and six more pass it at 183.
    stepFrames(3 * 60 - 3);
    EXPECT_TRUE(hero->getSkillCasting());
    stepFrames(6);
    EXPECT_FALSE(hero->getSkillCasting());
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy());
    EXPECT_FALSE(field->getSkillEvent());
}

TEST_F(HeroInBattleTest, TheShadowAttackStrikesEveryMonsterOnTheFieldAndEnds)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_SHAQ)) << "the battle runs with the hero";
    engine::Node* monsters = GameVorlakSystem::fieldMonster->getLayer();
    std::vector<unsigned> ids;
    for (int i = 0; i < 3; ++i) {
        herotest::FakeMonster* m = herotest::FakeMonster::spawn(FAMILY_MONSTER_GROUND, monsters,
                                                              engine::Rect(2000.0f + 100 * i, 2000, 10, 10), 10);
        // Ids rather than pointers, because a struck monster may be deleted before the check.
        ids.push_back(m->getEntityID());
    }
    field->setSkillEvent(true);
    const int kills = GameVorlakSystem::battleManager->getKilledTotal();
    hero->playSpecialSkill();
    EXPECT_TRUE(GameVorlakSystem::director->getPauseEnemy());
    // 0.9 s is 54 frames: 50 fall short of it and 56 are past it.
    stepFrames(50);
    EXPECT_TRUE(hero->isStatus(PLAYER_SHADOW_READY)) << "0.9 s of gathering";
    stepFrames(6);
    EXPECT_FALSE(hero->isStatus(PLAYER_SHADOW_READY));
    EXPECT_TRUE(hero->isStatus(PLAYER_SHADOW_ATTACK));
    int frames = 0;
    // The limit of 600 frames turns an attack that does not end into a failure instead of a hang.
    while (hero->isStatus(PLAYER_SHADOW_ATTACK) && frames < 10 * 60) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(hero->isStatus(PLAYER_SHADOW_ATTACK)) << "the attack ends";
    // At least three more, as the battle may have monsters of its own on the field.
    EXPECT_GE(GameVorlakSystem::battleManager->getKilledTotal(), kills + 3) << "each monster struck once";
    for (unsigned id : ids) {
        Entity* e = GameVorlakSystem::entityManager->getEntity(id);
        EXPECT_TRUE(!e || !e->owner->getAlive()) << "monster " << id;
    }
    EXPECT_FALSE(GameVorlakSystem::director->getPauseEnemy());
    EXPECT_FALSE(field->getSkillEvent());
    stepFrames(2);
    EXPECT_EQ(hero->getSkeletonNode()->getOpacity(), 255);
}

TEST_F(HeroInBattleTest, ADeadHeroLeavesTheFieldOnce)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_ZIN)) << "the battle runs with the hero";
    // One hit has to kill: the state is 4 at once and 5 within two frames. By then hero points to
    // a deleted object, so the later checks go through findHero and peekPlayer.
    EXPECT_TRUE(hero->hitByMonster(0, 100000));
    EXPECT_EQ(GameVorlakSystem::director->getState(), 4);
    stepFrames(2);
    EXPECT_EQ(GameVorlakSystem::director->getState(), 5);
    EXPECT_EQ(VorlakPlayer::findHero(), nullptr) << "the hero is deleted";
    EXPECT_EQ(field->peekPlayer(), nullptr);
    stepFrames(60);
    EXPECT_EQ(VorlakPlayer::findHero(), nullptr) << "nothing brings a hero back";
}

TEST_F(HeroInBattleTest, TheFieldNodesActionsGoOnAfterABladeHasStruck)
{
    ASSERT_TRUE(startAs(VorlakPlayer::HERO_ZIN)) << "the battle runs with the hero";
    hero->setMoveTarget(engine::Point(150, hero->getBaseY()));
    hero->flipX(true);
    // A monster where the blade of column 1 lands (x 960 dp), far from the hero.
    const engine::Point blade(DeviceConfig::relativePixel(960),
                              hero->getBaseY() + DeviceConfig::relativePixel(208 - 60));
    // The box reaches 60 to each side of the blade's point, and 100000 HP keep the monster alive
    // through the hit, so target can still be used at the end.
    herotest::FakeMonster* target = herotest::FakeMonster::spawn(
        FAMILY_MONSTER_GROUND, GameVorlakSystem::fieldMonster->getLayer(),
        engine::Rect(blade.x - 60, blade.y - 60, 120, 120), 100000);
    // Looks for a seed whose next draw gives column 1: a draw of 8, for instance, as 8 % 7 = 1.
    int seed = 1;
    for (;; ++seed) {
        Random::seedGlobal = seed;
        if (Random::randGlobal(100) % 7 == 1)
            break;
    }
    bool done = false;
    // 0.3 s is 18 frames, so after 40 frames this would be done if the blade did not hold the
    // field node's actions.
    GameVorlakSystem::nodeField->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f), engine::CallFunc::create([&done] { done = true; })));
    // The search used up the draw, so the seed is set again just before the throw.
    Random::seedGlobal = seed;
    hero->accdentel2();
    stepFrames(40);
    EXPECT_LT(target->stats[1], 100000) << "the blade struck";
    EXPECT_FALSE(done) << "the field node's actions are held while the blade strikes";
    stepFrames(60);
    EXPECT_TRUE(done) << "and go on once it has gone";
    // Not one of the spawner's monsters: it leaves the way it came.
    target->removeEntity();
}
