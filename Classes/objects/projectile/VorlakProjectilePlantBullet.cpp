/*
 * Starts the particle on the first advance under the bullet's entity ID, then has the base class
 * spin the body and move it along x on every advance.
 */
#include "objects/projectile/VorlakProjectilePlantBullet.h"

namespace {

constexpr int PT_PLANT_SHOOT = 13;

} // namespace

VorlakProjectilePlantBullet* VorlakProjectilePlantBullet::create()
{
    auto* p = new VorlakProjectilePlantBullet();
    p->autorelease();
    return p;
}

VorlakProjectilePlantBullet::VorlakProjectilePlantBullet()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "bullet", 36, false})
{
}

void VorlakProjectilePlantBullet::advance(float dt)
{
    if (!started) {
        started = true;
        particle.start(PT_PLANT_SHOOT, getEntityID());
    }
    spin(SPIN_TAG);
    moveToDestinationX();
}
