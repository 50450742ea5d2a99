#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Starts and ends slowly, by the rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
