#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Starts slowly along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
