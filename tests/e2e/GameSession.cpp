/*
 * Runs the whole game inside a test process, from launch() to quit(), and lets a test start it
 * again in the same folder. Time passes only through frame(), on which all the waiting helpers are
 * built. Touches and keys go to the engine's dispatchers at once, without stepping a frame.
 */
#include "GameSession.h"

#include "Framework/ButtonLayer.h"
#include "app/AppEntry.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "menus/LayerMainUpper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "skeleton/SkeletonCache.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;

void GameSession::SetUp() {}

void GameSession::TearDown()
{
    // Covers a test that stopped early on a failed assertion, so its game state does not leak into
    // the next test.
    if (launched_) quit();
}

void GameSession::launch()
{
    ASSERT_FALSE(launched_);
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(VORLAK_TEST_RESOURCE_DIR);
    files->setSearchPaths({});
    files->setWritablePath(writable_.path());
    // Forgets earlier misses, so that quit() reports only those of this run.
    files->clearMisses();
    // The entry decides "first call" by whether a view is attached, as on the device.
    Director::getInstance()->setOpenGLView(nullptr);
    GLView::sharedOpenGLView()->setDesignResolutionSize(0, 0, ResolutionPolicy::ShowAll);
    // Installed before the game's entry runs, so sounds started there are recorded too.
    audio = AudioEngine::getInstance()->useRecordingBackend();
    vorlakInit(1136, 640);
    launched_ = true;
    frame();
}

// Does nothing when the game is not running. Missed files are reported first, then scenes, battle
// services and the game itself are taken down in that order.
void GameSession::quit()
{
    if (!launched_) return;
    for (const std::string& miss : FileUtils::getInstance()->getMissedFiles())
        ADD_FAILURE() << "file asked for and not found: " << miss;
    // The scenes go before the battle services they hand their objects back to.
    Director::destroyInstance();
    // A run that ended before the title was touched has no battle services to release.
    if (GameVorlakSystem::isInitialized()) GameVorlakSystem::Release();
    vorlakShutdown();
    // What a new process would not remember.
    CharacterData::purgeSharedCharacterData();
    // Static members outlive the game's objects and would carry the old level gauge into the next
    // launch.
    LayerMainUpper::_expScaleSaved = false;
    LayerMainUpper::_expScaleX = 0;
    LayerMainUpper::_expLv = 1;
    audio = nullptr;
    launched_ = false;
}

Scene* GameSession::scene() const
{
    return Director::getInstance()->getRunningScene();
}

// Visits a node before its children, and does nothing without a scene. The stack holds plain
// pointers, so visit must not destroy nodes still waiting on it.
void GameSession::walk(const std::function<void(Node*)>& visit) const
{
    std::vector<Node*> open;
    if (Scene* s = scene()) open.push_back(s);
    while (!open.empty()) {
        Node* n = open.back();
        open.pop_back();
        visit(n);
        const auto& children = n->getChildren();
        // Pushed in reverse so that the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(*it);
    }
}

void GameSession::frame()
{
    auto* cache = TextureCache::getInstance();
    // Waits at most 5000 rounds of at least 1 ms, then steps anyway, so a load that never finishes
    // cannot hang the test.
    for (int i = 0; i < 5000 && cache->pendingAsync() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache->deliverAsyncResults();
    }
    Director::getInstance()->stepFrame();
}

void GameSession::frames(int n)
{
    for (int i = 0; i < n; ++i) frame();
}

void GameSession::seconds(float s)
{
    // 60 frames make one second: 0.5 s is 30 frames. Rounding keeps a product just below a whole
    // number from losing a frame.
    frames(static_cast<int>(std::lround(s * 60)));
}

// A limit of 10 allows 600 frames. The condition is tested before each frame and once more at the
// end, so it must stay true once met, and any side effects in it run that extra time.
bool GameSession::until(const std::function<bool()>& done, float limit)
{
    for (int f = 0; f < static_cast<int>(limit * 60) && !done(); ++f) frame();
    return done();
}

bool GameSession::untilReal(const std::function<bool()>& done, int limitMs)
{
    // Each round sleeps at least 5 ms and steps one frame, so 3000 ms means up to 600 rounds and
    // lasts longer than that by the time the frames take.
    for (int i = 0; i < limitMs / 5 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frame();
    }
    return done();
}

void GameSession::press(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesBegan({{finger, at}});
}

void GameSession::move(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesMoved({{finger, at}});
}

void GameSession::release(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesEnded({{finger, at}});
}

void GameSession::cancel(const Point& at, int finger)
{
    Director::getInstance()->getTouchDispatcher()->touchesCancelled({{finger, at}});
}

void GameSession::tap(const Point& at, int finger)
{
    // Both halves happen with no frame between them, so the game sees a touch without duration.
    press(at, finger);
    release(at, finger);
}

Point GameSession::buttonAt(const ButtonLayer& layer, int id) const
{
    Point local;
    layer.getBtnPosition(id, local);
    return layer.convertToWorldSpace(local);
}

void GameSession::tapButton(const ButtonLayer& layer, int id)
{
    tap(buttonAt(layer, id));
}

void GameSession::type(const std::string& text)
{
    // The text arrives as one insertion, however long; a test that wants separate key strokes
    // calls this once per key.
    IMEDispatcher::getInstance()->dispatchInsertText(text.data(), text.size());
}

void GameSession::backspace()
{
    IMEDispatcher::getInstance()->dispatchDeleteBackward();
}
