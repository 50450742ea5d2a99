#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

/// Starts slowly: progress to the power of the rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
