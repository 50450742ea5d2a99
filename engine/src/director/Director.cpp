/*
 * Drives each frame and the stack of scenes. Scene requests only change stack_ and next_;
 * setNextScene makes the actual switch, with its enter and exit callbacks, after the scheduler's
 * update and before drawing. stack_ holds real scenes, while running_ and next_ may be a fade
 * wrapped around one, and each of them owns a reference. tick measures the elapsed time and
 * stepFrame uses the fixed interval, but both end in mainLoop.
 */
#include "engine/director/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/director/ActionManager.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {
Director* gDirector = nullptr;

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Director* Director::getInstance()
{
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

void Director::destroyInstance()
{
    if (!gDirector) return;
    Director* d = gDirector;
    if (d->running_) {
        d->running_->onExitTransitionDidStart();
        d->running_->onExit();
        d->running_->cleanup();
    }
    safeRelease(d->next_);
    safeRelease(d->running_);
    for (Scene* s : d->stack_) {
        s->cleanup();
        s->release();
    }
    d->stack_.clear();
    d->touchDispatcher_->removeAllDelegates();
    d->scheduler_->unscheduleAll();
    d->actionManager_->removeAllActions();
    // Drain until nothing more is released in turn.
    for (int i = 0; i < 8 && AutoreleasePool::getInstance()->size() > 0; ++i) AutoreleasePool::getInstance()->clear();
    // gDirector is cleared only after the delete, so a destructor that calls getInstance during
    // the teardown does not create a second director.
    delete d;
    gDirector = nullptr;
    AutoreleasePool::getInstance()->clear();
}

Director::Director()
    : renderer_(std::make_unique<NullRenderer>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      clock_(steadySeconds)
{
    Renderer::setActive(renderer_.get());
    // mainLoop has no action call of its own; the scheduler gets it as a callback.
    scheduler_->setActionStep([this](float dt) { actionManager_->update(dt); });
}

Director::~Director()
{
    // Another renderer may have been made active since, and that one is left alone.
    if (Renderer::getActive() == renderer_.get()) Renderer::setActive(nullptr);
}

void Director::setOpenGLView(GLView* view) { view_ = view; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer)
{
    // Null selects the renderer that the constructor starts with, so renderer_ is not left empty.
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    renderer_ = std::move(renderer);
    Renderer::setActive(renderer_.get());
}

Size Director::getWinSize() const
{
    return (view_ ? view_ : GLView::sharedOpenGLView())->getDesignResolutionSize();
}

namespace {
// The real scene a request puts on the stack: a fade's incoming scene.
Scene* stackedScene(Scene* scene)
{
    auto* t = dynamic_cast<TransitionFade*>(scene);
    return t ? t->getInScene() : scene;
}

// Changes asked from inside scene callbacks are followed this many times in one frame; the rest
// waits for the next frame, so no ping-pong of changes hangs a frame.
constexpr int kChangesPerFrame = 8;
} // namespace

void Director::runWithScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "runWithScene of null");
    ENGINE_ASSERT(running_ == nullptr && stack_.empty(), "a scene is already running");
    pushScene(scene);
}

// Only the latest request is kept, so a second one before the switch replaces the first. Retaining
// comes before releasing because both may be the same scene.
void Director::ask(Scene* scene)
{
    scene->retain();
    safeRelease(next_);
    next_ = scene;
}

void Director::pushScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "pushScene of null");
    sendCleanupToScene_ = false;
    Scene* real = stackedScene(scene);
    real->retain();
    stack_.push_back(real);
    ask(scene);
}

void Director::replaceScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "replaceScene of null");
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    sendCleanupToScene_ = true;
    Scene* real = stackedScene(scene);
    // Retained before the top entry is released, since both can be the same scene. The scene on
    // stage survives its removal from the stack through the reference in running_.
    real->retain();
    stack_.back()->release();
    stack_.back() = real;
    ask(scene);
}

void Director::popScene()
{
    // The last scene is not popped; asking for that ends the director's run instead.
    if (stack_.size() <= 1) {
        end();
        return;
    }
    stack_.back()->release();
    stack_.pop_back();
    sendCleanupToScene_ = true;
    ask(stack_.back());
}

bool Director::isInTransition() const
{
    return dynamic_cast<TransitionFade*>(running_) != nullptr || dynamic_cast<TransitionFade*>(next_) != nullptr;
}

bool Director::isStacked(const Scene* scene) const
{
    return std::find(stack_.begin(), stack_.end(), scene) != stack_.end();
}

// A finished fade stays in running_ until setNextScene settles it, so mainLoop checks for this
// even when no scene was asked for.
bool Director::fadeEnded() const
{
    auto* t = dynamic_cast<TransitionFade*>(running_);
    return t && t->isFinished();
}

// Puts the fade's incoming scene in its place as the running scene; does nothing when no fade is
// running.
void Director::settleFade()
{
    auto* fade = dynamic_cast<TransitionFade*>(running_);
    if (!fade) return;
    // The incoming scene is on stage already, whether the fade ran to its end or is cut short.
    bool ranToEnd = fade->isFinished();
    Scene* out = fade->getOutScene();
    // Keeps the outgoing scene alive while the fade exits and cleans up, because it is still
    // needed for the check further down.
    RefPtr<Scene> holdOut(out);
    Scene* in = fade->handOver();
    in->retain();
    running_ = in;
    fade->onExit();
    fade->cleanup();
    if (ranToEnd) in->onEnterTransitionDidFinish();
    // A scene that was covered by a push is still on the stack and will return, so it is not
    // cleaned up; a replaced or popped one is.
    if (out && out != in && !isStacked(out)) out->cleanup();
    fade->release();
}

void Director::setNextScene()
{
    for (int round = 0; round < kChangesPerFrame && (next_ || fadeEnded()); ++round) {
        // The request is taken out of next_ before any callback runs, so one made by a callback is
        // seen as new and handled in the next round.
        RefPtr<Scene> target(next_);
        safeRelease(next_);
        settleFade();
        if (!target) continue;
        Scene* current = running_;  // a real scene now, or none
        auto* fade = dynamic_cast<TransitionFade*>(target.get());
        if (fade && fade->hasStarted()) target = fade->getInScene();  // a fade runs once
        fade = dynamic_cast<TransitionFade*>(target.get());
        Scene* arriving = stackedScene(target.get());
        // Asked for the scene on stage (a fade to itself, a change undone): it stays as it is.
        if (arriving == current) continue;
        touchDispatcher_->cancelAllTouches();
        if (fade) {
            // The second argument is true only when the current scene has left the stack, by
            // replace or pop, and false when it was covered by a push.
            fade->start(current, current && !isStacked(current));
            running_ = fade;
            fade->retain();
            fade->onEnter();
            // Gives up the reference running_ held, only after the fade has entered and the old
            // scene is no longer used here.
            if (current) current->release();
            continue;
        }
        if (current) {
            current->onExitTransitionDidStart();
            current->onExit();
            // Pushing B over A leaves A stacked, so A exits without cleanup and can enter again.
            // Replacing A with B takes A off the stack, so it is cleaned up here.
            if (!isStacked(current)) current->cleanup();
        }
        running_ = target.get();
        running_->retain();
        if (current) current->release();
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::pause()
{
    if (paused_) return;
    paused_ = true;
}

void Director::resume()
{
    if (!paused_) return;
    paused_ = false;
    // Makes the next frame run with a time step of 0, so the time spent paused is not played back.
    resumed_ = true;
}

void Director::mainLoop(float dt)
{
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    scheduler_->runMainThreadTasks();
    if (resumed_) {
        dt = 0;
        resumed_ = false;
    }
    // Only the scheduler's update stands still during a pause. Main-thread tasks, scene changes
    // and drawing go on, so a scene asked for while paused still appears.
    if (!paused_) scheduler_->update(dt);
    if (next_ || fadeEnded()) setNextScene();
    drawScene();
    ++frames_;
    // Comes last, so objects autoreleased during the frame, such as the actions and targets
    // dropped by ActionManager, live until drawing is over.
    AutoreleasePool::getInstance()->clear();
}

void Director::stepFrame()
{
    mainLoop(float(interval_));
}

void Director::tick()
{
    double now = clock_();
    // A negative lastTick_ means there was no tick yet, and the first frame then counts as one
    // interval.
    double dt = lastTick_ < 0 ? interval_ : now - lastTick_;
    lastTick_ = now;
    // A long stall (debugger, suspended window) must not fast-forward the game.
    if (dt > 0.25) dt = interval_;
    if (dt < 0) dt = 0;
    mainLoop(float(dt));
}

void Director::drawScene()
{
    if (!renderer_) return;
    Size design = getWinSize();
    const GLView* view = view_ ? view_ : GLView::sharedOpenGLView();
    Rect viewport = view->getViewportRect();
    Size frame = view->getFrameSize();
    renderer_->setViewport(design, viewport, frame);
    renderer_->beginFrame();
    if (running_) {
        // Drawing may run scene code that drops the running scene, so it is held until the visit
        // returns.
        RefPtr<Scene> hold(running_);
        running_->visit(*renderer_, AffineTransform::identity());
    }
    renderer_->endFrame();
}

void Director::setGLDefaultValues()
{
    if (renderer_) renderer_->invalidateDeviceObjects();
}

} // namespace engine
