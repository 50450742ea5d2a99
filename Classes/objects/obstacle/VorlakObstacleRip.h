#pragma once

#include "objects/obstacle/VorlakObstacle.h"

/// The spiked block (5010-5019): falls at an edge, strikes once, rushes toward the middle and goes.
class VorlakObstacleRip : public VorlakObstacle {
public:
    /// Seconds on the ground before the rush.
    static constexpr float STRIKE_SECONDS = 1.0f;

    VorlakObstacleRip() = default;

    void update(float dt) override;
    /// Files it and mirrors it at the right edge.
    void setEntity(Entity* entity) override;
    void setSpawnPositionY() override;
    /// At the edge nearer the point.
    void setSpawnPositionX_forSpecial(const engine::Point& p) override;
    /// A zero delay, then deleteThis.
    void blinkThis();

    /// Seconds of the rush by the type's last digit: 4 for 0-3, 3 for 4, 2 for 5-9.
    static float rushSeconds(unsigned type);

    bool isStruck() const { return struck; }
    bool isRushing() const { return rushing; }

private:
    void startRush();

    float fallSpeed = 0;
    float groundTimer = 0;
    bool struck = false;
    bool rushing = false;
};
