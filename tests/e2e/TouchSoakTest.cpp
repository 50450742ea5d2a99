// Random fingers on every screen: no crash, no frame that never ends, and every engine object a
// screen made is gone once it is left. Replay a failure with VORLAK_SOAK_SEED=<seed printed>.

#include "GameSession.h"
#include "WorldPoint.h"
#include "TouchMonkey.h"

#include "battle/LayerGameVorlakField.h"
#include "battle/SceneGameVorlak.h"
#include "battle/hud/VorlakUIManager.h"
#include "battle/hud/VorlakUI_ControlLayer.h"
#include "battle/panels/LayerPlayShop.h"
#include "battle/hud/LayerQDResult.h"
#include "battle/panels/LayerQDResult2.h"
#include "core/CharacterData.h"
#include "core/GameVorlakDirector.h"
#include "core/GameVorlakSystem.h"
#include "menus/LayerBuyCharacter.h"
#include "menus/LayerMainUpper.h"
#include "menus/LayerMenuBackground.h"
#include "menus/LayerRanking.h"
#include "menus/LayerShop.h"
#include "menus/LayerStageSelect.h"
#include "menus/LayerStageSelect2.h"  // SceneSelectWorld.h alone cannot destroy its layer
#include "menus/SceneSelectWorld.h"
#include "menus/SceneMainMenu.h"
#include "menus/SceneProlog.h"
#include "menus/SceneTitle.h"
#include "objects/player/VorlakPlayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/input/Menu.h"
#include "engine/ui/ScrollView.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
// Loose: a sanitizer build on a busy machine; a frame that never ends is what this catches.
constexpr auto kFrameLimit = std::chrono::seconds(30);

/// Ends the process with the seed when one frame runs past the limit: a hang cannot fail a test.
class FrameWatchdog {
public:
    FrameWatchdog()
        : thread_([this] { watch(); })
    {
    }
    ~FrameWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void frameStarts(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        start_ = Clock::now();
        inFrame_ = true;
    }
    void frameEnds()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        inFrame_ = false;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::milliseconds(500));
            if (inFrame_ && Clock::now() - start_ > kFrameLimit) {
                std::fprintf(stderr, "soak: a frame did not end within %lld s: %s\n",
                             static_cast<long long>(kFrameLimit.count()), what_.c_str());
                std::abort();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool inFrame_ = false;
    Clock::time_point start_;
    std::string what_;
    std::thread thread_;
};

struct Screen {
    const char* name;
    int events;
};

class TouchSoakTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        launch();
        // The title's start touch, without the title: the battle services every screen below expects.
        GameVorlakSystem::Init();
        if (const char* s = std::getenv("VORLAK_SOAK_SEED")) replaySeed = static_cast<uint32_t>(std::strtoul(s, nullptr, 10));
    }

    /// Shows a scene in place of the running one and waits for its fade and its images.
    void show(Scene* next)
    {
        Director::getInstance()->replaceScene(next);
        until([] { return !Director::getInstance()->isInTransition(); }, 3);
        frames(2);
    }
    LayerMenuBackground* openMenu()
    {
        CharacterData::sharedCharacterData()->openTutorial = true;
        show(SceneMainMenu::create());
        seconds(3.3f);
        auto* s = dynamic_cast<SceneMainMenu*>(scene());
        return s ? s->getMenu() : nullptr;
    }
    LayerGameVorlakField* openBattle()
    {
        CharacterData::sharedCharacterData()->currentStage = 0;
        show(SceneGameVorlak::create());
        until([&] { return find<LayerGameVorlakField>() && GameVorlakSystem::vorlakUi &&
                           GameVorlakSystem::vorlakUi->getControl() &&
                           GameVorlakSystem::vorlakUi->getControl()->isUIOpened(); },
              15);
        return find<LayerGameVorlakField>();
    }
    /// Brings the game to the screen by the way a player opens it.
    bool enter(const std::string& name)
    {
        CharacterData* profile = CharacterData::sharedCharacterData();
        if (name == "prologue") {
            profile->prologueAlready = false;
            show(SceneProlog::create());
            return true;
        }
        if (name == "title") {
            show(SceneTitle::create());
            return true;
        }
        // Screens no button of the running game opens, as their own tests put them on stage.
        if (name == "stage select" || name == "hero purchase" || name == "item shop" || name == "tutorial overlay") {
            Scene* stage = Scene::create();
            LayerStageSelect* select = LayerStageSelect::create();
            stage->addChild(select);
            show(stage);
            if (name == "hero purchase") {
                LayerBuyCharacter* panel = LayerBuyCharacter::create();
                panel->loadCharacter(1);
                select->addChild(panel, 255);
                seconds(0.6f);
            }
            if (name == "item shop") {
                Node* icon = nullptr;
                walk([&](Node* n) {
                    if (!icon && dynamic_cast<Menu*>(n->getParent()) && n->getTag() == LayerStageSelect::TAG_ITEM + 1)
                        icon = n;
                });
                if (!icon) return false;
                tap(worldPointOf(icon));
                frames(2);
                return select->getItemShop() && select->getItemShop()->getParent() == select;
            }
            if (name == "tutorial overlay") {
                profile->tutorials[LayerStageSelect::kTutorialState] = 1;
                const bool started = select->tutorialProcess();
                frames(2);
                return started;
            }
            return true;
        }
        if (name == "world select") {
            show(SceneSelectWorld::create());
            return true;
        }
        if (name == "battle" || name == "in-battle shop" || name == "run-over panel" || name == "stage-clear panel") {
            LayerGameVorlakField* field = openBattle();
            if (!field) return false;
            seconds(9);  // READY is over
            if (name == "in-battle shop") {
                GameVorlakSystem::director->showPlayShop();
                frames(2);
                return find<LayerPlayShop>() != nullptr;
            }
            if (name == "run-over panel") {
                field->showResult(false);
                frames(2);
                return find<LayerQDResult2>() != nullptr;
            }
            if (name == "stage-clear panel") {
                field->showResult(true);
                frames(2);
                return find<LayerQDResult>() != nullptr;
            }
            return true;
        }
        LayerMenuBackground* menu = openMenu();
        if (!menu) return false;
        const std::pair<const char*, int> buttons[] = {
            {"lobby", LayerMenuBackground::BTN_READY}, {"hero choice", LayerMenuBackground::BTN_HERO},
            {"picture tutorial", LayerMenuBackground::BTN_TUTORIAL}, {"language choice", LayerMenuBackground::BTN_LANGUAGE},
            {"story popup", LayerMenuBackground::BTN_STORY}};
        for (const auto& [screen, button] : buttons)
            if (name == screen) {
                tapButton(*menu, button);
                frames(2);
                return true;
            }
        if (name == "currency shop") {
            tapButton(*menu->getUpper(), 1);
            frames(2);
            return true;
        }
        return name == "main menu" || name == "ranking";
    }
    /// Leaves whatever screen the fingers led to for an empty one, and counts what is left.
    long leaveAndCount()
    {
        show(Scene::create());
        frames(3);
        if (audio) audio->clearCalls();
        FileUtils::getInstance()->clearMisses();
        // What the caches and the battle services' pools keep depends on what the fingers happened
        // to meet: emptied before counting, the services built afresh as a new title would.
        GameVorlakSystem::Release();
        GameVorlakSystem::Init();
        AnimationCache::getInstance()->removeAllAnimations();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
        return Ref::liveCount();
    }
    /// One visit: the screen, then the fingers, each frame watched.
    void visit(const std::string& name, uint32_t seed, int events)
    {
        ASSERT_TRUE(enter(name)) << name << " could not be opened";
        TouchMonkey monkey(seed);
        if (name == "ranking") {
            LayerMenuBackground* menu = find<LayerMenuBackground>();
            ScrollView* list = menu && menu->getRanking() ? menu->getRanking()->getScrollView() : nullptr;
            ASSERT_NE(list, nullptr);
            const Point origin = worldPointOf(list);
            monkey.focus(Rect(origin.x, origin.y, LayerRanking::kViewWidth, LayerRanking::kViewHeight));
        }
        const std::string what = name + ", seed " + std::to_string(seed);
        while (monkey.events() < events) {
            const int pause = monkey.act();
            for (int f = 0; f < pause; ++f) {
                watchdog.frameStarts(what + ", event " + std::to_string(monkey.events()));
                frame();
                watchdog.frameEnds();
            }
            // A menu the fingers left behind for a battle lets the battle run; a run-over panel or
            // a new menu take the fingers then.
        }
        monkey.liftAll();
        frames(2);
    }

    FrameWatchdog watchdog;
    uint32_t replaySeed = 0;
};

const Screen kScreens[] = {
    {"prologue", 1500},       {"title", 1500},         {"main menu", 1500},   {"ranking", 1000},
    {"lobby", 1500},          {"currency shop", 1500}, {"hero choice", 1000}, {"language choice", 1000},
    {"story popup", 1000},    {"picture tutorial", 1500}, {"battle", 3000},   {"in-battle shop", 1500},
    {"run-over panel", 1500}, {"stage-clear panel", 1500}, {"stage select", 1500}, {"item shop", 1500},
    {"tutorial overlay", 1500}, {"world select", 1000}, {"hero purchase", 1000},
};

} // namespace

// Each screen twice with the same seed: after the second visit exactly as many engine objects are
// alive as after the first, which filled what lives for the process.
TEST_F(TouchSoakTest, RandomFingersOnEveryScreen)
{
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        const Screen& s = kScreens[i];
        const uint32_t seed = replaySeed ? replaySeed : static_cast<uint32_t>(0x5EED0000u + i);
        SCOPED_TRACE(std::string(s.name) + ": replay with VORLAK_SOAK_SEED=" + std::to_string(seed));
        std::printf("soak: %s, seed %u\n", s.name, seed);
        ASSERT_NO_FATAL_FAILURE(visit(s.name, seed, s.events));
        const long warm = leaveAndCount();
        ASSERT_NO_FATAL_FAILURE(visit(s.name, seed, s.events));
        EXPECT_EQ(leaveAndCount(), warm) << s.name << ": engine objects left behind after leaving";
    }
}
