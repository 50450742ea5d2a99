#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class ParticleSystem;
}

/// One particle system the effect sheets started; the sheets own the record and free it when the
/// system is removed.
struct RECYCLE_PARTICLE_INFO {
    /// Takes a reference on the system.
    RECYCLE_PARTICLE_INFO(bool inUse, engine::ParticleSystem* system);
    ~RECYCLE_PARTICLE_INFO();
    RECYCLE_PARTICLE_INFO(const RECYCLE_PARTICLE_INFO&) = delete;
    RECYCLE_PARTICLE_INFO& operator=(const RECYCLE_PARTICLE_INFO&) = delete;

    bool inUse;
    engine::ParticleSystem* system;  // retained
    /// It follows a field object.
    bool chasing = false;
    /// From the followed object's position.
    engine::Point offset;
};
