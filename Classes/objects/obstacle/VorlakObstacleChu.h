#pragma once

#include "objects/obstacle/VorlakObstacle.h"

/// The falling weight (5000-5009): a warning mark for half a second, then a fall with growing speed,
/// a thud on the ground, and gone 0.8 s after it appeared at the earliest.
class VorlakObstacleChu : public VorlakObstacle {
public:
    static constexpr float WARNING_SECONDS = 0.5f;
    static constexpr float LIFE_SECONDS = 0.8f;

    VorlakObstacleChu() = default;
    ~VorlakObstacleChu() override;

    void update(float dt) override;
    void setEntity(Entity* entity) override;
    void setSpawnPositionY() override;
    /// A random x across the field; the point is ignored.
    void setSpawnPositionX_forSpecial(const engine::Point& p) override;

    float getFallSpeed() const { return fallSpeed; }
    float getTimer() const { return timer; }
    bool isFallSoundPlaying() const { return fallSound != 0; }

protected:
    void stopSounds() override;

private:
    float fallSpeed = 0;
    float timer = 0;
    bool deleting = false;
    unsigned fallSound = 0;
    float fallAccel = 0;
};
