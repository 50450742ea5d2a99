#include "core/ComponentSystem.h"

#include "core/FieldComponent.h"
#include "core/PauseEnemyFlag.h"
#include "core/VorlakObjectManager.h"

#include "engine/audio/AudioEngine.h"

namespace {

constexpr unsigned kSpecialMonsterType = 7000;
const char* const kCoinSound = "snd/coin.mp3";
const char* const kClearSound = "snd/s_58.mp3";

} // namespace

ComponentSystem::ComponentSystem(VorlakObjectManager* manager) : manager(manager)
{
    // Coin pickups play it every few frames; load it before the first one.
    engine::AudioEngine::getInstance()->preloadEffect(kCoinSound);
}

bool ComponentSystem::pauseEnemy() const
{
    return pauseFlag && pauseFlag->getPauseEnemy();
}

template <class Fn>
void ComponentSystem::forFamilies(int first, int last, Fn fn)
{
    std::vector<Entity*> entities;
    for (int family = first; family <= last; ++family) {
        entities.clear();
        manager->getEntities(static_cast<FAMILY_ID>(family), entities);
        for (Entity* e : entities) {
            if (e->component)
                fn(*e->component, *e);
        }
    }
}

void ComponentSystem::update(float dt)
{
    for (int family = FAMILY_PLAYER; family < FAMILY_MAX; ++family) {
        if (pauseEnemy() && family >= FAMILY_MONSTER_FLY && family <= FAMILY_OBSTACLE)
            continue;
        // A snapshot just before the family's turn: objects filed now wait for the next frame.
        snapshot.clear();
        manager->getEntities(static_cast<FAMILY_ID>(family), snapshot);
        snapshotIds.clear();
        for (Entity* e : snapshot)
            snapshotIds.push_back(e->id);
        for (size_t i = 0; i < snapshot.size(); ++i) {
            Entity* e = snapshot[i];
            // A step may destroy marked objects (the hero's collision pass); skip those records.
            if (manager->getEntity(snapshotIds[i]) != e || !e->component)
                continue;
            FieldComponent& object = *e->component;
            if (pauseEnemy() && object.getType() == kSpecialMonsterType)
                continue;
            object.update(dt);
        }
    }
}

void ComponentSystem::pauseEntityAction(bool pause)
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_ITEM, [pause](FieldComponent& object, Entity&) {
        engine::Node* body = object.getBodyNode();
        if (!body)
            return;
        if (pause)
            body->pauseSchedulerAndActions();
        else
            body->resumeSchedulerAndActions();
    });
}

void ComponentSystem::getEnemyPos(std::vector<engine::Point>& out)
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_ENEMY,
                [&out](FieldComponent& object, Entity&) { out.push_back(object.getCenterPosition()); });
}

void ComponentSystem::getEnemyEntity(std::list<Entity*>& out)
{
    out.clear();
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_MONSTER_GROUND, [&out](FieldComponent&, Entity& e) { out.push_back(&e); });
}

void ComponentSystem::getMonsterAll(std::list<Entity*>& out)
{
    out.clear();
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_SPECIALMON, [&out](FieldComponent&, Entity& e) { out.push_back(&e); });
}

void ComponentSystem::removeMonsterAll()
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_SPECIALMON, [this](FieldComponent& object, Entity&) {
        engine::AudioEngine::getInstance()->playEffect(kClearSound);
        if (clearEffect)
            clearEffect(object);
        object.SetWaitDelete();
    });
}

void ComponentSystem::startFeverMode(bool on)
{
    if (pauseFlag)
        pauseFlag->setPauseEnemy(on);
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_OBSTACLE, [on](FieldComponent& object, Entity& e) {
        if (engine::Node* body = object.getBodyNode()) {
            body->setVisible(!on);
            if (on)
                body->pauseSchedulerAndActions();
            else
                body->resumeSchedulerAndActions();
        }
        if (e.family == FAMILY_MONSTER_FLY || e.family == FAMILY_MONSTER_GROUND)
            object.setFeverUntouchable(on);
    });
}

void ComponentSystem::deleteFieldObjectsWaiting()
{
    std::vector<Entity*> entities;
    std::vector<unsigned> entityIds;
    for (int family = FAMILY_PLAYER; family < FAMILY_MAX; ++family) {
        entities.clear();
        manager->getEntities(static_cast<FAMILY_ID>(family), entities);
        entityIds.clear();
        for (Entity* e : entities)
            entityIds.push_back(e->id);
        for (size_t i = 0; i < entities.size(); ++i) {
            Entity* e = entities[i];
            // One object's clean-up may have taken others with it.
            if (manager->getEntity(entityIds[i]) != e || !e->component)
                continue;
            if (e->component->getWaitDelete())
                e->component->removeEntity();
        }
    }
}
