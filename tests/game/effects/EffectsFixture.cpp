/*
 * Builds the battle services around each test and takes them down again. Setup goes from engine to
 * screen values, audio and profile, then scene, battle system and layers, because the later steps
 * hang their nodes on the running scene. The static layer pointers and the fixture's members name
 * the same two layers. Teardown empties the field first, while the entity manager can still be
 * reached.
 */
#include "EffectsFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/hud/FieldObjectLabelManager.h"
#include "core/CharacterData.h"
#include "battle/sheets/VorlakBatchNodeEffet.h"
#include "battle/sheets/VorlakBatchNodeItem.h"
#include "core/GameVorlakSystem.h"
#include "core/VorlakObjectManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace effectstest {

MarkerObject* MarkerObject::spawn(engine::Node* parent, const engine::Point& at, FAMILY_ID family)
{
    auto* object = new MarkerObject();
    // Must precede setEntity, which files the entity under this family.
    object->family = family;
    object->setSprite(engine::Sprite::create());
    object->setPosition(at);
    // Target equals position, so the marker starts with no distance left to move.
    object->setMoveTarget(at);
    object->setParent(parent, 3);
    object->setEntity(GameVorlakSystem::entityManager->createEntity());
    return object;
}

void EffectsFixture::SetUp()
{
    EngineFixture::SetUp();
    DeviceConfig::isHd = 1;
    DeviceConfig::offset = 0;
    DeviceConfig::winSize = engine::Size(1136, 640);
    DeviceConfig::rightEdge = 1136;
    audio = engine::AudioEngine::getInstance()->useRecordingBackend();
    // A fresh profile: the tests change its gold and upgrades.
    CharacterData::purgeSharedCharacterData();
    CharacterData::sharedCharacterData();
    runEmptyScene();
    GameVorlakSystem::Init();
    scene()->addChild(GameVorlakSystem::getFieldNode(), 0);
    particleLayer = engine::Layer::create();
    scene()->addChild(particleLayer, 4);
    GameVorlakSystem::particleLayer = particleLayer;
    labelLayer = engine::Layer::create();
    scene()->addChild(labelLayer, 5);
    GameVorlakSystem::coinLabelLayer = labelLayer;
    if (GameVorlakSystem::fieldObjectLabelManager)
        GameVorlakSystem::fieldObjectLabelManager->setParentLayer(FieldObjectLabelManager::LABEL_COIN, labelLayer);
}

void EffectsFixture::TearDown()
{
    clearField();
    // The scene owns these layers, so the static pointers are cleared here and nothing is deleted.
    GameVorlakSystem::particleLayer = nullptr;
    GameVorlakSystem::coinLabelLayer = nullptr;
    GameVorlakSystem::Release();
    CharacterData::purgeSharedCharacterData();
    EngineFixture::TearDown();
}

engine::Scene* EffectsFixture::scene() const
{
    return engine::Director::getInstance()->getRunningScene();
}

std::vector<std::string> EffectsFixture::playedSounds() const
{
    std::vector<std::string> played;
    const std::string prefix = "playEffect ";
    for (const std::string& call : audio->calls()) {
        if (call.rfind(prefix, 0) != 0)
            continue;
        // Keeps the word after the prefix: "playEffect hit.ogg 1" has its next space at 18, and 18
        // - 11 gives the 7 letters of "hit.ogg". With no later space the length is huge and substr
        // stops at the end of the string.
        played.push_back(call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size()));
    }
    return played;
}

void EffectsFixture::clearSounds()
{
    audio->clearCalls();
}

void EffectsFixture::clearField()
{
    VorlakObjectManager* manager = GameVorlakSystem::entityManager;
    if (!manager)
        return;
    for (int family = FAMILY_PLAYER; family < FAMILY_MAX; ++family) {
        // A separate list per family, so removing objects does not change the vector being walked.
        std::vector<Entity*> entities;
        manager->getEntities(static_cast<FAMILY_ID>(family), entities);
        for (Entity* e : entities)
            if (manager->getEntity(e->id) == e && e->owner)
                e->owner->removeEntity();
    }
}

} // namespace effectstest
