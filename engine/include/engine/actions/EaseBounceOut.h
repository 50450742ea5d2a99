/*
 * Plugs its curve into ActionEase through ease(); reverse() promises just an ActionInterval, not
 * this same type.
 */
#pragma once

#include "engine/actions/EaseBounce.h"

namespace engine {

/// Bounces as it arrives.
class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
