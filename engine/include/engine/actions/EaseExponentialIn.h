/*
 * Supplies its own ease() curve over a wrapped interval action, while clone() keeps the concrete
 * type for callers holding it.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Starts very slowly, exponentially.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
