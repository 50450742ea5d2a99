#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

/// Runs the scenes: one frame is main-thread tasks, the scheduler (unless paused), a pending
/// scene change, drawing, then the autorelease pool drain.
///
/// Scene changes, whatever their order and timing (fades asked during fades, pushes and pops
/// mid-fade, changes asked from enter callbacks, a change undone in the same frame), land on the
/// last scene asked, and every scene entered is exited exactly once. A fade fades out the scene on
/// stage when it starts; a fade to the scene on stage changes nothing. Starting a change cancels
/// every claimed touch.
class Director {
public:
    static Director* getInstance();
    /// Ends the running scenes and frees the engine's singletons (tests and shutdown).
    static void destroyInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    /// Takes the backend that draws frames (null, window or offscreen).
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }

    void runWithScene(Scene* scene);
    /// Keeps the running scene under the new one.
    void pushScene(Scene* scene);
    /// Ends and releases the running scene.
    void replaceScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    /// Scenes on the stack, the running one included.
    size_t getSceneStackDepth() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }
    /// True while a fade transition runs; touches are not dispatched then.
    bool isInTransition() const;

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    /// The design size (the frame size before a design resolution exists); the shared view's
    /// until one is attached.
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return getWinSize(); }
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point(); }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }

    /// One frame advanced by dt seconds.
    void mainLoop(float dt);
    /// One frame advanced by the frame interval (tests and offscreen runs).
    void stepFrame();
    /// Frames for a real-time loop: measures dt with the clock.
    void tick();
    /// The clock tick() reads, in seconds; tests can inject their own.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    unsigned getTotalFrames() const { return frames_; }

    /// Restores default render state after a recreated context.
    void setGLDefaultValues();
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

private:
    Director();
    ~Director();
    void setNextScene();
    void ask(Scene* scene);
    bool isStacked(const Scene* scene) const;
    bool fadeEnded() const;
    void settleFade();
    void drawScene();

    GLView* view_ = nullptr;  // not owned: the process-wide view once the platform attaches it
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    Scene* running_ = nullptr;   // retained: the scene on stage, or the fade running
    Scene* next_ = nullptr;      // retained: the last change asked
    std::vector<Scene*> stack_;  // retained: real scenes (a fade's incoming one), top last
    bool sendCleanupToScene_ = false;
    bool paused_ = false;
    bool resumed_ = false;
    bool displayStats_ = false;
    bool ended_ = false;
    double interval_ = 1.0 / 60.0;
    std::function<double()> clock_;
    double lastTick_ = -1;
    unsigned frames_ = 0;
};

} // namespace engine
