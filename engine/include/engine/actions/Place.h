#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    Place* clone() const override;
    void update(float t) override;

protected:
    Point position_;
};

} // namespace engine
