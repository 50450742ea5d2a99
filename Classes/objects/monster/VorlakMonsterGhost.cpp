#include "objects/monster/VorlakMonsterGhost.h"

VorlakMonsterGhost* VorlakMonsterGhost::create()
{
    auto* m = new VorlakMonsterGhost();
    m->autorelease();
    return m;
}

VorlakMonsterGhost::VorlakMonsterGhost() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterGhost::act(float) {}

void VorlakMonsterGhost::setSpawnPositionY() {}

void VorlakMonsterGhost::setSpawnPositionX() {}
void VorlakMonsterGhost::customInit() {}
void VorlakMonsterGhost::checkDir() {}
