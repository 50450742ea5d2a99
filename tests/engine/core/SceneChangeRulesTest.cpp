// Any sequence of scene changes lands on the last scene asked, and every scene entered is exited
// exactly once (fades asked during fades, pushes and pops mid-fade, changes undone in a frame).
#include "CoreFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/TransitionFade.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace engine;

namespace {

// Collects the lifecycle lines of all scenes in one log and checks that enter and exit are
// balanced. A name must belong to one scene per log, because the scenes are told apart by name
// alone.
class SceneChangeRulesTest : public EngineFixture {
public:
    LogScene* scene(const std::string& name)
    {
        LogScene* s = LogScene::create(&log, name);
        names.push_back(name);
        return s;
    }
    /// Every scene alternates enter and exit, starting with enter.
    void expectBalancedSoFar(bool allExited)
    {
        // Holds 1 while a scene is on stage and 0 otherwise, starting from 0 for a name not seen
        // before. A:enter, A:exit, A:enter gives 1, 0, 1 and passes; two enters in a row fail at
        // the second.
        std::map<std::string, int> onStage;
        for (const std::string& line : log) {
            auto colon = line.find(':');
            std::string who = line.substr(0, colon), what = line.substr(colon + 1);
            if (what == "enter") {
                EXPECT_EQ(onStage[who], 0) << who << " entered twice";
                ++onStage[who];
            } else if (what == "exit") {
                EXPECT_EQ(onStage[who], 1) << who << " exited while not entered";
                --onStage[who];
            }
        }
        // While the director lives, the running scene has rightly not exited yet, so the final
        // zero is asked for only after teardown.
        if (!allExited) return;
        for (auto& [who, n] : onStage) EXPECT_EQ(n, 0) << who << " never exited";
    }
    // Checks once with the director alive and once after it is gone. The pool is drained in
    // between so that the remaining scenes are destroyed while the log still exists.
    void finish()
    {
        expectBalancedSoFar(false);
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
        expectBalancedSoFar(true);
    }
    int count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

    // Fetched anew on every call, because finish destroys the instance between scripts.
    Director* d() const { return Director::getInstance(); }
    std::vector<std::string> log;
    std::vector<std::string> names;
};

struct Script {
    const char* name;
    /// Runs against a director showing A; returns the scene it must land on.
    std::function<Scene*(SceneChangeRulesTest&, Scene* a)> run;
};

TEST_F(SceneChangeRulesTest, LandsOnTheLastSceneAskedAndExitsEverySceneOnce)
{
    const std::vector<Script> scripts = {
        {"fade asked during a fade",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             t.d()->replaceScene(TransitionFade::create(0.5f, t.scene("B")));
             // Five of about 30 frames, so the next request lands in the middle of the fade.
             for (int i = 0; i < 5; ++i) t.d()->stepFrame();
             Scene* c = t.scene("C");
             t.d()->replaceScene(TransitionFade::create(0.5f, c));
             return c;
         }},
        {"longer fade asked late in a short one",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             t.d()->replaceScene(TransitionFade::create(0.5f, t.scene("B")));
             // 25 of about 30 frames: the first fade is nearly over, and the new one of 1 s runs
             // far beyond the point where it would have ended.
             for (int i = 0; i < 25; ++i) t.d()->stepFrame();
             Scene* c = t.scene("C");
             t.d()->replaceScene(TransitionFade::create(1.0f, c));
             return c;
         }},
        {"fade asked from the incoming scene's onEnter",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             LogScene* b = t.scene("B");
             Scene* c = t.scene("C");
             // The request is made while the first fade is itself being started. The RefPtr in the
             // capture keeps C alive until the hook runs, since create only leaves it
             // autoreleased.
             b->onEnterHook = [&t, c = RefPtr<Scene>(c)] { t.d()->replaceScene(TransitionFade::create(0.5f, c.get())); };
             t.d()->replaceScene(TransitionFade::create(0.5f, b));
             return c;
         }},
        {"fade to the running scene", [](SceneChangeRulesTest& t, Scene* a) -> Scene* {
             t.d()->replaceScene(TransitionFade::create(0.5f, a));
             return a;
         }},
        {"push during a fade",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             t.d()->replaceScene(TransitionFade::create(0.5f, t.scene("B")));
             for (int i = 0; i < 5; ++i) t.d()->stepFrame();
             Scene* c = t.scene("C");
             t.d()->pushScene(c);
             return c;
         }},
        {"pop during a pushed fade",
         [](SceneChangeRulesTest& t, Scene* a) -> Scene* {
             t.d()->pushScene(TransitionFade::create(0.5f, t.scene("B")));
             for (int i = 0; i < 5; ++i) t.d()->stepFrame();
             // The fade was pushed above A, so the pop drops it with B and returns to A.
             t.d()->popScene();
             return a;
         }},
        {"fade made before another change",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             Scene* c = t.scene("C");
             // Created while A is running but started when B is. The outgoing scene must therefore
             // be taken at the start, not at creation, which the getOutScene check confirms. The
             // RefPtr carries the fade over the frame in between.
             RefPtr<TransitionFade> fade(TransitionFade::create(0.5f, c));
             Scene* b = t.scene("B");
             t.d()->replaceScene(b);
             t.d()->stepFrame();
             t.d()->replaceScene(fade.get());
             t.d()->stepFrame();
             EXPECT_EQ(fade->getOutScene(), b);
             return c;
         }},
        {"change asked when the fade's scene has entered",
         [](SceneChangeRulesTest& t, Scene*) -> Scene* {
             LogScene* b = t.scene("B");
             Scene* c = t.scene("C");
             // Unlike the onEnter hook, this one fires at the end of the fade, so the request
             // arrives just as the transition is finishing.
             b->onEnteredHook = [&t, c = RefPtr<Scene>(c)] { t.d()->replaceScene(c.get()); };
             t.d()->replaceScene(TransitionFade::create(0.5f, b));
             return c;
         }},
        {"change undone within one frame",
         [](SceneChangeRulesTest& t, Scene* a) -> Scene* {
             t.d()->replaceScene(t.scene("B"));
             // Both requests fall before the same frame, so B is dropped without ever entering.
             t.d()->replaceScene(a);
             return a;
         }},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        log.clear();
        LogScene* a = scene("A");
        d()->runWithScene(a);
        d()->stepFrame();
        Scene* expected = s.run(*this, a);
        // 120 frames are 2 s, enough for the longest wait, a full 1 s fade, with time to spare for
        // changes that hooks ask for later.
        for (int i = 0; i < 120; ++i) d()->stepFrame();
        EXPECT_EQ(d()->getRunningScene(), expected);
        EXPECT_TRUE(expected->isRunning());
        EXPECT_FALSE(d()->isInTransition());
        if (expected == a) {
            // A is still on stage, so it has one enter more than exits. After the pop script the
            // log has two enters and one exit.
            EXPECT_EQ(count("A:enter"), count("A:exit") + 1);
        }
        finish();
    }
}

TEST_F(SceneChangeRulesTest, ChangeUndoneWithinAFrameLeavesTheRunningSceneUntouched)
{
    LogScene* a = scene("A");
    d()->runWithScene(a);
    d()->stepFrame();
    // Marks the end of what A logged on entering, so that only later lines are compared.
    size_t before = log.size();
    d()->replaceScene(scene("B"));
    d()->replaceScene(a);
    d()->stepFrame();
    // The one new line is B's destruction: B neither enters nor exits, and A is not restarted by
    // being asked for again.
    EXPECT_EQ(std::vector<std::string>(log.begin() + long(before), log.end()), (std::vector<std::string>{"B:dtor"}));
    finish();
}

} // namespace
