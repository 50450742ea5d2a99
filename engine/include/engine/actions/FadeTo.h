#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

/// Changes the node's opacity from its current value to a given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    /// Sets the opacity for progress t between the two values, rounded and kept in 0..255.
    void applyOpacity(float from, float to, float t);
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

} // namespace engine
