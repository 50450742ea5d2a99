#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Ends slowly along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
