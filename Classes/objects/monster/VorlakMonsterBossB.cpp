#include "objects/monster/VorlakMonsterBossB.h"

VorlakMonsterBossB* VorlakMonsterBossB::create(int unused)
{
    auto* m = new VorlakMonsterBossB(unused);
    m->autorelease();
    return m;
}

VorlakMonsterBossB::VorlakMonsterBossB(int) : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBossB::act(float) {}

void VorlakMonsterBossB::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }

void VorlakMonsterBossB::setSpawnPositionY() {}
engine::Rect VorlakMonsterBossB::getBoundingBox() { return VorlakMonster::getBoundingBox(); }

float VorlakMonsterBossB::hpRatio(int hp, int maxHp)
{
    if (maxHp <= 0)
        return 1.0f;
    return static_cast<float>(hp) / static_cast<float>(maxHp);
}

int VorlakMonsterBossB::extraShotsFor(float ratio, int current)
{
    if (ratio < 0.3f)
        return 2;
    if (ratio < 0.6f)
        return 1;
    return current;
}

engine::Point VorlakMonsterBossB::spotPosition(int) { return engine::Point(); }
void VorlakMonsterBossB::reappear() {}
void VorlakMonsterBossB::firstShot() {}
void VorlakMonsterBossB::extraShot() {}
void VorlakMonsterBossB::hideFunction() {}
void VorlakMonsterBossB::untouchable() {}
void VorlakMonsterBossB::enterState(STATE next, float seconds)
{
    state = next;
    stateTimer = seconds;
}
void VorlakMonsterBossB::checkAttackContinuous() {}
void VorlakMonsterBossB::lunch() {}
void VorlakMonsterBossB::hideAfterShot() {}
void VorlakMonsterBossB::endLunchAnimation() {}
int VorlakMonsterBossB::chooseSpot() { return 0; }
