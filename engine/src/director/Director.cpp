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
    scheduler_->setActionStep([this](float dt) { actionManager_->update(dt); });
}

Director::~Director()
{
    if (Renderer::getActive() == renderer_.get()) Renderer::setActive(nullptr);
}

void Director::setOpenGLView(GLView* view) { view_ = view; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer)
{
    if (!renderer) renderer = std::make_unique<NullRenderer>();
    renderer_ = std::move(renderer);
    Renderer::setActive(renderer_.get());
}

Size Director::getWinSize() const
{
    return (view_ ? view_ : GLView::sharedOpenGLView())->getDesignResolutionSize();
}

void Director::runWithScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "runWithScene of null");
    ENGINE_ASSERT(running_ == nullptr, "a scene is already running");
    pushScene(scene);
}

void Director::pushScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "pushScene of null");
    sendCleanupToScene_ = false;
    scene->retain();
    stack_.push_back(scene);
    scene->retain();
    safeRelease(next_);
    next_ = scene;
}

void Director::replaceScene(Scene* scene)
{
    ENGINE_ASSERT(scene != nullptr, "replaceScene of null");
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    sendCleanupToScene_ = true;
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    scene->retain();
    safeRelease(next_);
    next_ = scene;
}

void Director::popScene()
{
    if (stack_.size() <= 1) {
        end();
        return;
    }
    stack_.back()->release();
    stack_.pop_back();
    sendCleanupToScene_ = true;
    Scene* s = stack_.back();
    s->retain();
    safeRelease(next_);
    next_ = s;
}

bool Director::isInTransition() const
{
    return dynamic_cast<TransitionFade*>(running_) != nullptr || dynamic_cast<TransitionFade*>(next_) != nullptr;
}

void Director::setNextScene()
{
    auto* endingTransition = dynamic_cast<TransitionFade*>(running_);
    // Only the incoming scene of a transition that ran to its end is on stage already; a
    // transition cut short by another change took its scenes off with it.
    bool nextOnStage = endingTransition && endingTransition->isFinished() && endingTransition->getInScene() == next_;
    bool nextIsTransition = dynamic_cast<TransitionFade*>(next_) != nullptr;
    // A transition keeps the outgoing scene on stage until it ends.
    if (running_ && !nextIsTransition) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (sendCleanupToScene_) running_->cleanup();
    }
    safeRelease(running_);
    running_ = next_;
    next_ = nullptr;
    if (running_ && !nextOnStage) {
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
    if (!paused_) scheduler_->update(dt);
    if (next_) setNextScene();
    drawScene();
    ++frames_;
    AutoreleasePool::getInstance()->clear();
}

void Director::stepFrame()
{
    mainLoop(float(interval_));
}

void Director::tick()
{
    double now = clock_();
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
