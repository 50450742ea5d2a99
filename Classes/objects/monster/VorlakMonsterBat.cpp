#include "objects/monster/VorlakMonsterBat.h"

VorlakMonsterBat* VorlakMonsterBat::create()
{
    auto* m = new VorlakMonsterBat();
    m->autorelease();
    return m;
}

VorlakMonsterBat::VorlakMonsterBat() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterBat::act(float) {}

void VorlakMonsterBat::setSpawnPositionY() {}

void VorlakMonsterBat::checkEdge() {}
