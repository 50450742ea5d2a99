#pragma once

#include "objects/special/VorlakSpecialmon.h"

namespace engine {
class Sprite;
}

/// The merchant (7002): walks in when a phase allows a shop, opens the in-battle shop once when the
/// hero touches it, and leaves after about 12 s.
class VorlakMarketmon : public VorlakSpecialmon {
public:
    static constexpr float IDLE_SECONDS = 1.2f;
    static constexpr float LEAVE_SECONDS = 10.0f;

    VorlakMarketmon() = default;
    ~VorlakMarketmon() override;

    void update(float dt) override;
    void setSpawnPositionY() override;
    /// The shop icon over its head; stands on the side away from the hero.
    void setSpawnPositionX_forSpecial(const engine::Point& p) override;
    /// Opens the shop, once.
    void doAction() override;
    /// Marked for deletion; the hero may restart its charged ball.
    void deleteThis();

    bool isIdle() const { return idle; }
    bool isLeaving() const { return leaving; }
    engine::Sprite* getShopIcon() const { return shopIcon; }

private:
    float timer = 0;
    bool leaving = false;
    bool idle = false;
    engine::Sprite* shopIcon = nullptr;  // retained
};
