/*
 * Checks the battle manager's rules for phases, stages, traps, the merchant and the HUD by
 * reporting kills and reading the trace of spawns. Most tests start a stage, use killMonsters to
 * reach the wanted phase and then step frames to see what is sent. Those kills are bare reports:
 * they advance the quota but leave the fakes on the field, which lets a test keep a trap or a
 * merchant across a phase change. Stage 0 runs on quotas of 6, 8 and 10 before its boss.
 */
#include "BattleCoreFixture.h"

#include "core/CharacterData.h"

#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"

#include "Framework/DeviceConfig.h"
#include "Framework/SimpleProgressB.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace battlecore {
namespace {

class BattleManagerTest : public BattleCoreFixture {
protected:
    int count(const std::string& line) const
    {
        // Lines must match in full, so "monster 6000" does not count "monster 6000 after 5".
        return static_cast<int>(std::count(battle->trace.begin(), battle->trace.end(), line));
    }
    FakeFieldObject* firstSpawned(unsigned type) const
    {
        // The list is in spawn order, so this finds the oldest object of the type that is not yet
        // marked.
        for (FakeFieldObject* o : battle->spawned)
            if (o->getType() == type && !o->getWaitDelete())
                return o;
        return nullptr;
    }
};

TEST_F(BattleManagerTest, PhasesAdvanceOnTheirKillQuotas)
{
    startBattle();
    ASSERT_EQ(battle->getPhasesLeft(), 4);
    EXPECT_EQ(battle->getRemains(), 6);
    killMonsters(5);
    EXPECT_EQ(battle->getPhasesLeft(), 4);
    EXPECT_EQ(count("special 7000"), 0);
    // False because the next phase is a normal one; only a kill that starts a boss phase returns
    // true.
    EXPECT_FALSE(battle->addKillCount(1, 1000));
    EXPECT_EQ(battle->getPhasesLeft(), 3) << "the sixth kill ends the first phase";
    EXPECT_EQ(battle->getPhaseKills(), 0);
    EXPECT_EQ(battle->getRemains(), 8);
    EXPECT_EQ(count("special 7000"), 1) << "a normal phase ends with the special monster";
    EXPECT_EQ(battle->getKilledTotal(), 6);
}

TEST_F(BattleManagerTest, ABossPhaseClearsTheFieldWithTheClearEffect)
{
    startBattle();
    // Ends two phases and leaves the battle in the third, whose quota is 10.
    killMonsters(6 + 8);
    // Whatever is on the field before the boss: monsters, a trap, the merchant, a coin.
    FakeFieldObject* bat = battle->place(1040);
    FakeFieldObject* slime = battle->place(1000);
    FakeFieldObject* weight = battle->place(5000);
    FakeFieldObject* coin = battle->place(10000);
    slime->setPosition(engine::Point(300, 160));
    // Taken before the last kills. It covers the four families that the clear empties, including
    // specials sent by the earlier phases, and leaves out the coin and the hero.
    const int onField = static_cast<int>(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_FLY) +
                                         GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_GROUND) +
                                         GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_OBSTACLE) +
                                         GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_SPECIALMON));
    const int items = GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_ITEM);
    clearEffects.clear();

    // Nine of ten, so that the next single kill is the one that starts the boss phase.
    killMonsters(9);
    EXPECT_FALSE(battle->isBossPhase());
    EXPECT_TRUE(battle->addKillCount(1, 1000)) << "the kill that starts a boss phase says so";
    EXPECT_TRUE(battle->isBossPhase());
    EXPECT_EQ(battle->getCurrentMonsters(), 0);
    // The special monster sent in by the ending phase goes too.
    EXPECT_EQ(static_cast<int>(clearEffects.size()), onField + 1);
    for (const auto& e : clearEffects)
        EXPECT_EQ(e.first, 29);
    EXPECT_NE(std::find_if(clearEffects.begin(), clearEffects.end(),
                           [](const auto& e) { return e.second.x == 300 && e.second.y == 160; }),
              clearEffects.end())
        << "played where the object stands";
    for (FakeFieldObject* o : {bat, slime, weight})
        EXPECT_TRUE(o->getWaitDelete());
    EXPECT_FALSE(coin->getWaitDelete());
    EXPECT_FALSE(hero->getWaitDelete());

    // The clear only marks objects. This frame runs the hero's collision pass, which deletes them.
    stepFrames(1);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_MONSTER_GROUND), 0);
    EXPECT_EQ(GameVorlakSystem::entityManager->getEntitiesCnt(FAMILY_ITEM), items) << "items stay";
}

TEST_F(BattleManagerTest, TheBossKillEndsTheStageOnceAndTheNextStageWaits)
{
    startBattle();
    killMonsters(6 + 8 + 10);
    ASSERT_TRUE(battle->isBossPhase());
    // The recorder notes the delay and does not wait it out, so no boss object appears. The long
    // run shows that the boss is sent only once.
    stepFrames(400);
    EXPECT_EQ(count("monster 6000 after 5"), 1) << "the boss arrives 5 s after it is sent";

    // Reported by type alone: the manager ends the stage without a boss object on the field.
    killMonsters(1, 6000);
    EXPECT_FALSE(battle->isPhaseRunning());
    EXPECT_TRUE(director->isStoping(STOP_BOSS_KILLED));
    EXPECT_EQ(count("item 10003"), 1);
    EXPECT_EQ(CharacterData::sharedCharacterData()->currentStage, 0) << "the stage moves on after the walk-off";

    // Kills while the banner is up (a monster dying late) end nothing again.
    killMonsters(3);
    EXPECT_EQ(count("item 10003"), 1);
    EXPECT_EQ(director->getStopList().size(), 1u);

    // Done by hand in place of the walk-off: the stop is given back first, then the stage moves
    // on.
    director->stopDelete(STOP_BOSS_KILLED);
    battle->goNextStage();
    EXPECT_EQ(CharacterData::sharedCharacterData()->currentStage, 1);
    EXPECT_TRUE(battle->isPhaseRunning());
    EXPECT_EQ(battle->getRemains(), 10);
    const size_t before = battle->trace.size();
    stepFrames(249);
    EXPECT_EQ(battle->trace.size(), before) << "250 frames without a spawn after a stage change";
}

TEST_F(BattleManagerTest, StagesCycleThroughSixAndANormalLastPhaseMovesOnAtOnce)
{
    startBattle(5);
    EXPECT_EQ(battle->getCoin(), GameVorlakBattleManager::FIRST_STAGE_BONUS_COIN);
    // Stage 5 is the last of six, so the next one wraps to 0 and the one after is 1, though no
    // phase here was finished.
    battle->goNextStage();
    EXPECT_EQ(CharacterData::sharedCharacterData()->currentStage, 0);
    battle->goNextStage();
    EXPECT_EQ(CharacterData::sharedCharacterData()->currentStage, 1);
    EXPECT_EQ(battle->getPhasesLeft(), 4);
}

TEST_F(BattleManagerTest, AStageWithoutPhasesSpawnsAndEndsNothing)
{
    startBattle(7);  // no rows in the table
    EXPECT_FALSE(battle->isPhaseRunning());
    // Null when the stage has no phases, so callers have to check before reading a column.
    EXPECT_EQ(battle->currentPhase(), nullptr);
    stepFrames(600);
    EXPECT_FALSE(battle->addKillCount(1, 1000));
    EXPECT_TRUE(battle->trace.empty());
    EXPECT_EQ(battle->getCurrentMonsters(), 0);
}

TEST_F(BattleManagerTest, TheMerchantComesByItsColumnAndOpensTheShopOnce)
{
    struct Case {
        bool ticket;  // consumable item 3 in use
        int phaseWithMerchant;
    } cases[] = {{false, 2}, {true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket ? "with the ticket" : "without the ticket");
        // Set before the battle starts, since the phase that brings the merchant depends on it.
        battle->itemsUsed[3] = c.ticket;
        startBattle();
        battle->trace.clear();
        killMonsters(6);
        // Six kills open phase 2, which brings the merchant only without the ticket. Eight more
        // open phase 3, and by then exactly one has come in either case.
        EXPECT_EQ(count("special 7002"), c.phaseWithMerchant == 2 ? 1 : 0);
        killMonsters(8);
        EXPECT_EQ(count("special 7002"), 1);

        FakeFieldObject* merchant = firstSpawned(7002);
        ASSERT_NE(merchant, nullptr);
        EXPECT_EQ(GameVorlakSystem::marketMon, merchant);
        // Touched twice before the shop is up: one shop.
        director->showPlayShop();
        director->showPlayShop();
        EXPECT_EQ(director->getStopList().size(), 1u);
        EXPECT_EQ(director->getState(), GAME_STATE_PAUSED);

        director->closePlayShop();
        EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
        EXPECT_EQ(firstSpawned(7002), nullptr) << "the merchant leaves with the shop";
        EXPECT_TRUE(director->getStopList().empty());
        EXPECT_EQ(director->getState(), GAME_STATE_PLAYING);
        director->closePlayShop();  // no merchant any more: nothing happens
        EXPECT_EQ(director->getState(), GAME_STATE_PLAYING);
        // Empties the field and drops the hero, so the second case does not find objects from the
        // first.
        endBattle();
    }
}

TEST_F(BattleManagerTest, ALeavingMerchantClearsOnlyItsOwnSlot)
{
    startBattle();
    // Spawned directly and not through place, so no onRemove touches the slots and the test has to
    // remove both itself.
    FakeFieldObject* first = FakeFieldObject::spawn(7002, field);
    FakeFieldObject* second = FakeFieldObject::spawn(7002, field);
    GameVorlakSystem::marketMon = second;
    GameVorlakSystem::clearMarketMonIf(first);
    EXPECT_EQ(GameVorlakSystem::marketMon, second);
    GameVorlakSystem::clearMarketMonIf(second);
    EXPECT_EQ(GameVorlakSystem::marketMon, nullptr);
    GameVorlakSystem::feverMon = first;
    GameVorlakSystem::clearFeverMonIf(second);
    EXPECT_EQ(GameVorlakSystem::feverMon, first);
    GameVorlakSystem::clearFeverMonIf(first);
    EXPECT_EQ(GameVorlakSystem::feverMon, nullptr);
    first->removeEntity();
    second->removeEntity();
}

TEST_F(BattleManagerTest, SpikesComeInPairsAndTheirSlotIsFreedOncePerPair)
{
    startBattle(1);
    // Stage 1 has quotas of 10 and 12, so 22 kills reach its third phase, which holds the spikes
    // in trap slot 1.
    killMonsters(10 + 12);
    ASSERT_EQ(battle->currentPhase()->tr1, 5010);
    battle->trace.clear();
    stepFrames(60 * 30);
    // The position is cut to a whole number in the same way as the recorder does, or the lines
    // would not match.
    const std::string leftSpike = "obstacle 5010 x=" + std::to_string(static_cast<int>(DeviceConfig::relativePixel(20)));
    const std::string rightSpike = "obstacle 5010 x=" + std::to_string(static_cast<int>(
        engine::Director::getInstance()->getWinSize().width - DeviceConfig::relativePixel(20)));
    EXPECT_EQ(count(leftSpike), 1);
    EXPECT_EQ(count(rightSpike), 1);
    EXPECT_TRUE(battle->isTrapActive(1));

    FakeFieldObject* left = firstSpawned(5010);
    ASSERT_NE(left, nullptr);
    left->leaveField();
    EXPECT_FALSE(battle->isTrapActive(1)) << "the first of the pair frees the slot";
    stepFrames(60 * 30);
    EXPECT_EQ(count(leftSpike), 2) << "a new pair";
    EXPECT_TRUE(battle->isTrapActive(1));

    // The old pair's second spike leaves now; the new pair still holds the slot.
    FakeFieldObject* right = firstSpawned(5010);
    // The old pair stands ahead of the new one in the list, so the search returned the old spike
    // still on the field.
    ASSERT_NE(right, nullptr);
    right->leaveField();
    EXPECT_TRUE(battle->isTrapActive(1));
    // Had the late departure freed the slot, a third pair could have come in this time.
    stepFrames(60 * 30);
    EXPECT_EQ(count(leftSpike), 2);
}

TEST_F(BattleManagerTest, ATrapStillOnTheFieldBlocksTheNextPhasesSlotUntilItLeaves)
{
    startBattle(2);
    killMonsters(12);
    ASSERT_EQ(battle->currentPhase()->tr1, 1060);
    stepFrames(120);
    ASSERT_TRUE(battle->isTrapActive(1));
    FakeFieldObject* dasher = firstSpawned(1060);
    ASSERT_NE(dasher, nullptr);

    // Moves to the next phase without touching the dasher, whose type is then remembered as the
    // previous occupant of the slot.
    killMonsters(14);
    EXPECT_EQ(battle->getTrapPrev(1), 1060);
    ASSERT_EQ(battle->currentPhase()->tr1, 5002);
    battle->trace.clear();
    stepFrames(60 * 40);
    EXPECT_EQ(count("obstacle 5002"), 0) << "blocked by the dasher of the last phase";

    // The dasher is a monster type, so its kill report frees the slot, not removedTrap.
    dasher->killByHero();
    EXPECT_EQ(battle->getTrapPrev(1), 0);
    stepFrames(60 * 40);
    EXPECT_EQ(count("obstacle 5002"), 1);
}

TEST_F(BattleManagerTest, SpawnIdsBecomeTheSpawnerCallsOfTheirKind)
{
    startBattle();
    battle->trace.clear();
    const int before = battle->getCurrentMonsters();
    for (int id : {1000, 5000, 6000, 7000, 8000})
        battle->spawnMonster(id);
    EXPECT_EQ(battle->trace,
              (Trace {"monster 1000", "obstacle 5000", "monster 6000 after 5", "special 7000", "monster 1000"}));
    // The three are 1000, 6000 and 8000; the last fits no known kind and is sent as monster 1000.
    EXPECT_EQ(battle->getCurrentMonsters(), before + 3) << "monsters and bosses count, traps and specials do not";
}

TEST_F(BattleManagerTest, TheHudShowsEachPhasesQuotaAndHidesItForTheBoss)
{
    VorlakUIManager* ui = VorlakUIManager::create();
    ui->retain();
    field->addChild(ui->getLayerUI());
    // Registered before startBattle, so that the first coin and quota reach this HUD.
    GameVorlakSystem::vorlakUi = ui;
    VorlakUI_DynamicLayer* dynamic = ui->getDynamic();
    ASSERT_NE(dynamic, nullptr);

    startBattle(1);
    EXPECT_EQ(dynamic->getTargetCoin(), GameVorlakBattleManager::FIRST_STAGE_BONUS_COIN);
    EXPECT_EQ(dynamic->getRemainsValue(), 10);
    // 36 kills finish the three normal phases of stage 1.
    killMonsters(10 + 12 + 14);
    ASSERT_TRUE(battle->isBossPhase());
    EXPECT_FALSE(dynamic->getRemainProgressbar()->isVisible());
    killMonsters(1, 6000);
    director->stopDelete(STOP_BOSS_KILLED);
    battle->goNextStage();
    EXPECT_EQ(dynamic->getRemainsValue(), 12) << "the next stage's first quota";
    EXPECT_TRUE(dynamic->getRemainProgressbar()->isVisible());

    // Cleared before the release, because TearDown still runs the battle's exit and must not reach
    // a HUD that is gone.
    GameVorlakSystem::vorlakUi = nullptr;
    ui->getLayerUI()->removeFromParentAndCleanup(true);
    ui->release();
}

} // namespace
} // namespace battlecore
