#pragma once

#include "core/Entity.h"
#include "core/System.h"
#include "core/VorlakGameStage.h"

#include "engine/base/Geometry.h"

#include <list>
#include <map>

/// Runs a stage as a sequence of phases from the stage table: spawns at the phase's rate under its
/// caps, drops its two traps, sends in the merchant, ends the phase on its kill quota and moves on
/// to the next stage (the sixth wraps to the first). Keeps the run's counters.
class GameVorlakBattleManager : public System {
public:
    static constexpr int FIRST_STAGE_BONUS_COIN = 10000;
    static constexpr int STAGE_CHANGE_PAUSE_FRAMES = 250;
    static constexpr int SPECIAL_MONSTER = 7000;
    static constexpr int MERCHANT = 7002;
    static constexpr float BOSS_ARRIVAL_DELAY = 5.0f;
    /// The lobby item that switches the merchant to the second column.
    static constexpr int MERCHANT_TICKET_ITEM = 3;
    /// Stage maps "map_1" to "map_5"; the sixth stage uses the first again.
    static constexpr int MAP_COUNT = 5;

    /// Autoreleased.
    static GameVorlakBattleManager* create();
    ~GameVorlakBattleManager() override;

    void update(float dt) override;

    virtual int getCoin() const { return coin; }
    virtual void setCoin(int v) { coin = v; }
    virtual int getScore() const { return score; }
    virtual void setScore(int v) { score = v; }
    virtual int getComboCount() const { return comboCount; }
    virtual void setComboCount(int v) { comboCount = v; }
    virtual int getCurrentMonsters() const { return currentMonsters; }
    virtual void setCurrentMonsters(int v) { currentMonsters = v; }
    virtual int getMonsterDamageTotal() const { return monsterDamageTotal; }
    virtual void setMonsterDamageTotal(int v) { monsterDamageTotal = v; }
    virtual int getCoinTotal() const { return coinTotal; }
    virtual void setCoinTotal(int v) { coinTotal = v; }
    virtual int getKilledTotal() const { return killedTotal; }
    virtual void setKilledTotal(int v) { killedTotal = v; }

    /// Zeroes the run's totals.
    void initGame();
    /// Loads the profile's current stage and starts its first phase.
    void startStage(bool unused);
    /// A kill of `count` objects of id `type`; true when it ended the phase and a boss phase starts.
    bool addKillCount(int count, int type);
    /// A trap object of id `type` left the field.
    void removedTrap(int type);
    void goNextStage();
    bool isClearGame() const { return cleared; }
    void addCoin(int n) { coinTotal += n; }
    void addMonsterDamage(int n) { monsterDamageTotal += n; }
    int incComboCount() { return ++comboCount; }
    /// The battle scene closes: every object but the hero leaves the field, the spawners forget theirs.
    void exit();
    /// Sends in object `id` (monster, trap, boss or special monster) through the monster spawner.
    void spawnMonster(int id);
    void stageClearBonusTime();
    void removeMonsterAllTick(float dt);

    /// The current phase; null when the stage has no phase left.
    const STAGE_PHASE* currentPhase() const;
    bool isPhaseRunning() const { return phaseRunning; }
    bool isBossPhase() const { return bossPhase; }
    int getPhaseKills() const { return phaseKills; }
    int getRemains() const { return remains; }
    int getPhasesLeft() const { return static_cast<int>(stageData.phases.size()); }
    int getStoreMode() const { return storeMode; }
    bool isTrapActive(int slot) const { return slot == 1 ? trap1Active : trap2Active; }
    int getTrapPrev(int slot) const { return slot == 1 ? trap1Prev : trap2Prev; }

protected:
    GameVorlakBattleManager();

    /// Which spawner call an id becomes.
    enum NPC_KIND { NPC_MONSTER, NPC_OBSTACLE, NPC_SPECIALMON };
    /// Hands one object to the monster spawner (tests replace the spawner here).
    virtual void createNpc(NPC_KIND kind, int id, const engine::Point& point, float delay);
    /// Hands one item to the item spawner.
    virtual void createItem(int id, const engine::Point& point);
    /// Whether the battle spent lobby item `item` (the field layer knows).
    virtual bool consumableInUse(int item) const;

private:
    void initStage();
    bool startPhase();
    void checkPlayShop();
    bool setNextPhase();
    void clearMonsters();
    void bossKilled();
    void setTrap();
    void setTrapPrev();
    static void setTrapTime(int type, float& timer, bool isSpike);
    void runTrapSlot(int type, int prev, bool& active, float& timer, float dt);
    void chooseMonster(const STAGE_PHASE& phase);
    /// A spike trap comes as a pair and the first report frees its slot: the second report of the
    /// pair must not free the next pair's slot.
    void expectPartnerReport(int type);
    bool takePartnerReport(int type);

    int coin = 0;
    int score = 0;
    int comboCount = 0;
    int currentMonsters = 0;
    int monsterDamageTotal = 0;
    int coinTotal = 0;
    int killedTotal = 0;
    VORLAK_STAGE_DATA stageData;
    std::map<int, STAGE_PHASE> phases;
    bool phaseRunning = false;
    bool cleared = false;
    int remains = 0;
    int phaseKills = 0;
    float spawnTimer = 0;
    int trap1Type = 0, trap2Type = 0;
    bool trap1Active = false, trap2Active = false;
    int trap1Prev = 0, trap2Prev = 0;
    int storeMode = 0;
    float trap1Timer = 0, trap2Timer = 0;
    int pauseFrames = 0;
    std::list<Entity*> removeList;
    bool bossPhase = false;
    std::map<int, int> partnerReports;  // trap type -> reports still to come from freed pairs
};
