#include "engine/actions/EaseElastic.h"

namespace engine {

bool EaseElastic::initWithAction(ActionInterval* action, float period)
{
    // A zero period would divide by zero in the curve.
    period_ = period > 0 ? period : kDefaultPeriod;
    return ActionEase::initWithAction(action);
}

} // namespace engine
