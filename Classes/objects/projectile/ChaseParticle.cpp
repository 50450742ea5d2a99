/*
 * Keeps at most one running particle: start() gives up the previous record before asking the world
 * for another.
 */
#include "objects/projectile/ChaseParticle.h"

#include "objects/monster/FieldWorld.h"

void ChaseParticle::start(int particle, unsigned entityId)
{
    stop();
    record = FieldWorld::get().playParticleChase(particle, entityId);
}

void ChaseParticle::stop()
{
    if (!record)
        return;
    RECYCLE_PARTICLE_INFO* r = record;
    // Cleared before the removal, so a stop() reached from inside it finds nothing left to remove.
    record = nullptr;
    FieldWorld::get().removeParticle(r);
}
