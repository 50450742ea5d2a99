/*
 * Runs the per-frame step of the field objects and the operations that hit whole groups of them.
 * Both take a snapshot of a family from the object manager and check each record again before
 * using it, because one object's turn may destroy others. Clearing the field only marks objects;
 * deleteFieldObjectsWaiting later removes them. The pause flag is shared with the battle director,
 * and startFeverMode sets it too.
 */
#include "core/ComponentSystem.h"

#include "core/GameVorlakSystem.h"
#include "core/PauseEnemyFlag.h"
#include "core/VorlakObjectManager.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "objects/VorlakFieldObject.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"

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

// insert succeeds only for an id not seen before, so an orphan met every frame is logged once.
VorlakFieldObject* ComponentSystem::ownerOf(Entity& e)
{
    if (e.owner)
        return e.owner;
    if (reportedOrphans.insert(e.id).second)
        ENGINE_LOG("ComponentSystem: entity %u of family %d has no field object; skipped", e.id, e.family);
    return nullptr;
}

// Uses local lists rather than the members that update walks, so a group operation started from
// inside an object's step does not disturb the running snapshot.
template <class Fn>
void ComponentSystem::forFamilies(int first, int last, Fn fn)
{
    std::vector<Entity*> entities;
    std::vector<unsigned> entityIds;
    for (int family = first; family <= last; ++family) {
        entities.clear();
        manager->getEntities(static_cast<FAMILY_ID>(family), entities);
        entityIds.clear();
        // The ids are copied now because a record may be gone by its turn, and reading e->id then
        // would touch freed memory.
        for (Entity* e : entities)
            entityIds.push_back(e->id);
        for (size_t i = 0; i < entities.size(); ++i) {
            // The pointer is only compared until the manager confirms that this id still belongs
            // to this record.
            Entity* e = entities[i];
            // One object's turn may have taken others with it.
            if (manager->getEntity(entityIds[i]) != e)
                continue;
            if (VorlakFieldObject* object = ownerOf(*e))
                fn(*object, *e);
        }
    }
}

void ComponentSystem::update(float dt)
{
    for (int family = FAMILY_PLAYER; family < FAMILY_MAX; ++family) {
        // Skips families 4 to 8. The flag is read again for each family, so a change made by the
        // hero's step already affects the enemies in the same frame.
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
            if (manager->getEntity(snapshotIds[i]) != e)
                continue;
            VorlakFieldObject* object = ownerOf(*e);
            if (!object)
                continue;
            // Objects of this type freeze during a pause even in a family that is still stepped.
            // The flag is read per object, so a pause set mid-family counts at once.
            if (pauseEnemy() && object->getType() == kSpecialMonsterType)
                continue;
            object->update(dt);
        }
    }
}

void ComponentSystem::pauseEntityAction(bool pause)
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_ITEM, [pause](VorlakFieldObject& object, Entity&) {
        engine::Node* body = object.getBodyNode();
        if (!body)
            return;
        if (pause)
            body->pauseSchedulerAndActions();
        else
            body->resumeSchedulerAndActions();
    });
}

// Unlike the list getters below, this one appends, so callers that reuse a vector must clear it
// themselves.
void ComponentSystem::getEnemyPos(std::vector<engine::Point>& out)
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_ENEMY, [&out](VorlakFieldObject& object, Entity&) {
        if (object.isOnField())
            out.push_back(object.getCenterPosition());
    });
}

void ComponentSystem::getEnemyEntity(std::list<Entity*>& out)
{
    out.clear();
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_MONSTER_GROUND, [&out](VorlakFieldObject& object, Entity& e) {
        if (object.isOnField())
            out.push_back(&e);
    });
}

// Takes objects whatever their state, including those already marked for deletion.
void ComponentSystem::getMonsterAll(std::list<Entity*>& out)
{
    out.clear();
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_SPECIALMON, [&out](VorlakFieldObject&, Entity& e) { out.push_back(&e); });
}

// A set hook replaces the effects service entirely. With neither present, nothing is played.
void ComponentSystem::playClearEffect(const engine::Point& at)
{
    if (clearEffect)
        clearEffect(CLEAR_EFFECT, at);
    else if (VorlakBatchNodeEffet* effects = GameVorlakSystem::batchNodeEffect)
        effects->playEffect(static_cast<EFFECT_NUMBER>(CLEAR_EFFECT), at, false, false, 0, 1.0f);
}

void ComponentSystem::removeMonsterAll()
{
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_SPECIALMON, [this](VorlakFieldObject& object, Entity&) {
        // Already going: its puff was played when it was marked.
        if (object.getWaitDelete())
            return;
        engine::AudioEngine::getInstance()->playEffect(kClearSound);
        playClearEffect(object.getPosition());
        // Marking instead of destroying keeps the object alive until deleteFieldObjectsWaiting
        // runs; the check above makes a second clear skip it.
        object.SetWaitDelete();
    });
}

// The flag stops update from stepping these families, while pausing the bodies stops their running
// actions. Both are needed for a full freeze, and passing false undoes both.
void ComponentSystem::startFeverMode(bool on)
{
    if (pauseFlag)
        pauseFlag->setPauseEnemy(on);
    forFamilies(FAMILY_MONSTER_FLY, FAMILY_OBSTACLE, [on](VorlakFieldObject& object, Entity& e) {
        if (engine::Node* body = object.getBodyNode()) {
            body->setVisible(!on);
            if (on)
                body->pauseSchedulerAndActions();
            else
                body->resumeSchedulerAndActions();
        }
        // Enemies, their projectiles and obstacles are hidden and frozen too, but get no fever
        // status.
        if (e.family == FAMILY_MONSTER_FLY || e.family == FAMILY_MONSTER_GROUND)
            object.setFeverStatus(on);
    });
}

void ComponentSystem::deleteFieldObjectsWaiting()
{
    // Removal happens in the middle of the walk; forFamilies copes because it checks each record
    // before its turn.
    forFamilies(FAMILY_PLAYER, FAMILY_ITEM, [](VorlakFieldObject& object, Entity&) {
        if (object.getWaitDelete())
            object.removeEntity();
    });
}
