#include "objects/monster/VorlakMonsterBossD.h"

VorlakMonsterBossD* VorlakMonsterBossD::create(int unused)
{
    auto* m = new VorlakMonsterBossD(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossD::VorlakMonsterBossD(int) : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBossD::act(float) {}

void VorlakMonsterBossD::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }

engine::Point VorlakMonsterBossD::perchPosition(int) { return engine::Point(); }
void VorlakMonsterBossD::startMove() {}
void VorlakMonsterBossD::endMove() {}
void VorlakMonsterBossD::attackFeathersSide() {}
void VorlakMonsterBossD::attackFeathersCenter() {}
void VorlakMonsterBossD::attackBody() {}
void VorlakMonsterBossD::lunchFeathers() {}
void VorlakMonsterBossD::endLunchFeathers() {}
void VorlakMonsterBossD::faceHalfScreen() {}
void VorlakMonsterBossD::onHit() {}
