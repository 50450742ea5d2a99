/*
 * Carries a fire particle on an unseen body. The first advance() starts both the particle and the
 * body's move; the particle is stopped when its holder is destroyed along with the projectile.
 */
#include "objects/projectile/VorlakProjectileFirerainBullet.h"

#include "engine/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int PT_BREATH = 19;
constexpr int PT_RAIN = 20;
constexpr float FLIGHT_SECONDS = 1.0f;
constexpr float LINGER_SECONDS = 1.0f;

} // namespace

VorlakProjectileFirerainBullet* VorlakProjectileFirerainBullet::create()
{
    auto* p = new VorlakProjectileFirerainBullet();
    p->autorelease();
    return p;
}

// The body is needed even though it is hidden, because the move and the delayed deletion run as
// its actions.
VorlakProjectileFirerainBullet::VorlakProjectileFirerainBullet()
    : VorlakProjectile(PROJECTILE_PROFILE{FAMILY_ENEMY_PROJECTILE, "", 38, false})
{
    // Only the particle is seen.
    if (engine::Sprite* body = bodySprite())
        body->setVisible(false);
}

void VorlakProjectileFirerainBullet::advance(float dt)
{
    if (started)
        return;
    // The name is read only on this first frame, so it must be set before then; anything other
    // than "breath" gives the rain particle.
    started = true;
    // The particle follows the name, not the kind.
    particle.start(getName() == "breath" ? PT_BREATH : PT_RAIN, getEntityID());
    if (engine::Sprite* body = bodySprite())
        body->runAction(engine::Sequence::create(engine::MoveTo::create(FLIGHT_SECONDS, destinationFinal),
                                                 engine::DelayTime::create(LINGER_SECONDS),
                                                 engine::CallFunc::create([this] { deleteThis(); })));
}
