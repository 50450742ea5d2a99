/*
 * Builds the battle services once, keeps them behind static pointers and takes them down again.
 * Init creates them in dependency order, so the entity manager exists before the factory and the
 * component system that receive it, and Release goes back through them the other way. Between
 * battles the services stay: getFieldNode empties and detaches the one field node and clears the
 * sheets for the next use. Screens, layers and the merchant are only registered here, without a
 * reference being taken.
 */
#include "core/GameVorlakSystem.h"

#include "Framework/DropNode.h"

#include "core/ComponentSystem.h"
#include "core/GameVorlakBattleManager.h"
#include "core/GameVorlakDirector.h"
#include "core/ItemSpawnManager.h"
#include "core/NPCSpawnManager.h"
#include "core/PlayerSpawnManager.h"
#include "core/ProjectileSpawnManager.h"
#include "core/VorlakObjectFactory.h"
#include "core/VorlakObjectManager.h"
#include "battle/FieldLayerMonster.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "battle/sheets/VorlakBatchNodePlayer.h"
#include "battle/sheets/VorlakBatchNodeUI.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "menus/RESTInterface.h"

#include "objects/VorlakFieldObject.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"

// Doubles as the built flag: Init, Release and isInitialized test it rather than any single
// service.
GameVorlakSystem* gGameVorlakSystem = nullptr;

VorlakObjectManager* GameVorlakSystem::entityManager = nullptr;
VorlakObjectFactory* GameVorlakSystem::entityFactory = nullptr;
PlayerSpawnManager* GameVorlakSystem::playerSpawnManager = nullptr;
NPCSpawnManager* GameVorlakSystem::npcSpawnManager = nullptr;
ItemSpawnManager* GameVorlakSystem::itemSpawnManager = nullptr;
ProjectileSpawnManager* GameVorlakSystem::projectileSpawnManager = nullptr;
engine::LayerColor* GameVorlakSystem::nodeField = nullptr;
ComponentSystem* GameVorlakSystem::componentSystem = nullptr;
VorlakBatchNodePlayer* GameVorlakSystem::batchNodePlayer = nullptr;
VorlakBatchNodeEffet* GameVorlakSystem::batchNodeEffect = nullptr;
VorlakBatchNodeItem* GameVorlakSystem::batchNodeItem = nullptr;
VorlakBatchNodeUI* GameVorlakSystem::batchNodeUI = nullptr;
FieldObjectLabelManager* GameVorlakSystem::fieldObjectLabelManager = nullptr;
GameVorlakBattleManager* GameVorlakSystem::battleManager = nullptr;
GameVorlakDirector* GameVorlakSystem::director = nullptr;
VorlakUIManager* GameVorlakSystem::vorlakUi = nullptr;
LayerGameVorlakField* GameVorlakSystem::vorlakField = nullptr;
FieldLayerMonster* GameVorlakSystem::fieldMonster = nullptr;
VorlakFieldObject* GameVorlakSystem::marketMon = nullptr;
VorlakFieldObject* GameVorlakSystem::feverMon = nullptr;
RESTInterface GameVorlakSystem::_restInterfaceRank;
RESTInterface GameVorlakSystem::_restInterfaceScore;
engine::Layer* GameVorlakSystem::particleLayer = nullptr;
engine::Layer* GameVorlakSystem::coinLabelLayer = nullptr;

namespace {

/// Takes the creator's (autoreleased) reference as the composition root's own.
template <class T>
T* own(T* object)
{
    // The creator's reference is autoreleased and goes with the pool, so this retain is what keeps
    // the object; Release has to drop one reference in return.
    if (object)
        object->retain();
    return object;
}

// For services made with plain new. The pointer is taken by reference and nulled, so null checks
// elsewhere still work after the delete; a null pointer passes through, since delete ignores it.
template <class T>
void dropPlain(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

bool GameVorlakSystem::isInitialized()
{
    // Already true while Init is still building, because the instance is set before the first
    // service; a constructor that asks cannot conclude that the later pointers are filled.
    return gGameVorlakSystem != nullptr;
}

void GameVorlakSystem::Init()
{
    if (!gGameVorlakSystem) {
        // Each service is stored at once: later constructors reach the earlier ones through these.
        gGameVorlakSystem = new GameVorlakSystem();
        entityManager = new VorlakObjectManager();
        entityFactory = new VorlakObjectFactory(entityManager);
        playerSpawnManager = new PlayerSpawnManager();
        npcSpawnManager = new NPCSpawnManager();
        itemSpawnManager = new ItemSpawnManager();
        projectileSpawnManager = new ProjectileSpawnManager();
        componentSystem = new ComponentSystem(entityManager);
        batchNodePlayer = own(VorlakBatchNodePlayer::create());
        batchNodeEffect = own(VorlakBatchNodeEffet::create());
        batchNodeItem = new VorlakBatchNodeItem();
        batchNodeUI = new VorlakBatchNodeUI();
        fieldObjectLabelManager = own(FieldObjectLabelManager::create());
        battleManager = own(GameVorlakBattleManager::create());
        // Not passed through own(): the director keeps a reference on itself, and Release drops
        // that one.
        director = GameVorlakDirector::create();
        // The component system is built before the director, so its pause flag can be set only
        // now, once both exist.
        componentSystem->setPauseEnemyFlag(director);
        fieldMonster = new FieldLayerMonster();
    }
    // A replayed prologue reaches here again: the services are reused, the registrations start empty.
    vorlakUi = nullptr;
    vorlakField = nullptr;
}

void GameVorlakSystem::Release()
{
    if (!gGameVorlakSystem)
        return;
    // The slot is emptied before removeEntity runs, so nothing called from there can find the
    // departing merchant through it.
    if (VorlakFieldObject* merchant = marketMon) {
        marketMon = nullptr;
        merchant->removeEntity();
    }
    dropPlain(fieldMonster);
    // The director stops its callbacks and leaves its parent before the systems go, since its tick
    // is what steps them.
    if (director) {
        director->unscheduleAllSelectors();
        director->removeFromParentAndCleanup(true);
        director->release();  // the reference it keeps on itself
        director = nullptr;
    }
    dropNode(battleManager);
    engine::safeRelease(fieldObjectLabelManager);
    dropPlain(batchNodeUI);
    dropPlain(batchNodeItem);
    dropNode(batchNodeEffect);
    dropNode(batchNodePlayer);
    dropNode(componentSystem);
    // The spawn managers go before the factory and the entity manager: the item and NPC managers
    // clear their remaining objects in their destructors, which calls removeEntity on them.
    dropNode(projectileSpawnManager);
    dropNode(itemSpawnManager);
    dropNode(npcSpawnManager);
    dropNode(playerSpawnManager);
    dropPlain(entityFactory);
    dropPlain(entityManager);
    engine::safeRelease(nodeField);
    vorlakUi = nullptr;
    vorlakField = nullptr;
    feverMon = nullptr;
    particleLayer = nullptr;
    coinLabelLayer = nullptr;
    delete gGameVorlakSystem;
    gGameVorlakSystem = nullptr;
}

engine::LayerColor* GameVorlakSystem::getFieldNode()
{
    if (!nodeField)
        nodeField = own(engine::LayerColor::create(engine::Color4B(0, 0, 0, 0)));
    // The same node is handed out each time, so leftovers go first. It is detached as well,
    // because a node has to leave its old parent before it can be added to another.
    nodeField->removeAllChildrenWithCleanup(false);
    nodeField->removeFromParentAndCleanup(false);
    ClearBatchNode();
    return nodeField;
}

void GameVorlakSystem::ClearBatchNode()
{
    // The pointers are tested because the sheets are null before Init and after Release.
    if (batchNodeUI)
        batchNodeUI->clearBatchNode();
    if (batchNodeItem)
        batchNodeItem->clearBatchNode();
    if (batchNodeEffect)
        batchNodeEffect->clearBatchNode();
    if (batchNodePlayer)
        batchNodePlayer->clearBatchNode();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    if (fieldMonster)
        fieldMonster->clear();
}

void GameVorlakSystem::registParticleLayer(engine::Layer* layer)
{
    // No retain is taken, so the registered layer must be replaced here, with null if need be,
    // before it dies.
    particleLayer = layer;
}

void GameVorlakSystem::clearMarketMonIf(VorlakFieldObject* self)
{
    // The pointer is only compared, not followed, so an object can make this call during its own
    // teardown.
    if (marketMon == self)
        marketMon = nullptr;
}

void GameVorlakSystem::clearFeverMonIf(VorlakFieldObject* self)
{
    if (feverMon == self)
        feverMon = nullptr;
}
