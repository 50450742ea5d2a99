/*
 * Decides whether the battle runs, through a state, a list of stop codes and a frame callback.
 * tick advances one step in a fixed order, spawns first, then components, effects and HUD, and it
 * also turns a cleared or failed battle into its result screen. Stops such as the shop or a killed
 * boss go through stopRequest and stopDelete, which freeze and release the field with pauseInPlay.
 * sceneStart prepares a stage in the paused state, and gamePlaying sets it going.
 */
#include "core/GameVorlakDirector.h"

#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakSystem.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "battle/LayerGameVorlakField.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "menus/SceneMainMenu.h"
#include "objects/VorlakFieldObject.h"

#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"

#include <algorithm>

namespace {

constexpr float kSceneFade = 0.7f;

LayerGameVorlakField* fieldLayer()
{
    return GameVorlakSystem::vorlakField;
}

VorlakUIManager* hudManager()
{
    return GameVorlakSystem::vorlakUi;
}

} // namespace

GameVorlakDirector* GameVorlakDirector::create()
{
    auto* d = new GameVorlakDirector();
    // Gives up the creation reference; the one the constructor takes remains.
    d->autorelease();
    return d;
}

GameVorlakDirector::GameVorlakDirector()
{
    // The battle scenes come and go; the director stays for the process.
    retain();
}

GameVorlakDirector::~GameVorlakDirector() = default;

bool GameVorlakDirector::isTicking() const
{
    return isScheduled(schedule_selector(GameVorlakDirector::tick));
}

void GameVorlakDirector::setTicking(bool on)
{
    if (on) {
        // Keeps a repeated call from scheduling the callback a second time. The interval of 0
        // means once per frame.
        if (!isTicking())
            schedule(schedule_selector(GameVorlakDirector::tick), 0);
    } else {
        unschedule(schedule_selector(GameVorlakDirector::tick));
    }
}

void GameVorlakDirector::sceneStart()
{
    // The totals are zeroed before pauseGame starts the stage, which may grant bonus coins.
    if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager)
        battle->initGame();
    // A code left from an earlier battle would keep tick idle and make stopRequest refuse the same
    // code.
    stopList.clear();
    pauseGame(true);
}

// With startStage the stage is set up while the field is held still; gamePlaying(false) later sets
// it up again from the start.
void GameVorlakDirector::pauseGame(bool startStage)
{
    pause();
    if (VorlakUIManager* hud = hudManager())
        hud->pause();
    if (startStage) {
        if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager)
            battle->startStage(true);
        if (ItemSpawnManager* items = GameVorlakSystem::itemSpawnManager)
            items->prepareFeverCoins();
    }
}

void GameVorlakDirector::pause()
{
    state = GAME_STATE_PAUSED;
    if (LayerGameVorlakField* field = fieldLayer()) {
        field->pauseActionPlayer(true);
        field->pauseTimer(true);
    }
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->pauseEntityAction(true);
    setTicking(false);
}

// With resume false the stage restarts from its first phase. Slow motion and the enemy pause are
// dropped either way, but stop codes are not: tick stays idle while one is held.
void GameVorlakDirector::gamePlaying(bool resume)
{
    state = GAME_STATE_PLAYING;
    slowStep = 0;
    slowCount = 0;
    slowLimit = 0;
    enemyPaused = false;
    if (VorlakUIManager* hud = hudManager())
        hud->resume();
    if (LayerGameVorlakField* field = fieldLayer()) {
        field->pauseActionPlayer(false);
        field->pauseTimer(false);
    }
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->pauseEntityAction(false);
    if (!resume) {
        if (GameVorlakBattleManager* battle = GameVorlakSystem::battleManager)
            battle->startStage(false);
    }
    setTicking(true);
}

void GameVorlakDirector::readyGame(bool on)
{
    if (on) {
        if (LayerGameVorlakField* field = fieldLayer())
            field->pauseActionPlayer(false);
        // Moves the field objects alone, with no spawns, effects or HUD, while the regular tick is
        // off.
        schedule(schedule_selector(GameVorlakDirector::tickReady), 0);
    } else
        unschedule(schedule_selector(GameVorlakDirector::tickReady));
}

void GameVorlakDirector::tickReady(float dt)
{
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->update(dt);
}

bool GameVorlakDirector::showPlayShop()
{
    // A second merchant's touch while the shop is open changes nothing.
    if (!stopRequest(STOP_PLAY_SHOP))
        return false;
    pause();
    // The regular tick is now off, so the HUD needs its own callback to keep running while the
    // shop is open.
    schedule(schedule_selector(GameVorlakDirector::tickPlayShop), 0);
    if (LayerGameVorlakField* field = fieldLayer())
        field->openMarket();
    return true;
}

void GameVorlakDirector::tickPlayShop(float dt)
{
    if (VorlakUIManager* hud = hudManager())
        hud->update(dt);
}

void GameVorlakDirector::closePlayShop()
{
    if (VorlakFieldObject* merchant = GameVorlakSystem::marketMon) {
        // Cleared before removeEntity releases the object, so the global pointer does not outlive
        // it.
        GameVorlakSystem::marketMon = nullptr;
        merchant->removeEntity();
    }
    unschedule(schedule_selector(GameVorlakDirector::tickPlayShop));
    resumeGame();
    // Until this code is gone, tick returns at its first test.
    stopDelete(STOP_PLAY_SHOP);
}

bool GameVorlakDirector::stopRequest(unsigned code)
{
    if (isStoping(code))
        return false;
    // Added before pauseInPlay, which reads the list size to recognise the first hold.
    stopList.push_back(code);
    pauseInPlay(true);
    return true;
}

// False for a code that is not held, and then the field is left as it is.
bool GameVorlakDirector::stopDelete(unsigned code)
{
    auto it = std::find(stopList.begin(), stopList.end(), code);
    if (it == stopList.end())
        return false;
    stopList.erase(it);
    pauseInPlay(false);
    return true;
}

bool GameVorlakDirector::isStoping(unsigned code) const
{
    return std::find(stopList.begin(), stopList.end(), code) != stopList.end();
}

// A hold during play saves PLAYING and sets PAUSED; its release puts PLAYING back. A hold that
// began in PAUSED is also released into PLAYING, so the battle does not stay stuck.
void GameVorlakDirector::pauseInPlay(bool hold)
{
    if (hold) {
        // Nested holds keep the state the first one found; a dying or dead hero stays so.
        if (stopList.size() <= 1)
            savedState = state;
        if (state != GAME_STATE_FAILING && state != GAME_STATE_FAILED)
            state = GAME_STATE_PAUSED;
    } else if (state != GAME_STATE_FAILING && state != GAME_STATE_FAILED) {
        state = savedState == GAME_STATE_PAUSED ? GAME_STATE_PLAYING : savedState;
    }
    if (LayerGameVorlakField* field = fieldLayer())
        field->pauseActionPlayer(hold);
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->pauseEntityAction(hold);
    setTicking(!hold);
}

// Stops the battle manager and the monster spawner in tick; the components still get their update.
void GameVorlakDirector::pauseEnemy(bool on)
{
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->pauseEntityAction(on);
    enemyPaused = on;
}

// Just sets the state: the next tick that is not held removes the hero and shows the result.
void GameVorlakDirector::failedGame()
{
    state = GAME_STATE_FAILING;
}

void GameVorlakDirector::exitGame()
{
    if (LayerGameVorlakField* field = fieldLayer())
        field->deletePlayer();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kSceneFade, SceneMainMenu::create()));
}

// Slow motion by skipping ticks: step 3 and frames 10 cover 30 ticks, of which every third runs,
// 10 in all. A step of 0 turns it off.
void GameVorlakDirector::slowFrames(unsigned step, unsigned frames)
{
    slowCount = 0;
    slowStep = step;
    slowLimit = frames * step;
}

void GameVorlakDirector::tick(float dt)
{
    // Two codes may be held at once. Deleting one turns the callback on again, but no step runs
    // until the other is gone too.
    if (!stopList.empty())
        return;
    // Compares by enum order, so reordering the states changes which ones get past this test.
    if (state < GAME_STATE_PLAYING || state > GAME_STATE_FAILED)
        return;
    GameVorlakBattleManager* battle = GameVorlakSystem::battleManager;
    // Requires PLAYING, so a battle already failing is not turned into a win. Moving on to CLEARED
    // keeps the result from being shown again on the next tick.
    if (state == GAME_STATE_PLAYING && battle && battle->isClearGame()) {
        state = GAME_STATE_CLEARED;
        if (LayerGameVorlakField* field = fieldLayer())
            field->showResult(true);
        return;
    }
    if (state == GAME_STATE_FAILING) {
        state = GAME_STATE_FAILED;
        if (LayerGameVorlakField* field = fieldLayer()) {
            field->deletePlayer();
            field->showResult(false);
        }
        return;
    }
    if (slowStep != 0) {
        ++slowCount;
        if (slowCount >= slowLimit) {
            // The last tick of the slowdown resets the counters and falls through, so it runs as a
            // full step.
            slowCount = slowStep = slowLimit = 0;
        } else if (slowCount % slowStep != 0) {
            return;
        }
    }
    if (!enemyPaused) {
        // Spawning precedes the component update, so what enters the field now can take part in
        // the same step.
        if (battle)
            battle->update(dt);
        if (NPCSpawnManager* npcs = GameVorlakSystem::npcSpawnManager)
            npcs->update(dt);
    }
    if (ComponentSystem* components = GameVorlakSystem::componentSystem)
        components->update(dt);
    if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        effects->update(dt);
    if (VorlakUIManager* hud = hudManager())
        hud->update(dt);
}
