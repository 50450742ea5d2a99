#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// An easing that springs past its ends; the period sets how fast it wobbles.
class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    float getPeriod() const { return period_; }
    void setPeriod(float p) { period_ = p; }

protected:
    bool initWithAction(ActionInterval* action, float period);
    float period_ = kDefaultPeriod;
};

} // namespace engine
