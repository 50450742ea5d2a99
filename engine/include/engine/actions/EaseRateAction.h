#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// An easing shaped by a rate (a power).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    void setRate(float r) { rate_ = r; }

protected:
    bool initWithAction(ActionInterval* action, float rate);
    float rate_ = 1;
};

} // namespace engine
