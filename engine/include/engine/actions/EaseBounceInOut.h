#pragma once

#include "engine/actions/EaseBounce.h"

namespace engine {

/// Bounces as it leaves and as it arrives.
class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    EaseBounceInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
