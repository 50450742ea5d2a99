/*
 * Drives a battle through its stages: startStage loads the stage table, startPhase arms the traps
 * and the kill quota, update spawns on a timer, and addKillCount ends the phase once the quota is
 * met. The table is used up on the way: setNextPhase erases the front entry of stageData.phases,
 * and startPhase copies what is left into phases, whose first entry is the current phase. When the
 * table runs empty, clearMonsters either stops for the boss text or goes straight on to the next
 * stage.
 */
#include "core/GameVorlakBattleManager.h"

#include "core/CharacterData.h"
#include "core/ComponentSystem.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectManager.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_DynamicLayer.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "objects/VorlakFieldObject.h"
#include "objects/item/VorlakItemTypes.h"
#include "objects/player/VorlakPlayer.h"

#include "Framework/DeviceConfig.h"
#include "Framework/Random.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"

#include <cstdio>
#include <iterator>

namespace {

const char* const kPhaseEndSound = "snd/popup_rankup.wav";
const char* const kClearSound = "snd/s_58.mp3";

// Columns on a grid of 40 across the window, walked from the middle outwards: 20, then 19 and 21,
// then 18 and 22.
constexpr float ITEM_REWARD_SPAWN_X[19] = {20, 19, 21, 18, 22, 17, 23, 16, 24, 15, 26, 14, 27, 13, 28, 12, 29, 11, 30};
// Indexed by setTrapTime from the last digit of the trap id. The real wait is longer than the
// value in seconds, see update.
constexpr float kSpikeDelays[3] = {0.2f, 0.15f, 0.1f};
constexpr float kWeightDelays[3] = {0.4f, 0.3f, 0.2f};

bool isSpike(int type) { return NPCSpawnManager::isSpike(type); }
bool isWeight(int type) { return NPCSpawnManager::isChu(type); }

float windowWidth()
{
    return engine::Director::getInstance()->getWinSize().width;
}

VorlakUI_DynamicLayer* hud()
{
    return GameVorlakSystem::vorlakUi ? GameVorlakSystem::vorlakUi->getDynamic() : nullptr;
}

LayerGameVorlakField* fieldLayer()
{
    return GameVorlakSystem::vorlakField;
}

} // namespace

GameVorlakBattleManager* GameVorlakBattleManager::create()
{
    auto* m = new GameVorlakBattleManager();
    m->autorelease();
    return m;
}

GameVorlakBattleManager::GameVorlakBattleManager()
{
    initGame();
}

GameVorlakBattleManager::~GameVorlakBattleManager() = default;

// Runs in the constructor and again from the director's sceneStart, ahead of startStage. Run
// later, it would wipe the bonus coins that initStage hands out. Score and combo are left to
// initStage.
void GameVorlakBattleManager::initGame()
{
    coin = 0;
    monsterDamageTotal = 0;
    coinTotal = 0;
    killedTotal = 0;
    pauseFrames = 0;
}

// goNextStage does not come through here, so score, combo and coins carry over from stage to
// stage.
void GameVorlakBattleManager::initStage()
{
    if (LayerGameVorlakField* field = fieldLayer())
        field->playerInit();
    comboCount = 0;
    phaseRunning = false;
    // The bonus goes to a run that begins beyond stage 0. It is assigned, not added, so a second
    // startStage for the same battle does not double it.
    if (CharacterData::sharedCharacterData()->currentStage != 0) {
        coin = FIRST_STAGE_BONUS_COIN;
        if (VorlakUI_DynamicLayer* dynamic = hud())
            dynamic->setCoin(coin);
    }
    score = 0;
    spawnTimer = 0;
    // A leftover prev type would keep runTrapSlot from filling its slot, and a leftover partner
    // report would swallow the first real one.
    trap1Active = trap2Active = false;
    trap1Prev = trap2Prev = 0;
    partnerReports.clear();
    storeMode = consumableInUse(MERCHANT_TICKET_ITEM) ? 1 : 0;
}

// Can be repeated for the same stage: the table is loaded afresh, which brings back the phases
// setNextPhase erased. Loading has to precede startPhase, which copies stageData.phases.
void GameVorlakBattleManager::startStage(bool)
{
    initStage();
    VorlakGameStage::getStageData(CharacterData::sharedCharacterData()->currentStage, stageData);
    cleared = false;
    currentMonsters = 0;
    startPhase();
}

// Points into phases, so the result must not be kept across startPhase, which reassigns that map.
// After a stage's last phase it still yields the finished one until startPhase runs again;
// phaseRunning tells the two cases apart.
const STAGE_PHASE* GameVorlakBattleManager::currentPhase() const
{
    return phases.empty() ? nullptr : &phases.begin()->second;
}

bool GameVorlakBattleManager::startPhase()
{
    phases = stageData.phases;
    phaseKills = 0;
    const STAGE_PHASE* p = currentPhase();
    // A stage without phase rows is a stage without spawns; nothing can end it.
    phaseRunning = p != nullptr;
    if (!p)
        return false;
    setTrap();
    // The map is ordered by key, so the second entry is the phase that follows. The size test
    // keeps std::next from landing on end().
    const bool nextIsBoss = phases.size() > 1 && std::next(phases.begin())->second.boss;
    remains = p->clear;
    if (VorlakUI_DynamicLayer* dynamic = hud())
        dynamic->setRamains(nextIsBoss ? 1 : 0, p->clear);
    if (p->boss) {
        bossPhase = true;
        if (ComponentSystem* components = GameVorlakSystem::componentSystem)
            components->removeMonsterAll();
        // Every trap on the field has just been taken away; no report of theirs is owed.
        partnerReports.clear();
        // Monsters swept away must not count against mobmax, or chooseMonster could find the cap
        // reached and hold back the boss.
        currentMonsters = 0;
        if (VorlakUI_DynamicLayer* dynamic = hud())
            dynamic->setRemainsVisible(false);
    } else {
        bossPhase = false;
        if (VorlakUI_DynamicLayer* dynamic = hud())
            dynamic->setRemainsVisible(true);
    }
    // Comes after the boss branch, so the merchant is sent once removeMonsterAll has already run.
    checkPlayShop();
    return bossPhase;
}

void GameVorlakBattleManager::checkPlayShop()
{
    const STAGE_PHASE* p = currentPhase();
    if (!p)
        return;
    if ((storeMode == 0 && p->store1) || (storeMode == 1 && p->store2))
        spawnMonster(MERCHANT);
}

void GameVorlakBattleManager::update(float dt)
{
    if (!phaseRunning || cleared)
        return;
    // The hold after a stage change is counted in calls, not seconds, and the spawn timer stands
    // still meanwhile.
    if (pauseFrames > 0) {
        --pauseFrames;
        return;
    }
    const STAGE_PHASE* p = currentPhase();
    if (!p)
        return;
    spawnTimer += dt;
    // per is in sixtieths of a second: 90 gives a spawn tick about every 1.5 seconds.
    if (spawnTimer < p->per / 60.0f)
        return;
    spawnTimer = 0;
    const STAGE_PHASE phase = *p;  // a spawn may end the phase under us
    // Traps run once per spawn tick but are handed a single frame's dt. At 60 frames a second and
    // per 60, a delay of 0.2 loses about 0.0167 per tick and so lasts about 12 ticks, or 12
    // seconds.
    runTrapSlot(trap1Type, trap1Prev, trap1Active, trap1Timer, dt);
    runTrapSlot(trap2Type, trap2Prev, trap2Active, trap2Timer, dt);
    chooseMonster(phase);
}

void GameVorlakBattleManager::runTrapSlot(int type, int prev, bool& active, float& timer, float dt)
{
    // The slot waits while the previous phase's trap is still out (prev), when this phase has no
    // trap for it (type 0), or while its own trap is on the field (active).
    if (prev != 0 || type == 0 || active)
        return;
    if (isSpike(type) || isWeight(type)) {
        timer -= dt;
        if (timer > 0)
            return;
        spawnMonster(type);
        active = true;
        // Rewinds the delay for the next trap; it starts to run down once removedTrap has cleared
        // active.
        setTrapTime(type, timer, isSpike(type));
    } else {
        spawnMonster(type);
        active = true;
    }
}

void GameVorlakBattleManager::chooseMonster(const STAGE_PHASE& phase)
{
    if (currentMonsters >= phase.mobmax)
        return;
    int flying = 0;
    if (VorlakObjectManager* manager = GameVorlakSystem::entityManager)
        flying = manager->getEntitiesCnt(FAMILY_MONSTER_FLY);
    // currentMonsters holds flyers and walkers together, while mobfly and mobland cap them
    // separately.
    const int ground = currentMonsters - flying;
    int r = Random::randGlobal(100);
    bool hit = false;
    // With rates 50, 30, 20 and a draw of 70, slot 1 leaves 20, and 30 is not below 20, so slot 2
    // is hit. After the hit the rates no longer matter: if slot 2's kind is at its cap, slot 3 and
    // the following ones are tried in order. Slots before the hit are not revisited, so a tick may
    // end without a spawn.
    for (int k = 1; k <= 6; ++k) {
        const int rate = phase.rate(k);
        if (!hit) {
            if (rate < r) {
                r -= rate;
                continue;
            }
            hit = true;
        }
        const int id = phase.mob(k);
        const bool taken = NPCSpawnManager::isFlyingMob(id) ? flying < phase.mobfly : ground < phase.mobland;
        if (!taken)
            continue;
        // An empty slot whose cap has room ends the walk with nothing sent, so its rate is a
        // chance of no spawn.
        if (id != 0)
            spawnMonster(id);
        return;
    }
}

// The id range picks the spawner call; ids above 7999 fall back to monster 1000. Monsters and
// bosses raise currentMonsters and so use up the caps, while traps and special monsters do not.
void GameVorlakBattleManager::spawnMonster(int id)
{
    const engine::Point origin;
    if (id <= 4999) {
        createNpc(NPC_MONSTER, id, origin, 0);
        ++currentMonsters;
    } else if (isSpike(id)) {
        // Spikes come in twos, one near either edge, and are tested before the 5999 range so that
        // they do not end up as a single obstacle. removedTrap matches up their two removals.
        createNpc(NPC_OBSTACLE, id, engine::Point(DeviceConfig::relativePixel(20), 0), 0);
        createNpc(NPC_OBSTACLE, id, engine::Point(windowWidth() - DeviceConfig::relativePixel(20), 0), 0);
    } else if (id <= 5999) {
        createNpc(NPC_OBSTACLE, id, origin, 0);
    } else if (id <= 6999) {
        createNpc(NPC_MONSTER, id, origin, BOSS_ARRIVAL_DELAY);
        // Counted at once, not after the arrival delay, so the cap already holds while the boss is
        // on its way.
        ++currentMonsters;
        if (VorlakUI_DynamicLayer* dynamic = hud())
            dynamic->bossAlert();
    } else if (id <= 7999) {
        createNpc(NPC_SPECIALMON, id, origin, 0);
    } else {
        createNpc(NPC_MONSTER, 1000, origin, 0);
        ++currentMonsters;
    }
}

void GameVorlakBattleManager::createNpc(NPC_KIND kind, int id, const engine::Point& point, float delay)
{
    NPCSpawnManager* spawner = GameVorlakSystem::npcSpawnManager;
    if (!spawner)
        return;
    switch (kind) {
    case NPC_MONSTER:
        spawner->createMonster(id, point, delay);
        break;
    case NPC_OBSTACLE:
        spawner->createObstacle(id, point, delay);
        break;
    case NPC_SPECIALMON:
        spawner->createSpecialmon(id, point, delay);
        break;
    }
}

void GameVorlakBattleManager::createItem(int id, const engine::Point& point)
{
    if (ItemSpawnManager* spawner = GameVorlakSystem::itemSpawnManager)
        spawner->spawnItem(id, point, true);
}

bool GameVorlakBattleManager::consumableInUse(int item) const
{
    const LayerGameVorlakField* field = fieldLayer();
    return field && field->usedItem(item);
}

// On a phase change this must follow setTrapPrev, because it clears the active flags that
// setTrapPrev reads. Other trap types need no timer: runTrapSlot sends them at the first spawn
// tick that finds the slot free.
void GameVorlakBattleManager::setTrap()
{
    const STAGE_PHASE* p = currentPhase();
    trap1Type = p ? p->tr1 : 0;
    trap2Type = p ? p->tr2 : 0;
    if (isSpike(trap1Type) || isWeight(trap1Type))
        setTrapTime(trap1Type, trap1Timer, isSpike(trap1Type));
    if (isSpike(trap2Type) || isWeight(trap2Type))
        setTrapTime(trap2Type, trap2Timer, isSpike(trap2Type));
    trap1Active = trap2Active = false;
}

void GameVorlakBattleManager::setTrapTime(int type, float& timer, bool spike)
{
    // A last digit up to 3 takes the longest delay, 4 the middle one, and 5 or more the shortest:
    // a spike id ending in 4 gets 0.15.
    const int d = type % 10;
    const float* delays = spike ? kSpikeDelays : kWeightDelays;
    timer = d <= 3 ? delays[0] : (d == 4 ? delays[1] : delays[2]);
}

// Remembers the traps still out when a phase ends, so the new phase's slots stay empty until
// removedTrap hears that they are gone.
void GameVorlakBattleManager::setTrapPrev()
{
    trap1Prev = trap1Active ? trap1Type : 0;
    trap2Prev = trap2Active ? trap2Type : 0;
}

void GameVorlakBattleManager::expectPartnerReport(int type)
{
    if (isSpike(type))
        ++partnerReports[type];
}

bool GameVorlakBattleManager::takePartnerReport(int type)
{
    auto it = partnerReports.find(type);
    if (it == partnerReports.end())
        return false;
    // Erased at zero, so an entry in the map means a report is still owed.
    if (--it->second == 0)
        partnerReports.erase(it);
    return true;
}

// One report frees at most one slot, and the previous phase's trap goes before the current one.
// For a spike pair the first report frees the slot and books one partner report; the second finds
// that booking and ends at the first test.
void GameVorlakBattleManager::removedTrap(int type)
{
    if (type == 0 || takePartnerReport(type))
        return;
    if (trap1Prev != 0 && trap1Prev == type) {
        trap1Prev = 0;
    } else if (trap2Prev != 0 && trap2Prev == type) {
        trap2Prev = 0;
    } else if (trap1Type == type && trap1Active) {
        trap1Active = false;
    } else if (trap2Type == type && trap2Active) {
        trap2Active = false;
    } else {
        // A report that matched no slot books no partner, which would otherwise swallow a later,
        // real report.
        return;
    }
    expectPartnerReport(type);
}

bool GameVorlakBattleManager::addKillCount(int count, int type)
{
    currentMonsters -= count;
    phaseKills += count;
    // Goes up by one per call whatever count is: a call with count 3 adds 3 to the phase quota and
    // 1 here.
    killedTotal += 1;
    if (currentMonsters < 0)
        currentMonsters = 0;
    // Done before setNextPhase can run; otherwise setTrapPrev would record a trap that is already
    // gone and block its slot in the next phase.
    if (NPCSpawnManager::isTrObject(type))
        removedTrap(type);
    // Kills after the stage's last phase (the boss banner, the walk-off) end nothing again.
    const STAGE_PHASE* p = currentPhase();
    if (!phaseRunning || !p || p->clear > phaseKills)
        return false;
    // p is read before setNextPhase, which can replace the map it points into.
    if (!p->boss)
        spawnMonster(SPECIAL_MONSTER);
    return setNextPhase();
}

// At the end of a stage the answer is false, whatever phase goNextStage has started by then.
bool GameVorlakBattleManager::setNextPhase()
{
    engine::AudioEngine::getInstance()->playEffect(kPhaseEndSound);
    setTrapPrev();
    if (!stageData.phases.empty())
        stageData.phases.erase(stageData.phases.begin());
    if (!stageData.phases.empty())
        return startPhase();
    clearMonsters();
    return false;
}

void GameVorlakBattleManager::clearMonsters()
{
    createItem(ITEM_TYPE::COIN_10, engine::Point(DeviceConfig::relativePixel(windowWidth() / 2), DeviceConfig::relativePixel(420)));
    if (LayerGameVorlakField* field = fieldLayer()) {
        if (VorlakPlayer* hero = field->peekPlayer())
            hero->kickOut(0);
    }
    // Has to precede the branch: goNextStage turns the flag on again through startPhase, while
    // after a boss it must stay off so that late kills and updates do nothing.
    phaseRunning = false;
    if (bossPhase)
        bossKilled();
    else
        goNextStage();
}

// stopRequest refuses a code already held, so the text is shown once per hold. The battle stands
// still until that code is deleted.
void GameVorlakBattleManager::bossKilled()
{
    GameVorlakDirector* director = GameVorlakSystem::director;
    if (director && director->stopRequest(STOP_BOSS_KILLED)) {
        if (LayerGameVorlakField* field = fieldLayer())
            field->showKilledText();
    }
}

// Rolls on without initStage: currentMonsters is not reset, so monsters still alive count against
// the new stage's caps.
void GameVorlakBattleManager::goNextStage()
{
    CharacterData* profile = CharacterData::sharedCharacterData();
    profile->currentStage = profile->currentStage >= VorlakGameStage::STAGE_COUNT - 1 ? 0 : profile->currentStage + 1;
    VorlakGameStage::getStageData(profile->currentStage, stageData);
    // The HUD first gets the whole stage's quota; startPhase then replaces it with the first
    // phase's. Quotas of 10 and 20 show 30, then 10.
    remains = 0;
    for (const auto& entry : stageData.phases)
        remains += entry.second.clear;
    if (VorlakUI_DynamicLayer* dynamic = hud())
        dynamic->setRamains(0, remains);
    // Stage 0 gives map 1, stage 4 gives map 5, and stage 5 gives map 1 again.
    const int map = profile->currentStage % MAP_COUNT + 1;
    LayerGameVorlakField* field = fieldLayer();
    if (field) {
        char bg[32];
        char ground[32];
        std::snprintf(bg, sizeof bg, "map_%d.png", map);
        std::snprintf(ground, sizeof ground, "map_%d_ground.png", map);
        field->changeBg(bg, ground);
        field->showParticles(map == 2);
        field->playBGMusic();
    }
    // Holds back the spawns in update, but not the merchant, whom startPhase may send right away.
    pauseFrames = STAGE_CHANGE_PAUSE_FRAMES;
    if (field)
        field->showMapNameInter(map);
    startPhase();
}

void GameVorlakBattleManager::exit()
{
    // Nothing more spawns for a battle that is over, even if a stray step comes.
    phaseRunning = false;
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    if (!manager)
        return;
    std::vector<Entity*> entities;
    // Each family is copied into a list first, so deleting entities does not disturb the walk.
    for (int family = FAMILY_PLAYER_PROJECTILE; family < FAMILY_MAX; ++family) {
        entities.clear();
        manager->getEntities(static_cast<FAMILY_ID>(family), entities);
        for (Entity* e : entities) {
            if (VorlakFieldObject* object = e->owner) {
                // The object lets go of its entity before the manager deletes it, so it is not
                // left pointing at a deleted one.
                object->remove();
                object->forgetEntity();
            }
            manager->deleteEntity(e);
        }
    }
    // The spawners let go of what they hold and of every spawn still waiting.
    if (NPCSpawnManager* npcs = GameVorlakSystem::npcSpawnManager)
        npcs->clearObjects();
    if (ProjectileSpawnManager* projectiles = GameVorlakSystem::projectileSpawnManager)
        projectiles->clearObjects();
    if (ItemSpawnManager* items = GameVorlakSystem::itemSpawnManager)
        items->clearObjects();
}

void GameVorlakBattleManager::stageClearBonusTime()
{
    const float w = windowWidth();
    int i = 0;
    for (int id : stageData.items) {
        // The modulo reuses the columns from the twentieth item on.
        createItem(id, engine::Point(w / 40 * ITEM_REWARD_SPAWN_X[i % 19], DeviceConfig::relativePixel(600)));
        ++i;
    }
    // Stops update, and the director's next playing tick reads it through isClearGame and shows
    // the result.
    cleared = true;
}

// Takes one entry per call, so the removals and their sounds are spread over time. SetWaitDelete
// just marks the object; an entry without an owner is still used up.
void GameVorlakBattleManager::removeMonsterAllTick(float)
{
    if (removeList.empty()) {
        unschedule(schedule_selector(GameVorlakBattleManager::removeMonsterAllTick));
        return;
    }
    Entity* e = removeList.front();
    removeList.pop_front();
    engine::AudioEngine::getInstance()->playEffect(kClearSound);
    if (VorlakFieldObject* object = e->owner) {
        if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
            effects->playEffect(static_cast<EFFECT_NUMBER>(ComponentSystem::CLEAR_EFFECT), object->getCenterPosition(),
                                false, false, 0, 1.0f);
        object->SetWaitDelete();
    }
    if (removeList.empty())
        unschedule(schedule_selector(GameVorlakBattleManager::removeMonsterAllTick));
}
