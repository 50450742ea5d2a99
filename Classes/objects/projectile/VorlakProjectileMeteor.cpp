/*
 * Falls on a slant, striking flyers and ground monsters on the way. When the next position would
 * reach the ground line it strikes ground monsters a last time, shakes the field, explodes and
 * asks for deletion.
 */
#include "objects/projectile/VorlakProjectileMeteor.h"

#include "Framework/DeviceConfig.h"
#include "objects/monster/FieldWorld.h"

#include "engine/audio/AudioEngine.h"

namespace {

constexpr float GROUND_LINE = 160;
constexpr int FX_EXPLOSION = 19;

} // namespace

VorlakProjectileMeteor* VorlakProjectileMeteor::create()
{
    auto* p = new VorlakProjectileMeteor();
    p->autorelease();
    return p;
}

VorlakProjectileMeteor::VorlakProjectileMeteor()
    : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_PROJECTILE, "meteor", 20, true}, ATTACKED_SKILL, false)
{
}

void VorlakProjectileMeteor::advance(float dt)
{
    const float s = step();
    // Without a positive step the target would never come down to the ground line, and the meteor
    // would not end.
    if (s <= 0) {
        endStuck("it has no speed");
        return;
    }
    // Falls down and to the left.
    setPosition(getMoveTarget());
    // A step of 8 moves it 6 left and 8 down each frame.
    engine::Point t = getMoveTarget() - engine::Point(0.75f * s, s);
    setMoveTarget(t);
    // The next position is tested, not the body's. At scale 1 with step 8, a body at 166 has its
    // target at 158 and lands now; the explosion is placed at that target.
    if (DeviceConfig::relativePixel(GROUND_LINE) >= t.y) {
        updateCollision(FAMILY_MONSTER_GROUND, dt);
        FieldWorld& world = FieldWorld::get();
        world.shakeField(1);
        engine::AudioEngine::getInstance()->playEffect("snd/s_26.mp3");
        world.playEffect(FX_EXPLOSION, t, false);
        SetWaitDelete();
        return;
    }
    updateCollision(FAMILY_MONSTER_FLY, dt);
    updateCollision(FAMILY_MONSTER_GROUND, dt);
}
