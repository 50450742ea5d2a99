/*
 * Balances the reference taken on a particle system at construction with a release at destruction;
 * null is accepted.
 */
#include "battle/sheets/RecycleParticleInfo.h"

#include "engine/particles/ParticleSystem.h"

RECYCLE_PARTICLE_INFO::RECYCLE_PARTICLE_INFO(bool inUse, engine::ParticleSystem* system) : inUse(inUse), system(system)
{
    if (system)
        system->retain();
}

RECYCLE_PARTICLE_INFO::~RECYCLE_PARTICLE_INFO()
{
    engine::safeRelease(system);
}
