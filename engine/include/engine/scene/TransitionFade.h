#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class Director;

/// Fades the scene on stage when it starts to a colour, then the incoming one in from it. The
/// incoming scene enters when the transition starts; the outgoing one exits when it ends, or when
/// another scene change cuts the fade short (the incoming scene then counts as on stage).
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    Scene* getInScene() const { return inScene_; }
    /// The scene on stage when the fade started; null before it starts.
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }
    bool hasStarted() const { return started_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    friend class Director;
    TransitionFade() = default;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    /// The director names the scene being faded out just before the transition enters.
    void start(Scene* out, bool cleanupOut);
    /// Exits the outgoing scene and hands the incoming one, on stage, back to the director.
    Scene* handOver();

    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B color_;
    bool started_ = false;
    bool finished_ = false;
    bool outOnStage_ = false;
    bool inOnStage_ = false;
    bool cleanupOut_ = false;
};

} // namespace engine
