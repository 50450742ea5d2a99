#include "core/NPCSpawnManager.h"

NPCSpawnParam* NPCSpawnParam::create()
{
    auto* p = new NPCSpawnParam();
    p->autorelease();
    return p;
}

NPCSpawnManager::NPCSpawnManager() = default;

NPCSpawnManager::~NPCSpawnManager()
{
    clearObjects();
}

void NPCSpawnManager::createMonster(int, const engine::Point&, float) {}
void NPCSpawnManager::createMonsterDelayed(engine::Node*, void*) {}
VorlakFieldObject* NPCSpawnManager::addMonster(int, const engine::Point&) { return nullptr; }
void NPCSpawnManager::createObstacle(int, const engine::Point&, float) {}
VorlakFieldObject* NPCSpawnManager::addObstacle(int, const engine::Point&) { return nullptr; }
void NPCSpawnManager::createSpecialmon(int, const engine::Point&, float) {}
VorlakFieldObject* NPCSpawnManager::addSpecialmon(int, const engine::Point&) { return nullptr; }
void NPCSpawnManager::killedMonster(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::killedObstacle(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::killedSpecialmon(unsigned entityId) { forget(entityId); }
void NPCSpawnManager::forget(unsigned entityId) { npcs.erase(entityId); }

void NPCSpawnManager::clearObjects()
{
    npcs.clear();
    for (NPCSpawnParam* p : pendingSpawns)
        p->release();
    pendingSpawns.clear();
}

void NPCSpawnManager::setParentNode(engine::Node* node)
{
    retain();
    if (getParent())
        removeFromParentAndCleanup(false);
    if (node)
        node->addChild(this);
    release();
}

VorlakFieldObject* NPCSpawnManager::getRandomMonster() { return nullptr; }
VorlakFieldObject* NPCSpawnManager::registerOrRelease(VorlakFieldObject*, bool) { return nullptr; }

bool NPCSpawnManager::isTrObject(int type)
{
    return (type >= 1030 && type <= 1039) || (type >= 1060 && type <= 1069) || (type >= 5000 && type <= 5019);
}

bool NPCSpawnManager::isFlyingMob(int type)
{
    return (type >= 1010 && type <= 1029) || (type >= 1040 && type <= 1059) || (type >= 1070 && type <= 1079) ||
           (type >= 6010 && type <= 6049);
}

bool NPCSpawnManager::isSpike(int type) { return type >= 5010 && type <= 5019; }
bool NPCSpawnManager::isChu(int type) { return type >= 5000 && type <= 5009; }
