/*
 * Sets up and takes down the surroundings a battle test runs in: search paths, HD screen settings,
 * a recording audio device, the profile, the battle services and two clocks that read the
 * fixture's own fields. SetUp has to finish before enterField, because the field layer is built on
 * these services. From then on a test moves engine time by stepping frames, and the two clocks by
 * changing wallSeconds or pressSeconds. TearDown ends the scenes first and resets the clocks last.
 */
#include "BattleFixture.h"

#include "Framework/DeviceConfig.h"
#include "battle/LayerGameVorlakField.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"

using namespace engine;

void BattleFixture::SetUp()
{
    EngineFixture::SetUp();
    FileUtils::getInstance()->setSearchPaths({"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"});
    DeviceConfig::isHd = 1;
    DeviceConfig::offset = 0;
    DeviceConfig::winSize = Director::getInstance()->getWinSizeInPixels();
    audio = AudioEngine::getInstance()->useRecordingBackend();
    // The profile is one shared instance, so it is dropped and read again here; otherwise a stage
    // or item set by another test could carry over.
    CharacterData::purgeSharedCharacterData();
    CharacterData::sharedCharacterData();
    GameVorlakSystem::Init();
    // The lambdas read the fields at each call, so adding to wallSeconds moves the clock at once.
    // They hold this, so TearDown has to reset them before the fixture goes.
    LayerGameVorlakField::setWallClock([this] { return wallSeconds; });
    LayerGameVorlakField::setPressClock([this] { return pressSeconds; });
}

void BattleFixture::TearDown()
{
    // The scenes go first: the field layer hands its hero back to the services.
    Director::destroyInstance();
    GameVorlakSystem::Release();
    CharacterData::purgeSharedCharacterData();
    LayerGameVorlakField::setWallClock(nullptr);
    LayerGameVorlakField::setPressClock(nullptr);
    EngineFixture::TearDown();
}

LayerGameVorlakField* BattleFixture::enterField()
{
    scene = Scene::create();
    LayerGameVorlakField* field = LayerGameVorlakField::create();
    scene->addChild(field);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    return field;
}

void BattleFixture::runSeconds(float seconds)
{
    // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number loses
    // none: 4.1 s gives 246 frames and 0.45 s gives 27.
    const int frames = int(seconds * 60.0f + 0.5f);
    stepFrames(frames);
}

void BattleFixture::playUntilBattleRuns()
{
    // The map name and READY are over by about 8.3 s, as SequencesTest steps through them (4.1 +
    // 2.0 + 2.2), so 510 frames end just inside play.
    runSeconds(8.5f);
}

bool BattleFixture::heard(const std::vector<std::string>& pieces) const
{
    for (const std::string& line : audio->calls()) {
        bool all = true;
        // The pieces may stand in any order but must all be in the same line. An empty list
        // matches the first recorded line, and without any recorded line the answer is false.
        for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}
