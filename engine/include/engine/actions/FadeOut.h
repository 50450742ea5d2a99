#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades the node out, always from 255 to 0 whatever its opacity was.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

} // namespace engine
