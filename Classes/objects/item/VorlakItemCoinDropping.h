#pragma once

#include "objects/item/VorlakItem.h"

/// A fever coin: thrown by the fever monster along a curve, it goes back to the item spawner's
/// pool when picked up or when it lands.
class VorlakItemCoinDropping : public VorlakItem {
public:
    /// Seconds of the flight.
    static constexpr float FLIGHT_SECONDS = 1.3f;

    VorlakItemCoinDropping() = default;

    void update(float dt) override;
    void getByPlayer(VorlakItemData& out) override;
    /// The sprite only, no animation.
    void loadSprite(const std::string& name) override;
    /// Picks the landing point away from the fever monster; nothing without one.
    void setDest() override;

    const engine::Point& getDest() const { return dest; }
    bool isMoving() const { return moving; }

private:
    void endMove();
    void backToPool();

    engine::Point dest;
    bool moving = false;
};
