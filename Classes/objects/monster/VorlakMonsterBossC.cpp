#include "objects/monster/VorlakMonsterBossC.h"

VorlakMonsterBossC* VorlakMonsterBossC::create(int unused)
{
    auto* m = new VorlakMonsterBossC(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossC::VorlakMonsterBossC(int) : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBossC::act(float) {}

void VorlakMonsterBossC::setSpawnPositionY() {}
engine::Point VorlakMonsterBossC::spotPosition(int) { return engine::Point(); }
void VorlakMonsterBossC::appear() {}
void VorlakMonsterBossC::throwAxe() {}
void VorlakMonsterBossC::vanish() {}
void VorlakMonsterBossC::enterState(STATE next, float seconds)
{
    state = next;
    stateTimer = seconds;
}
