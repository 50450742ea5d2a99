#include "objects/monster/VorlakMonsterDown.h"

VorlakMonsterDown* VorlakMonsterDown::create()
{
    auto* m = new VorlakMonsterDown();
    m->autorelease();
    return m;
}

VorlakMonsterDown::VorlakMonsterDown() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterDown::act(float) {}

void VorlakMonsterDown::setSpawnPositionY() {}

void VorlakMonsterDown::processChaseShuttle() {}
