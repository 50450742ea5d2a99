/*
 * Supplies field objects with a bare node as body and a battle manager that writes its spawns to a
 * trace. Undelayed spawns go through place, which keeps each fake in the spawned list until it is
 * removed, while delayed ones wait for releaseDelayed whatever the clock says. A fake that is
 * killed or leaves is only marked, and its removal follows in a later pass.
 */
#include "BattleFakes.h"

#include <algorithm>

namespace battlecore {

int FakeFieldObject::live = 0;

FAMILY_ID familyOf(int type)
{
    const bool flying = (type >= 1010 && type <= 1029) || (type >= 1040 && type <= 1059) ||
                        (type >= 1070 && type <= 1079) || (type >= 6010 && type <= 6049);
    if (type <= 999)
        return FAMILY_PLAYER;
    if (type <= 1999 || (type >= 6000 && type <= 6999))
        return flying ? FAMILY_MONSTER_FLY : FAMILY_MONSTER_GROUND;
    if (type >= 3000 && type <= 3999)
        return FAMILY_ENEMY_PROJECTILE;
    if (type >= 5000 && type <= 5999)
        return FAMILY_OBSTACLE;
    if (type >= 7000 && type <= 7999)
        return FAMILY_SPECIALMON;
    // Ids that no range above claims end here, for example 2000 as well as 10003.
    return FAMILY_ITEM;
}

FakeFieldObject::FakeFieldObject(int t, Trace* trace) : trace(trace)
{
    type = static_cast<unsigned>(t);
    body = engine::Node::create();
    body->retain();
    ++live;
}

FakeFieldObject::~FakeFieldObject()
{
    body->release();
    --live;
}

FakeFieldObject* FakeFieldObject::spawn(int type, engine::Node* parent, Trace* trace)
{
    auto* o = new FakeFieldObject(type, trace);
    o->setParent(parent, 3);
    // setEntity picks the family from the type, so the constructor must have set the type already.
    o->setEntity(GameVorlakSystem::entityManager->createEntity());
    return o;
}

void FakeFieldObject::update(float)
{
    ++steps;
    if (onUpdate)
        onUpdate(*this);
}

void FakeFieldObject::removeEntityCustom()
{
    if (trace)
        trace->push_back("removed " + std::to_string(type));
    if (onRemove)
        onRemove(*this);
}

void FakeFieldObject::killByHero()
{
    // A marked object reports nothing more, so one death counts once. If this kill starts a boss
    // phase, the field clear marks the object as well, and marking it again adds nothing.
    if (getWaitDelete())
        return;
    if (trace)
        trace->push_back("kill " + std::to_string(type));
    GameVorlakSystem::battleManager->addKillCount(1, static_cast<int>(type));
    SetWaitDelete();
}

void FakeFieldObject::leaveField()
{
    if (getWaitDelete())
        return;
    // Other types in a trap slot, such as 1060, free it through their kill.
    if (type >= 5000 && type <= 5019)
        GameVorlakSystem::battleManager->removedTrap(static_cast<int>(type));
    SetWaitDelete();
}

RecordingBattleManager* RecordingBattleManager::create()
{
    auto* m = new RecordingBattleManager();
    m->autorelease();
    return m;
}

FakeFieldObject* RecordingBattleManager::place(int id)
{
    FakeFieldObject* o = FakeFieldObject::spawn(id, field, &trace);
    spawned.push_back(o);
    o->onRemove = [this](FakeFieldObject& self) {
        spawned.erase(std::remove(spawned.begin(), spawned.end(), &self), spawned.end());
        // As the merchant does: only its own slot is forgotten.
        GameVorlakSystem::clearMarketMonIf(&self);
    };
    if (id == MERCHANT)
        GameVorlakSystem::marketMon = o;
    return o;
}

void RecordingBattleManager::createNpc(NPC_KIND kind, int id, const engine::Point& point, float delay)
{
    // Indexed by kind, so the order of these names has to match the values of NPC_KIND.
    static const char* const kinds[] = {"monster", "obstacle", "special"};
    std::string line = std::string(kinds[kind]) + " " + std::to_string(id);
    if (point.x != 0)
        line += " x=" + std::to_string(static_cast<int>(point.x));
    if (delay > 0) {
        line += " after " + std::to_string(static_cast<int>(delay));
        delayed.emplace_back(id, delay);
    }
    trace.push_back(line);
    if (delay <= 0)
        place(id);
}

void RecordingBattleManager::createItem(int id, const engine::Point&)
{
    trace.push_back("item " + std::to_string(id));
}

void RecordingBattleManager::releaseDelayed()
{
    for (const auto& d : delayed)
        place(d.first);
    delayed.clear();
}

} // namespace battlecore
