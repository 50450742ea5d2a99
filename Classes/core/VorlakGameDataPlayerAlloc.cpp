#include "core/VorlakGameDataPlayer.h"

#include "engine/base/Macros.h"

VorlakPlayer* VorlakGameDataPlayer::allocPlayer(int type)
{
    ENGINE_LOG("VorlakGameDataPlayer::allocPlayer: no hero for %d", type);
    return nullptr;
}
