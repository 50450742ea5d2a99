#include "objects/monster/VorlakMonsterSlime.h"

VorlakMonsterSlime* VorlakMonsterSlime::create()
{
    auto* m = new VorlakMonsterSlime();
    m->autorelease();
    return m;
}

VorlakMonsterSlime::VorlakMonsterSlime() : VorlakMonster(FAMILY_MONSTER_GROUND) {}

void VorlakMonsterSlime::act(float) {}

void VorlakMonsterSlime::setSpawnPositionY() {}
