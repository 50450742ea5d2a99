#include "objects/monster/VorlakMonsterDragon.h"

VorlakMonsterDragon* VorlakMonsterDragon::create(int unused)
{
    auto* m = new VorlakMonsterDragon(unused);
    m->autorelease();
    return m;
}

VorlakMonsterDragon::VorlakMonsterDragon(int) : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterDragon::act(float) {}

void VorlakMonsterDragon::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }

void VorlakMonsterDragon::setSpawnPositionY() {}
void VorlakMonsterDragon::setSpawnPositionX() {}
void VorlakMonsterDragon::startAttack() {}
void VorlakMonsterDragon::endMove() {}
void VorlakMonsterDragon::attackHor() {}
void VorlakMonsterDragon::attackHor_fire() {}
void VorlakMonsterDragon::attackHor_fireLunch() {}
void VorlakMonsterDragon::attackVer() {}
void VorlakMonsterDragon::endAttack() {}
void VorlakMonsterDragon::onHit() {}
