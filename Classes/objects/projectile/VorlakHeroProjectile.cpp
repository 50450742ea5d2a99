#include "objects/projectile/VorlakHeroProjectile.h"

#include "core/VorlakObjectManager.h"
#include "objects/monster/FieldWorld.h"
#include "objects/monster/VorlakMonster.h"

#include <vector>

VorlakHeroProjectile::VorlakHeroProjectile(const PROJECTILE_PROFILE& profile, ATTACKED_TYPE hitType,
                                           bool stopAtFirstHit)
    : VorlakProjectile(profile), hitType(hitType), stopAtFirstHit(stopAtFirstHit)
{
}

bool VorlakHeroProjectile::updateCollision(FAMILY_ID family, float dt)
{
    FieldWorld& world = FieldWorld::get();
    VorlakPlayer* hero = world.hero();
    VorlakObjectManager* objects = world.objects();
    if (!hero || !objects)
        return false;
    std::vector<Entity*> entities;
    objects->getEntities(family, entities);
    bool hitAny = false;
    for (Entity* e : entities) {
        auto* monster = dynamic_cast<VorlakMonster*>(e->owner);
        // A monster already marked for deletion (a kill, or a boss phase's clearing) is no target.
        if (!monster || !monster->getAlive() || !monster->isOnField() ||
            monster->isStatus(MONSTER_STATUS::MONSTER_ATTACKED))
            continue;
        if (!isIntersect(monster->getBoundingBox()))
            continue;
        beforeHit();
        hitAny = true;
        bool procLight = false;
        bool procMeteor = false;
        if (monster->hitByPlayer(hitType, hero, procLight, procMeteor)) {
            // A kill that starts a boss phase has marked every monster already: nothing further counts.
            if (world.reportKill(monster->getType()))
                return true;
            monster->SetWaitDelete();
        }
        if (stopAtFirstHit)
            return true;
    }
    return hitAny;
}
