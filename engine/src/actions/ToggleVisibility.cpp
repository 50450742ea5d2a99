/*
 * Flips a node between shown and hidden.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create()
{
    auto* a = new ToggleVisibility();
    a->autorelease();
    return a;
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// A second flip undoes the first, so the reverse is another toggle.
ActionInstant* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

void ToggleVisibility::update(float t)
{
    // The flip depends on the current state, so two calls cancel out; t plays no part.
    if (target_) target_->setVisible(!target_->isVisible());
}

} // namespace engine
