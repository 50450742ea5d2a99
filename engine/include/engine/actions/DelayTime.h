#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Waits; the gap between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
    void update(float t) override {}
};

} // namespace engine
