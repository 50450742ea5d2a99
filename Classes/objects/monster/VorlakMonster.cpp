#include "objects/monster/VorlakMonster.h"

#include <cmath>

VorlakMonster::VorlakMonster(FAMILY_ID family) : family(family) {}

VorlakMonster::~VorlakMonster() = default;

std::string VorlakMonster::getAnimationName(int state, bool& loops)
{
    static const char* const NAMES[MONSTER_ANIMATION_MAX] = {"run", "appear", "attack", "attack2", "groggy", "damage", "die"};
    static const bool LOOPS[MONSTER_ANIMATION_MAX] = {true, false, true, true, true, true, false};
    if (state < 0 || state >= MONSTER_ANIMATION_MAX)
        return std::string();
    loops = LOOPS[state];
    return NAMES[state];
}

void VorlakMonster::update(float dt)
{
    bool blocked = false;
    statusProcess(dt, blocked);
    if (blocked || !getAlive())
        return;
    act(dt);
}

void VorlakMonster::setEntity(Entity*) {}
void VorlakMonster::removeEntityCustom() {}
void VorlakMonster::draw() {}
void VorlakMonster::accMonsterDamage() {}
void VorlakMonster::setFeverStatus(bool) {}
void VorlakMonster::setAnimate(int, bool, bool) {}
void VorlakMonster::statusProcess(float, bool& blocked) { blocked = false; }
void VorlakMonster::setSpawnPositionX() {}
void VorlakMonster::addAnimate(int, bool, bool) {}
void VorlakMonster::addStatus(MONSTER_STATUS::VALUES value, float seconds) { statusList.add(value, seconds); }
bool VorlakMonster::isStatus(int value) const { return statusList.has(static_cast<MONSTER_STATUS::VALUES>(value)); }
void VorlakMonster::subStatus(int value) { statusList.erase(static_cast<MONSTER_STATUS::VALUES>(value)); }
void VorlakMonster::eraseStatus(int value) { statusList.erase(static_cast<MONSTER_STATUS::VALUES>(value)); }
void VorlakMonster::loadAi(const char* name) { monsterAi.loadAiData(name ? name : ""); }
void VorlakMonster::neckBack(const engine::Point&) {}
void VorlakMonster::attackTakeAction() {}
bool VorlakMonster::monsterDie(VorlakPlayer*) { return false; }
bool VorlakMonster::hitByPlayer(ATTACKED_TYPE, VorlakPlayer*, bool&, bool&) { return false; }

float VorlakMonster::damageForLevel(int level)
{
    return static_cast<float>(std::pow(static_cast<double>(1.4f), level) * 10.0);
}

void VorlakMonster::dropLoot(VorlakPlayer&, int) {}
skeleton::SkeletonNode* VorlakMonster::skeletonNode() const { return nullptr; }
void VorlakMonster::placeBodyAtTarget() {}
void VorlakMonster::clampTargetX() {}
void VorlakMonster::clampTargetY() {}
bool VorlakMonster::enterFromAbove(float) { return true; }
bool VorlakMonster::riseToGround(float) { return true; }
bool VorlakMonster::dashStep(float, bool, float&) { return false; }

float VorlakMonster::approach(float value, float target, float step)
{
    if (value < target)
        return std::min(value + step, target);
    if (value > target)
        return std::max(value - step, target);
    return value;
}

float VorlakMonster::plainStep() const { return 0; }
float VorlakMonster::halfScreenX() const { return 0; }
bool VorlakMonster::heroLeftOfHalf() const { return false; }
int VorlakMonster::pickAiAction(const int*, size_t, int standAction) { return standAction; }
