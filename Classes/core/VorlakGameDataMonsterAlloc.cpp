/*
 * Creates the object for a type id, choosing its class from the id's range. Each public allocator
 * makes an autoreleased object, logs and returns null for an id it does not cover, and otherwise
 * passes it through finish, which adds the caller's reference, the skeleton name and the type.
 * Special monsters may also be entered in a shared slot of GameVorlakSystem.
 */
#include "core/VorlakGameDataMonster.h"

#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "objects/monster/VorlakMonsterBat.h"
#include "objects/monster/VorlakMonsterBird.h"
#include "objects/monster/VorlakMonsterBossA.h"
#include "objects/monster/VorlakMonsterBossB.h"
#include "objects/monster/VorlakMonsterBossC.h"
#include "objects/monster/VorlakMonsterBossD.h"
#include "objects/monster/VorlakMonsterDown.h"
#include "objects/monster/VorlakMonsterDragon.h"
#include "objects/monster/VorlakMonsterEgg.h"
#include "objects/monster/VorlakMonsterGhost.h"
#include "objects/monster/VorlakMonsterPlant.h"
#include "objects/monster/VorlakMonsterPosion.h"
#include "objects/monster/VorlakMonsterSlime.h"
#include "objects/obstacle/VorlakObstacleChu.h"
#include "objects/obstacle/VorlakObstacleRip.h"
#include "objects/special/VorlakFevermon.h"
#include "objects/special/VorlakMarketmon.h"
#include "objects/special/VorlakSpecialmon.h"

#include "engine/base/Macros.h"

namespace {

constexpr int kBossArgument = 1;

/// Kinds without a create of their own come autoreleased the same way.
template <class T>
T* makeAutoreleased()
{
    auto* object = new T();
    object->autorelease();
    return object;
}

/// Retained once for the caller, named after the allocation table and typed.
template <class T>
T* finish(T* object, int type)
{
    if (!object)
        return nullptr;
    // The create's own reference goes with the autorelease pool; this one outlives it, so the
    // caller owns exactly one and must give it up.
    object->retain();
    object->setName(VorlakGameDataMonster::getSkeletonName(type));
    object->setType(static_cast<unsigned>(type));
    return object;
}

VorlakMonster* makeMonster(int type)
{
    // Dividing by ten drops the variant, so ten ids share a class: 1034 / 10 is 103, a plant. Boss
    // ids match none of these cases (6010 / 10 is 601) and go on to the exact switch, where 6011
    // would yield null.
    switch (type / 10) {
    case 100: return VorlakMonsterSlime::create();
    case 101: return VorlakMonsterEgg::create();
    case 102: return VorlakMonsterGhost::create();
    case 103: return VorlakMonsterPlant::create();
    case 104: return VorlakMonsterBat::create();
    case 105: return VorlakMonsterDown::create();
    case 106: return VorlakMonsterBird::create();
    case 107: return VorlakMonsterPosion::create();
    default: break;
    }
    switch (type) {
    case 6000: return VorlakMonsterBossA::create(kBossArgument);
    case 6010: return VorlakMonsterBossB::create(kBossArgument);
    case 6020: return VorlakMonsterBossC::create(kBossArgument);
    case 6030: return VorlakMonsterBossD::create(kBossArgument);
    case 6040: return VorlakMonsterDragon::create(kBossArgument);
    default: return nullptr;
    }
}

} // namespace

VorlakMonster* VorlakGameDataMonster::allocMonster(int type)
{
    // The condition covers both tests joined by the or; ids outside them never reach makeMonster
    // and end in the same log line as a failed create.
    VorlakMonster* monster = (type >= 1000 && type <= 1079) || isBoss(type) ? makeMonster(type) : nullptr;
    if (!monster) {
        ENGINE_LOG("VorlakGameDataMonster::allocMonster: no monster class for %d", type);
        return nullptr;
    }
    return finish(monster, type);
}

VorlakObstacle* VorlakGameDataMonster::allocObstacle(int type)
{
    VorlakObstacle* obstacle = nullptr;
    // The ten ids of each block share one class; what tells them apart afterwards is the type and
    // skeleton name set by finish.
    if (type >= 5000 && type <= 5009)
        obstacle = makeAutoreleased<VorlakObstacleChu>();
    else if (type >= 5010 && type <= 5019)
        obstacle = makeAutoreleased<VorlakObstacleRip>();
    if (!obstacle) {
        ENGINE_LOG("VorlakGameDataMonster::allocObstacle: no obstacle class for %d", type);
        return nullptr;
    }
    return finish(obstacle, type);
}

VorlakSpecialmon* VorlakGameDataMonster::allocSpecialmon(int type)
{
    VorlakSpecialmon* special = nullptr;
    switch (type) {
    case 7000: special = makeAutoreleased<VorlakSpecialmon>(); break;
    case 7001: special = makeAutoreleased<VorlakFevermon>(); break;
    case 7002: special = makeAutoreleased<VorlakMarketmon>(); break;
    default: break;
    }
    // Tested before finish and before the slots below, so an unknown id leaves the shared slots as
    // they were.
    if (!special) {
        ENGINE_LOG("VorlakGameDataMonster::allocSpecialmon: no special monster class for %d", type);
        return nullptr;
    }
    // The result can be ignored, since finish returns the pointer it was given. Name and type are
    // set before the object becomes visible through a slot.
    finish(special, type);
    // The fever monster's coins fly away from it; the director closes the merchant's shop.
    if (type == 7001)
        GameVorlakSystem::feverMon = special;
    else if (type == 7002 && !(GameVorlakSystem::director && GameVorlakSystem::director->isStoping(STOP_PLAY_SHOP)))
        GameVorlakSystem::marketMon = special;  // an open shop keeps its own merchant
    // The merchant is returned whether or not it took the slot, so the caller owns its reference
    // in either case.
    return special;
}
