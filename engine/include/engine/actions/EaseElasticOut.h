#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

/// Springs past the end and settles with shrinking wobbles.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    EaseElasticOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
