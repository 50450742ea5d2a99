#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstddef>

namespace engine {

class Animation;
class SpriteFrame;

/// Shows an animation's frames on a sprite, its loop count times over frames × delay × loops seconds.
/// With restore-original-frame the sprite gets back the frame it had before, when the action ends or is stopped.
class Animate : public ActionInterval {
public:
    /// Null (and one log line) for a null or empty animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    Animation* animation_ = nullptr;       // retained
    SpriteFrame* originalFrame_ = nullptr;  // retained while running
    size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
};

} // namespace engine
