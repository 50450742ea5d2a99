/*
 * Supplies only the curve and the copies; starting, stopping and updating the inner action come
 * from ActionEase.
 */
#pragma once

#include "engine/actions/EaseBounce.h"

namespace engine {

/// Bounces before it leaves.
class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
