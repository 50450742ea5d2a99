#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Ends slowly: progress to the power of one over the rate.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
