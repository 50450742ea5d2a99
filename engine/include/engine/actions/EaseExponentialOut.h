/*
 * Gives ActionEase its ease() curve; reverse() is typed as the general ActionInterval, so callers
 * cannot rely on this class.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Ends very slowly, exponentially.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
