#include "core/ProjectileSpawnManager.h"

#include "engine/scene/Layer.h"

ProjectileSpawnParam* ProjectileSpawnParam::create()
{
    auto* p = new ProjectileSpawnParam();
    p->autorelease();
    return p;
}

ProjectileSpawnManager::ProjectileSpawnManager() = default;

ProjectileSpawnManager::~ProjectileSpawnManager()
{
    clearObjects();
    engine::safeRelease(projectileLayer);
}

void ProjectileSpawnManager::lunch(int, const engine::Point&, const engine::Point&, float, int, int) {}
void ProjectileSpawnManager::createProjectileDelayed(engine::Node*, void*) {}
void ProjectileSpawnManager::eraseProjectile(unsigned entityId) { projectiles.erase(entityId); }

void ProjectileSpawnManager::clearObjects()
{
    projectiles.clear();
    for (ProjectileSpawnParam* p : pendingLaunches)
        p->release();
    pendingLaunches.clear();
}

void ProjectileSpawnManager::setParentNode(engine::Node* node)
{
    retain();
    if (getParent())
        removeFromParentAndCleanup(false);
    if (node)
        node->addChild(this);
    release();
}

engine::Layer* ProjectileSpawnManager::getProjectileLayer() { return projectileLayer; }
VorlakProjectile* ProjectileSpawnManager::makeProjectile(int) { return nullptr; }
