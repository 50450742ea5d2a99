#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Starts and ends slowly along half a sine.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
