/*
 * Strikes from where it stands: nothing here moves the body, and each frame tests ground and
 * flying monsters. The first frame that has a body also starts the countdown to deletion.
 */
#include "objects/projectile/VorlakProjectileBlade.h"

#include "objects/monster/FieldWorld.h"

#include "engine/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float LIFE_SECONDS = 0.7f;

} // namespace

VorlakProjectileBlade* VorlakProjectileBlade::create()
{
    auto* p = new VorlakProjectileBlade();
    p->autorelease();
    return p;
}

VorlakProjectileBlade::VorlakProjectileBlade()
    : VorlakHeroProjectile(PROJECTILE_PROFILE{FAMILY_PLAYER_PROJECTILE, "blade", 40, true}, ATTACKED_SKILL, false)
{
}

void VorlakProjectileBlade::advance(float dt)
{
    // Testing goes on through the whole life, so a monster can be struck again once its hit stun
    // has passed.
    updateCollision(FAMILY_MONSTER_GROUND, dt);
    updateCollision(FAMILY_MONSTER_FLY, dt);
    if (started || !bodySprite())
        return;
    started = true;
    bodySprite()->runAction(engine::Sequence::create(engine::DelayTime::create(LIFE_SECONDS), engine::ScaleTo::create(0, 0),
                                                     engine::CallFunc::create([this] { deleteThis(); })));
}

// Runs once for each monster struck, so one frame may call it several times.
void VorlakProjectileBlade::beforeHit()
{
    FieldWorld::get().pauseFieldNodeActions();
}
