/*
 * Hides the node at its update, whatever t is; the reverse is a plain Show, which does not restore
 * an earlier visibility.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    auto* a = new Hide();
    a->autorelease();
    return a;
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float t)
{
    if (target_) target_->setVisible(false);
}

} // namespace engine
