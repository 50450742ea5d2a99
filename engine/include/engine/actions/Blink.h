#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Blinks the node a number of times; at the end, or when stopped, the node gets back the
/// visibility it had when the action started.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
