#pragma once

#include "core/PauseEnemyFlag.h"

#include "engine/scene/Node.h"

#include <list>

/// Battle states of the director.
enum GAME_STATE : int {
    GAME_STATE_NEW = 0,
    GAME_STATE_PAUSED = 1,
    GAME_STATE_PLAYING = 2,
    GAME_STATE_CLEARED = 3,
    GAME_STATE_FAILING = 4,
    GAME_STATE_FAILED = 5,
};

/// Stop-request codes with a fixed meaning; a freezing effect holds with its own (small) number.
enum STOP_REQUEST_CODE : unsigned {
    STOP_SKILL_CUT_IN = 10001,
    STOP_BOSS_KILLED = 10002,
    STOP_PLAY_SHOP = 10003,
    STOP_FEVER_INTRO = 10004,
    STOP_RESULT_PANEL = 88888888,
};

/// Runs one battle: the per-frame tick that steps the systems in a fixed order, the battle state
/// machine and the numbered stop requests that hold the world.
class GameVorlakDirector : public engine::Node, public PauseEnemyFlag {
public:
    /// Autoreleased; the director also keeps a reference on itself for the process.
    static GameVorlakDirector* create();
    ~GameVorlakDirector() override;

    bool getPauseEnemy() override { return enemyPaused; }
    void setPauseEnemy(bool pause) override { enemyPaused = pause; }

    /// A new battle: totals zeroed, stop list emptied, paused with the stage started.
    void sceneStart();
    void pauseGame(bool startStage);
    void pause();
    void gamePlaying(bool resume);
    void startGame() { gamePlaying(false); }
    void resumeGame() { gamePlaying(true); }
    /// The READY countdown: only the component system is stepped.
    void readyGame(bool on);
    void tickReady(float dt);
    /// Opens the in-battle shop; false when one is already open (nothing changes then).
    bool showPlayShop();
    void tickPlayShop(float dt);
    void closePlayShop();
    /// Holds the world under `code`; false (nothing changes) when it is already pending.
    bool stopRequest(unsigned code);
    /// Releases `code`; false (nothing changes) when it is not pending.
    bool stopDelete(unsigned code);
    bool isStoping(unsigned code) const;
    void pauseInPlay(bool hold);
    void pauseEnemy(bool on);
    void failedGame();
    void exitGame();
    /// The next frames x step ticks step the battle only every step-th tick.
    void slowFrames(unsigned step, unsigned frames);
    void tick(float dt);

    int getState() const { return state; }
    const std::list<unsigned>& getStopList() const { return stopList; }
    bool isTicking() const;

private:
    GameVorlakDirector();
    void setTicking(bool on);

    int state = GAME_STATE_NEW;
    int savedState = GAME_STATE_NEW;
    std::list<unsigned> stopList;
    unsigned slowCount = 0;
    unsigned slowStep = 0;
    unsigned slowLimit = 0;
    bool enemyPaused = false;
};
