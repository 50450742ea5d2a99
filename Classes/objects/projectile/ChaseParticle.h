#pragma once

struct RECYCLE_PARTICLE_INFO;

/// A particle system that follows a projectile, stopped once when the projectile goes.
class ChaseParticle {
public:
    ChaseParticle() = default;
    ~ChaseParticle() { stop(); }
    ChaseParticle(const ChaseParticle&) = delete;
    ChaseParticle& operator=(const ChaseParticle&) = delete;

    /// Starts the particle following the entity; a particle that cannot be made leaves it empty.
    void start(int particle, unsigned entityId);
    /// Stops it; later calls do nothing.
    void stop();
    bool isPlaying() const { return record != nullptr; }

private:
    RECYCLE_PARTICLE_INFO* record = nullptr;  // the effect manager's record, not owned
};
