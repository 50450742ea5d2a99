#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Starts and ends very slowly, exponentially.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    EaseExponentialInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
