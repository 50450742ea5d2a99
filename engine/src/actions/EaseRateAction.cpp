/*
 * Stores the rate for the curve, then hands the action to ActionEase.
 */
#include "engine/actions/EaseRateAction.h"

namespace engine {

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

} // namespace engine
