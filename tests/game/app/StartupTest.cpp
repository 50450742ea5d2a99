/*
 * Starts the game through its entry functions and checks the state they leave: screen settings,
 * search paths, first scene, and behaviour on a repeated start and on going to the background. The
 * entry treats a call as the first one when the director has no view attached, so the fixture
 * detaches it before each test. Tests call vorlakInit, step one frame so that the scene comes on
 * stage, and then read the shared singletons. A last test sends a vibration request through a
 * replaceable platform service.
 */
#include "EngineFixture.h"

#include "Framework/DeviceConfig.h"
#include "app/AppEntry.h"
#include "menus/SceneProlog.h"
#include "app/PlatformServices.h"
#include "app/TXVibrator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <typeinfo>
#include <vector>

using namespace engine;

namespace {

class StartupTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The entry decides "first call" by whether a view is attached, as on the device.
        Director::getInstance()->setOpenGLView(nullptr);
        // Clears the design size, isHd and winSize, so the values checked later must come from
        // vorlakInit and not from an earlier test.
        GLView::sharedOpenGLView()->setDesignResolutionSize(0, 0, ResolutionPolicy::ShowAll);
        DeviceConfig::isHd = 0;
        DeviceConfig::winSize = Size();
    }
    void TearDown() override
    {
        // Shuts the game down while the engine of the base fixture still exists.
        vorlakShutdown();
        EngineFixture::TearDown();
    }
};

TEST_F(StartupTest, LaunchSetsDesignHeight640AndDeviceWidth)
{
    struct Case {
        int w, h;
    } cases[] = {{1136, 640}, {1920, 1080}, {800, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Repeats the fixture's reset for every size; otherwise the second vorlakInit would count
        // as a reload and not as a start.
        vorlakShutdown();
        Director::getInstance()->setOpenGLView(nullptr);
        GLView::sharedOpenGLView()->setDesignResolutionSize(0, 0, ResolutionPolicy::ShowAll);
        vorlakInit(c.w, c.h);
        EXPECT_EQ(DeviceConfig::isHd, 1);
        EXPECT_EQ(DeviceConfig::winSize.height, 640);
        // The width is taken over unscaled while the height is fixed: 1920x1080 gives a winSize of
        // 1920x640.
        EXPECT_EQ(DeviceConfig::winSize.width, c.w);
        EXPECT_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
        EXPECT_FALSE(Director::getInstance()->isDisplayStats());
        EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), Texture2D::PixelFormat::RGBA8888);
        std::vector<std::string> expected{"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"};
        EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), expected);
        Director::getInstance()->stepFrame();
        // The start-up's own first scene, on stage: not just any scene.
        Scene* running = Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_NE(dynamic_cast<SceneProlog*>(running), nullptr) << "every start opens on the prologue";
        EXPECT_TRUE(running->isRunning());
    }
}

TEST_F(StartupTest, SecondInitReloadsWithoutRestarting)
{
    vorlakInit(1136, 640);
    Director::getInstance()->stepFrame();
    Scene* first = Director::getInstance()->getRunningScene();
    Application* app = Application::getInstance();
    ASSERT_NE(first, nullptr);

    int posted = 0;
    NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground", [&](Ref*) { ++posted; });
    // A view is attached this time, so the call must post one foreground notification and keep the
    // application object and the running scene.
    vorlakInit(1136, 640);
    Director::getInstance()->stepFrame();
    // The observer refers to the local variable posted, so it has to be removed before the test
    // ends.
    NotificationCenter::getInstance()->removeAllObservers(this);

    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Application::getInstance(), app);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
}

TEST_F(StartupTest, BackgroundPausesTicksAndMusicAndForegroundResumesThem)
{
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Ownership moves to the audio engine on the next line. This plain pointer can be used only
    // while the engine keeps the backend, so the calls are read before destroyInstance.
    RecordingAudioBackend* audio = backend.get();
    AudioEngine::getInstance()->setBackend(std::move(backend));
    vorlakInit(1136, 640);
    Director::getInstance()->stepFrame();
    AudioEngine::getInstance()->playBackgroundMusic("snd/ost10.mp3", true);
    // Drops what starting the music recorded, leaving only the calls made by the two switches
    // below.
    audio->clearCalls();

    Application::getInstance()->applicationDidEnterBackground();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    Application::getInstance()->applicationWillEnterForeground();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    // Paused and resumed where it was, never stopped and restarted.
    EXPECT_EQ(audio->calls(), (std::vector<std::string>{"pauseMusic", "resumeMusic"}));
    AudioEngine::destroyInstance();
}

class RecordingServices : public PlatformServices {
public:
    explicit RecordingServices(std::vector<int>& calls) : calls_(calls) {}
    void vibrate(int ms) override { calls_.push_back(ms); }

private:
    // Refers to the test's own list, so the recorded values can still be read after the service
    // has been replaced.
    std::vector<int>& calls_;
};

TEST(VibratorTest, GoesThroughThePlatform)
{
    std::vector<int> calls;
    PlatformServices::set(std::make_unique<RecordingServices>(calls));
    TXVibrator::vibrate(300);
    // Null brings back the default service. The vibration of 100 that follows must not reach the
    // list, which stays at 300 alone.
    PlatformServices::set(nullptr);
    TXVibrator::vibrate(100);  // the default does nothing
    EXPECT_EQ(calls, std::vector<int>{300});
}

} // namespace
