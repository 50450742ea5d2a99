#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// Backs up a little before it goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
