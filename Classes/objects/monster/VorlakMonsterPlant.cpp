#include "objects/monster/VorlakMonsterPlant.h"

VorlakMonsterPlant* VorlakMonsterPlant::create()
{
    auto* m = new VorlakMonsterPlant();
    m->autorelease();
    return m;
}

VorlakMonsterPlant::VorlakMonsterPlant() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterPlant::act(float) {}

void VorlakMonsterPlant::setSpawnPositionY() {}

void VorlakMonsterPlant::setSpawnPositionX() {}
void VorlakMonsterPlant::setSpawnPositionX_forSpecial(const engine::Point&) {}
void VorlakMonsterPlant::startAttack() {}
void VorlakMonsterPlant::fire() {}
