#include "objects/monster/VorlakMonsterPosion.h"

VorlakMonsterPosion* VorlakMonsterPosion::create()
{
    auto* m = new VorlakMonsterPosion();
    m->autorelease();
    return m;
}

VorlakMonsterPosion::VorlakMonsterPosion() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterPosion::act(float) {}

void VorlakMonsterPosion::setSpawnPositionY() {}

void VorlakMonsterPosion::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }
engine::Rect VorlakMonsterPosion::getBoundingBox() { return VorlakMonster::getBoundingBox(); }
void VorlakMonsterPosion::dropPoison() {}
void VorlakMonsterPosion::endDrop() {}
