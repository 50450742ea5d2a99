/*
 * Keeps a ball at its slot by the hero and strikes what it touches. The alive flag separates two
 * states: while set, the ball follows and tests for hits; while clear, advance() returns at once
 * and an action on the hidden body counts down to recycle().
 */
#include "objects/projectile/VorlakProjectileGuard.h"

#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float RECYCLE_SECONDS = 3.0f;
constexpr int FX_EXPLOSION = 19;

} // namespace

int VorlakProjectileGuard::_guardIDXGen = 0;

VorlakProjectileGuard* VorlakProjectileGuard::create()
{
    auto* p = new VorlakProjectileGuard();
    p->autorelease();
    return p;
}

// The slot is taken before the counter goes up, so the first four balls get 0 to 3 and the fifth
// gets 0 again.
VorlakProjectileGuard::VorlakProjectileGuard()
    : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_GUARD, "guard", 25, true}, ATTACKED_SKILL, true),
      guardIndex(_guardIDXGen % GUARD_SLOTS)
{
    ++_guardIDXGen;
}

void VorlakProjectileGuard::advance(float dt)
{
    if (!getAlive())
        return;
    FieldWorld& world = FieldWorld::get();
    // Placed before the test, so the hit uses this frame's position. A hidden ball is not moved;
    // it jumps to its slot on the first frame after recycle().
    setPosition(world.heroGuardPosition(guardIndex));
    // Ground monsters first; a ball that hit one spares the flyers this frame.
    if (!updateCollision(FAMILY_MONSTER_GROUND, dt) && !updateCollision(FAMILY_MONSTER_FLY, dt))
        return;
    engine::AudioEngine::getInstance()->playEffect("snd/s_26.mp3");
    world.playEffect(FX_EXPLOSION, getPosition(), false);
    waitTillRecycle();
}

// Clearing the alive flag stops the hit tests, while hiding the body only affects what is seen.
void VorlakProjectileGuard::waitTillRecycle()
{
    setAlive(false);
    if (engine::Sprite* body = bodySprite()) {
        body->setVisible(false);
        body->runAction(engine::Sequence::create(engine::DelayTime::create(RECYCLE_SECONDS),
                                                 engine::CallFunc::create([this] { recycle(); })));
    }
}

void VorlakProjectileGuard::recycle()
{
    setAlive(true);
    if (engine::Sprite* body = bodySprite())
        body->setVisible(true);
}
