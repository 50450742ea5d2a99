/*
 * Turns a launch request into a projectile on the field, or files it as a record and replays it
 * through the same method once its delay has run out. A launch makes the object for its kind,
 * picks a parent node, lets the factory set it up, and only then retains and registers it. Two
 * collections hold references: the pending records and the registered projectiles, and
 * clearObjects gives up both. Delays are actions on this manager's own node, so they need it to be
 * in the running scene.
 */
#include "core/ProjectileSpawnManager.h"

#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectFactory.h"

#include "objects/projectile/VorlakProjectileBlade.h"
#include "objects/projectile/VorlakProjectileChargingBall.h"
#include "objects/projectile/VorlakProjectileEnergyball.h"
#include "objects/projectile/VorlakProjectileFeathersBullet.h"
#include "objects/projectile/VorlakProjectileFirerainBullet.h"
#include "objects/projectile/VorlakProjectileGuard.h"
#include "objects/projectile/VorlakProjectileMeteor.h"
#include "objects/projectile/VorlakProjectilePlantBullet.h"
#include "objects/projectile/VorlakProjectilePoison.h"
#include "objects/projectile/VorlakProjectilePoisonFire.h"
#include "objects/projectile/VorlakProjectileRipperBullet.h"

#include "engine/actions/CallFuncND.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

const char* const kLaunchSound = "snd/s_25.wav";
constexpr int kEnergyballEffect = 32;

// Passes a failed create through as null, so makeProjectile reports it the same way as an unknown
// kind.
template <class T>
VorlakProjectile* named(T* projectile, const char* name)
{
    if (projectile && name)
        projectile->setName(name);
    return projectile;
}

VorlakProjectileEnergyball* energyball()
{
    VorlakProjectileEnergyball* ball = VorlakProjectileEnergyball::create();
    if (ball)
        ball->loadSprite(kEnergyballEffect);
    return ball;
}

} // namespace

ProjectileSpawnParam* ProjectileSpawnParam::create()
{
    auto* p = new ProjectileSpawnParam();
    p->autorelease();
    return p;
}

ProjectileSpawnManager::ProjectileSpawnManager() = default;

ProjectileSpawnManager::~ProjectileSpawnManager()
{
    // Projectiles go first, while the layer that may hold them still exists; the layer then leaves
    // the field node before this manager gives up its own reference.
    clearObjects();
    if (projectileLayer)
        projectileLayer->removeFromParentAndCleanup(true);
    engine::safeRelease(projectileLayer);
}

// The name set here is in place before the factory sees the projectile. Kinds 3003 and 3004 share
// class and sprite and differ only by name, as do 3007 and 3008 by class and name.
VorlakProjectile* ProjectileSpawnManager::makeProjectile(int kind)
{
    switch (kind) {
    case 3000: return named(VorlakProjectilePlantBullet::create(), "plantBullet");
    case 3001: return VorlakProjectileMeteor::create();
    case 3002: return VorlakProjectilePoison::create();
    case 3003: return named(energyball(), "enegyball_1");
    case 3004: return named(energyball(), "enegyball_2");
    case 3005: return named(VorlakProjectileRipperBullet::create(), "axe_1");
    case 3006: return named(VorlakProjectileFeathersBullet::create(), "feather_1");
    case 3007: return named(VorlakProjectileFirerainBullet::create(), "breath");
    case 3008: return named(VorlakProjectileFirerainBullet::create(), "rain");
    case 3009: return VorlakProjectilePoisonFire::create();
    case 3010: return VorlakProjectileBlade::create();
    case 3011: return VorlakProjectileGuard::create();
    case 3012: return VorlakProjectileChargingBall::create();
    default: return nullptr;
    }
}

void ProjectileSpawnManager::lunch(int kind, const engine::Point& from, const engine::Point& to, float delay,
                                   int speed, int power)
{
    // Zero or a negative delay launches at once. createProjectileDelayed relies on this: it passes
    // 0, so a replayed record is not filed again.
    if (delay > 0) {
        ProjectileSpawnParam* record = ProjectileSpawnParam::create();
        // create returns an autoreleased record that would vanish long before the delay ends; this
        // reference belongs to the pending list and is released by createProjectileDelayed or
        // clearObjects.
        record->retain();
        record->kind = kind;
        record->from = from;
        record->to = to;
        record->speed = speed;
        record->power = power;
        pendingLaunches.push_back(record);
        // A node outside the running scene does not advance its actions, so the manager must be on
        // stage or the launch would wait forever.
        hangForDelays("ProjectileSpawnManager");
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFuncND::create(this, callfuncND_selector(ProjectileSpawnManager::createProjectileDelayed),
                                       record)));
        return;
    }
    engine::AudioEngine::getInstance()->playEffect(kLaunchSound);
    VorlakProjectile* projectile = makeProjectile(kind);
    if (!projectile) {
        ENGINE_LOG("ProjectileSpawnManager: no projectile of kind %d", kind);
        return;
    }
    VorlakObjectFactory* factory = GameVorlakSystem::entityFactory;
    // A projectile that has a batch node is drawn under it; the others share the plain layer.
    engine::Node* parent = projectile->getBatchNode();
    if (!parent)
        parent = getProjectileLayer();
    if (!factory || !parent || !factory->createProjectile(kind, parent, projectile, from, to, speed, power)) {
        // Refused with nothing of it filed; still autoreleased, it goes with the frame.
        return;
    }
    // This reference belongs to the registry and keeps the projectile alive past the autorelease
    // of its create. It is taken only after the factory accepted the object, so a refused one
    // needs no undoing.
    projectile->retain();
    projectiles[projectile->getEntityID()] = projectile;
}

void ProjectileSpawnManager::createProjectileDelayed(engine::Node*, void* data)
{
    // The search compares addresses only and does not read the record, so a pointer that has left
    // the list is never dereferenced.
    auto it = std::find(pendingLaunches.begin(), pendingLaunches.end(), static_cast<ProjectileSpawnParam*>(data));
    if (it == pendingLaunches.end())
        return;  // released by clearObjects; its battle is over
    ProjectileSpawnParam* record = *it;
    // Off the list before the launch, so a clearObjects call during it could not release the
    // record a second time. The release comes last because lunch receives from and to as
    // references into the record.
    pendingLaunches.erase(it);
    lunch(record->kind, record->from, record->to, 0, record->speed, record->power);
    record->release();
}

// Only the registry entry goes; the reference taken in lunch is not released here.
void ProjectileSpawnManager::eraseProjectile(unsigned entityId)
{
    projectiles.erase(entityId);
}

void ProjectileSpawnManager::clearObjects()
{
    // Stopped before the records are released, since the waiting sequences carry them as bare data
    // pointers. This stops every action on the node, not just the delays.
    stopAllActions();
    for (ProjectileSpawnParam* p : pendingLaunches)
        p->release();
    pendingLaunches.clear();
    std::map<unsigned, VorlakProjectile*> held;
    // Removal can lead back to eraseProjectile; with the entries swapped out, that call works on
    // an empty registry and not on the map being walked.
    held.swap(projectiles);
    for (auto& [id, projectile] : held) {
        if (projectile)
            projectile->removeEntity();
    }
}



engine::Layer* ProjectileSpawnManager::getProjectileLayer()
{
    if (!projectileLayer) {
        projectileLayer = engine::Layer::create();
        projectileLayer->retain();
        projectileLayer->setAnchorPoint(engine::Point(0, 0));
    }
    // The field node is emptied between battles: hang the layer back under it.
    engine::Node* field = GameVorlakSystem::nodeField;
    if (field && projectileLayer->getParent() != field) {
        // A node can have only one parent, so the layer leaves the old one first. Passing false
        // leaves its actions and those of its children in place for the move.
        if (projectileLayer->getParent())
            projectileLayer->removeFromParentAndCleanup(false);
        field->addChild(projectileLayer, Z_PROJECTILE_LAYER);
    }
    return projectileLayer;
}
