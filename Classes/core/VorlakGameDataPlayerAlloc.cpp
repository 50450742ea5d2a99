/*
 * Builds a hero in a fixed order, type, then entity, then stats, so the caller receives either a
 * finished hero or null.
 */
#include "core/VorlakGameDataPlayer.h"

#include "core/GameVorlakSystem.h"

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
    if (!hero->takeNewEntity(GameVorlakSystem::entityManager)) {
        ENGINE_LOG("VorlakGameDataPlayer::allocPlayer: hero %d did not take its entity", type);
        // Gives up the reference from createHero, since a caller that receives null could not
        // release it.
        hero->release();
        return nullptr;
    }
    hero->setCharacterStats();
    return hero;
}
