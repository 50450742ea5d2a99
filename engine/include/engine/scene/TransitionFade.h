#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Fades the outgoing scene to a colour, then the incoming one in from it. The incoming scene
/// enters when the transition starts; the outgoing one exits when it ends.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    TransitionFade() = default;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B color_;
    bool finished_ = false;
    bool sendCleanupToOut_ = false;
};

} // namespace engine
