#include "objects/projectile/VorlakProjectile.h"

VorlakProjectile::VorlakProjectile(const PROJECTILE_PROFILE& profile) : profile(profile) {}

VorlakProjectile::~VorlakProjectile() = default;

void VorlakProjectile::update(float dt)
{
    // A projectile waiting for deletion has ended: it neither moves nor hits again.
    if (getWaitDelete())
        return;
    advance(dt);
}

void VorlakProjectile::setEntity(Entity*) {}
void VorlakProjectile::removeEntityCustom() {}
void VorlakProjectile::draw() {}
void VorlakProjectile::loadSprite(int) {}

void VorlakProjectile::setStats(float, float, float, float power)
{
    attackPower = power;
}

bool VorlakProjectile::isIntersect(const engine::Rect&) { return false; }
float VorlakProjectile::step() const { return 0; }
bool VorlakProjectile::moveToDestinationX() { return false; }
void VorlakProjectile::spin(int) {}
void VorlakProjectile::fadeOutAndDelete() {}
engine::Sprite* VorlakProjectile::bodySprite() const { return nullptr; }
void VorlakProjectile::endStuck(const char*) {}
