#include "objects/monster/VorlakMonsterEgg.h"

VorlakMonsterEgg* VorlakMonsterEgg::create()
{
    auto* m = new VorlakMonsterEgg();
    m->autorelease();
    return m;
}

VorlakMonsterEgg::VorlakMonsterEgg() : VorlakMonster(FAMILY_MONSTER_FLY) {}

void VorlakMonsterEgg::act(float) {}

void VorlakMonsterEgg::setSpawnPositionY() {}

engine::Rect VorlakMonsterEgg::getBoundingBox() { return VorlakMonster::getBoundingBox(); }
