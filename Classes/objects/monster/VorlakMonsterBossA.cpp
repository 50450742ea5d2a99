#include "objects/monster/VorlakMonsterBossA.h"

VorlakMonsterBossA* VorlakMonsterBossA::create(int unused)
{
    auto* m = new VorlakMonsterBossA(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossA::VorlakMonsterBossA(int) : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBossA::act(float) {}

void VorlakMonsterBossA::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }

void VorlakMonsterBossA::setSpawnPositionY() {}
void VorlakMonsterBossA::setSpawnPositionX() {}
engine::Rect VorlakMonsterBossA::getBoundingBox() { return VorlakMonster::getBoundingBox(); }
float VorlakMonsterBossA::getLeftEdge() { return VorlakMonster::getLeftEdge(); }
float VorlakMonsterBossA::getRightEdge() { return VorlakMonster::getRightEdge(); }
void VorlakMonsterBossA::fallPhase() {}
void VorlakMonsterBossA::land() {}
void VorlakMonsterBossA::chargePhase() {}
void VorlakMonsterBossA::crash() {}
void VorlakMonsterBossA::endWait() {}
void VorlakMonsterBossA::endGroggyIn() {}
void VorlakMonsterBossA::endGroggy() {}
void VorlakMonsterBossA::bezierAction() {}
void VorlakMonsterBossA::dustEffect() {}
