/*
 * Adds the battle's global services on top of the bare engine set up by EngineFixture, and takes
 * them down in the order their dependencies allow. A test calls runField() to get a field layer on
 * a running scene, then steps frames itself.
 */
#include "BattleFieldFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"

void BattleFieldFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"});
    DeviceConfig::isHd = 1;
    DeviceConfig::offset = 0;
    // Needs the view size that the base SetUp() has set.
    DeviceConfig::winSize = engine::Director::getInstance()->getWinSizeInPixels();
    engine::AudioEngine::getInstance()->useRecordingBackend();
    // Purged before it is fetched, so that no data from an earlier test survives.
    CharacterData::purgeSharedCharacterData();
    CharacterData::sharedCharacterData();
    GameVorlakSystem::Init();
}

void BattleFieldFixture::TearDown()
{
    // The scene goes first: the field layer hands its hero back to the services.
    engine::Director::destroyInstance();
    GameVorlakSystem::Release();
    CharacterData::purgeSharedCharacterData();
    EngineFixture::TearDown();
}

void BattleFieldFixture::runField()
{
    engine::Scene* scene = engine::Scene::create();
    field = LayerGameVorlakField::create();
    // The scene now holds the layer; `field` is a plain pointer and must not be used once
    // TearDown() has destroyed the director.
    scene->addChild(field);
    engine::Director::getInstance()->runWithScene(scene);
}
