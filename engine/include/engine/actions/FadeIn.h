#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades the node in, always from 0 to 255 whatever its opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

} // namespace engine
