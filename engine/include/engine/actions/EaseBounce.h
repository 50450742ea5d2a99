#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// An easing that bounces like a dropped ball.
class EaseBounce : public ActionEase {
protected:
    /// The bounce curve arriving at 1.
    static float bounceTime(float t);
};

} // namespace engine
