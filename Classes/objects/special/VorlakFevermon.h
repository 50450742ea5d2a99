#pragma once

#include "objects/special/VorlakSpecialmon.h"

namespace engine {
class Node;
}

/// The fever monster (7001): flies about during fever throwing a fever coin every 0.1 s, and ends
/// fever when it goes.
class VorlakFevermon : public VorlakSpecialmon {
public:
    static constexpr float COIN_INTERVAL = 0.1f;

    VorlakFevermon();
    ~VorlakFevermon() override;

    void update(float dt) override;
    /// Ends fever, clears the battle's fever-monster pointer and has the spawner forget it.
    void removeEntityCustom() override;
    void setSpawnPositionY() override;
    void setSpawnPositionX_forSpecial(const engine::Point& p) override;
    /// Touching it does nothing.
    void doAction() override;

    float getLife() const { return life; }
    int getCoinsThrown() const { return coinsThrown; }
    float getCoinTimer() const { return coinTimer; }

private:
    void moveAction();
    void endMove();
    void throwCoin();
    void deleteThis();

    float life = 5.0f;
    int coinsThrown = 0;
    bool moving = false;
    engine::Node* bobNode = nullptr;     // retained
    engine::Node* wanderNode = nullptr;  // retained
    float rise = 0;
    bool deleteRequested = false;
};
