#include "core/VorlakGameDataPlayer.h"

#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"

#include "objects/player/VorlakPlayer.h"

#include "engine/base/Macros.h"

VorlakPlayer* VorlakGameDataPlayer::allocPlayer(int type)
{
    // Its one reference belongs to the caller.
    VorlakPlayer* hero = VorlakPlayer::createHero(type);
    if (!hero) {
        ENGINE_LOG("VorlakGameDataPlayer::allocPlayer: no hero of type %d", type);
        return nullptr;
    }
    hero->setType(static_cast<unsigned>(type));
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    Entity* e = manager ? manager->createEntity() : nullptr;
    if (e)
        hero->setEntity(e);
    if (!e || hero->getEntity() != e || e->owner != hero || e->id == 0) {
        ENGINE_LOG("VorlakGameDataPlayer::allocPlayer: hero %d did not take its entity", type);
        if (e) {
            if (hero->getEntity() == e)
                hero->forgetEntity();
            manager->deleteEntity(e);
        }
        hero->release();
        return nullptr;
    }
    hero->setCharacterStats();
    return hero;
}
