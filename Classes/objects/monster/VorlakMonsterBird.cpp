#include "objects/monster/VorlakMonsterBird.h"

VorlakMonsterBird* VorlakMonsterBird::create()
{
    auto* m = new VorlakMonsterBird();
    m->autorelease();
    return m;
}

VorlakMonsterBird::VorlakMonsterBird() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterBird::act(float) {}

void VorlakMonsterBird::setSpawnPositionY() {}

void VorlakMonsterBird::setSpawnPositionX_forSpecial(const engine::Point&) {}
void VorlakMonsterBird::statusProcess(float dt, bool& blocked) { VorlakMonster::statusProcess(dt, blocked); }
void VorlakMonsterBird::startDash() {}
void VorlakMonsterBird::endDash() {}
