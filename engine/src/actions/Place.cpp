/*
 * Puts the node at a fixed position in its update, whatever t is, with no movement in between.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Point& position)
{
    auto* a = new Place();
    a->position_ = position;
    a->autorelease();
    return a;
}

Place* Place::clone() const { return create(position_); }

void Place::update(float t)
{
    if (target_) target_->setPosition(position_);
}

} // namespace engine
