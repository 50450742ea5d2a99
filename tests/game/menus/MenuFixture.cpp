/*
 * Puts the engine, profile, audio and clock into a known state for each menu test, then lets the
 * test act on the running scene. Touches go through the director's dispatcher and game time
 * advances by stepped frames. The calendar time given to FreeCardTimer comes from clockNow
 * instead, so stepping frames does not move it. SetUp has to run before the helpers, because
 * audioCalls() reads through the backend pointer stored there.
 */
#include "MenuFixture.h"

#include "Framework/ButtonLayer.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "menus/FreeCardTimer.h"
#include "menus/LayerMainUpper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include "engine/cache/TextureCache.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;

void MenuFixture::SetUp()
{
    EngineFixture::SetUp();
    CharacterData::purgeSharedCharacterData();
    DeviceConfig::winSize = Size(1136, 640);
    DeviceConfig::isHd = 1;
    DeviceConfig::offset = 0;
    audio_ = AudioEngine::getInstance()->useRecordingBackend();
    // The lambda captures this, so TearDown has to put an empty clock back before the fixture is
    // destroyed.
    FreeCardTimer::setClock([this] { return clockNow; });
    // These values are static and would otherwise carry one test's gauge into the next.
    LayerMainUpper::_expScaleSaved = false;
    LayerMainUpper::_expScaleX = 0;
    LayerMainUpper::_expLv = 1;
}

void MenuFixture::TearDown()
{
    FreeCardTimer::setClock({});
    CharacterData::purgeSharedCharacterData();
    EngineFixture::TearDown();
}

CharacterData& MenuFixture::profile()
{
    return *CharacterData::sharedCharacterData();
}

int MenuFixture::audioCalls(const std::string& text) const
{
    int n = 0;
    for (const std::string& line : audio_->calls())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void MenuFixture::press(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{finger, at}});
}

void MenuFixture::release(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesEnded({{finger, at}});
}

void MenuFixture::tap(const Point& at, int finger)
{
    press(at, finger);
    release(at, finger);
}

Point MenuFixture::buttonAt(ButtonLayer& layer, int id)
{
    Point local;
    layer.getBtnPosition(id, local);
    return layer.convertToWorldSpace(local);
}

void MenuFixture::stepSeconds(float seconds)
{
    // Rounding keeps a product just under a whole number from losing a frame; 3.5 seconds gives
    // 210 frames.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int f = 0; f < frames; ++f) {
        settleImageLoads();
        stepFrames(1);
    }
}

void MenuFixture::settleImageLoads()
{
    // Images load on worker threads in real time while game time runs ahead: let them land first,
    // so screens behave as if every image loaded within a frame.
    auto* cache = TextureCache::getInstance();
    // Gives up after 5000 waits of at least 1 ms each, so a load that never finishes cannot hang
    // the test.
    for (int i = 0; i < 5000 && cache->pendingAsync() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache->deliverAsyncResults();
    }
}

void MenuFixture::showScene(Scene* scene)
{
    Director* d = Director::getInstance();
    if (d->getRunningScene())
        d->replaceScene(scene);
    else
        d->runWithScene(scene);
    stepFrames(1);
}

Scene* MenuFixture::runningScene()
{
    return Director::getInstance()->getRunningScene();
}
