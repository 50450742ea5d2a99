/*
 * Shows the node at its update, whatever t is; the reverse is a plain Hide, which does not restore
 * an earlier visibility.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    auto* a = new Show();
    a->autorelease();
    return a;
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float t)
{
    if (target_) target_->setVisible(true);
}

} // namespace engine
