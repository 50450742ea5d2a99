/*
 * Fades from an outgoing scene to an incoming one through a solid colour. start has to supply the
 * outgoing scene before onEnter brings the incoming one on stage; update then counts time until
 * finished_ is set, while visit draws one scene under a colour quad. Two stage flags record which
 * scenes this fade still has to take down, and handOver clears them when it gives the incoming
 * scene away.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* t = new TransitionFade();
    if (t->initWithDuration(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    // A fade is refused as the incoming scene, so fades do not nest.
    if (!scene || dynamic_cast<TransitionFade*>(scene)) return false;
    Scene::init();
    duration_ = std::max(0.0f, duration);
    color_ = color;
    inScene_ = scene;
    inScene_->retain();
    return true;
}

TransitionFade::~TransitionFade()
{
    safeRelease(inScene_);
    safeRelease(outScene_);
}

void TransitionFade::start(Scene* out, bool cleanupOut)
{
    started_ = true;
    // Retaining comes before the release because the same scene may be passed twice, and the old
    // reference could be its last.
    if (out) out->retain();
    safeRelease(outScene_);
    outScene_ = out;
    cleanupOut_ = cleanupOut;
}

void TransitionFade::onEnter()
{
    Scene::onEnter();
    if (outScene_) {
        outOnStage_ = true;
        outScene_->onExitTransitionDidStart();
    }
    inOnStage_ = true;
    inScene_->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    // The small tolerance absorbs rounding in the summed frame times. A duration of zero finishes
    // on the first update.
    if (elapsed_ + 1e-6f < duration_) return;
    finished_ = true;
    unscheduleUpdate();
}

Scene* TransitionFade::handOver()
{
    if (outOnStage_) {
        outOnStage_ = false;
        outScene_->onExit();
    }
    // With the flag cleared, the later onExit and cleanup of this fade leave the incoming scene
    // running.
    inOnStage_ = false;
    return inScene_;
}

void TransitionFade::onExit()
{
    Scene::onExit();
    // Still holding scenes on stage only when the engine shuts down mid-fade.
    if (outOnStage_) outScene_->onExit();
    if (inOnStage_) inScene_->onExit();
}

void TransitionFade::cleanup()
{
    Scene::cleanup();
    // onExit leaves the flags set because they are still needed here.
    if (outOnStage_ && cleanupOut_) outScene_->cleanup();
    if (inOnStage_) inScene_->cleanup();
    outOnStage_ = inOnStage_ = false;
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    float p = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    Scene* shown = p < 0.5f ? outScene_ : inScene_;
    if (shown) shown->visit(renderer, parentTransform);
    // Opacity climbs to full at the midpoint, where the scenes swap unseen, then falls again: p
    // 0.25 and p 0.75 both give 0.5, an alpha byte of 127.
    float a = p < 0.5f ? p * 2 : (1 - p) * 2;
    Color4B c(color_, uint8_t(std::clamp(a, 0.0f, 1.0f) * 255));
    Size s = Director::getInstance()->getWinSize();
    Quad q{{0, 0, c, 0, 0}, {s.width, 0, c, 0, 0}, {0, s.height, c, 0, 0}, {s.width, s.height, c, 0, 0}};
    renderer.addQuad(nullptr, q);
}

} // namespace engine
