/*
 * Keeps one finger's id and its starting, previous and current positions; moveTo shifts current
 * into previous.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location)
{
    auto* t = new Touch();
    t->id_ = id;
    t->location_ = t->previous_ = t->start_ = location;
    t->autorelease();
    return t;
}

void Touch::moveTo(const Point& p)
{
    previous_ = location_;
    location_ = p;
}

} // namespace engine
