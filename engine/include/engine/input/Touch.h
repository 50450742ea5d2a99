#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger: its id and where it is, was and started, in design coordinates (origin lower left).
class Touch : public Ref {
public:
    static Touch* create(int id, const Point& location);
    int getID() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    /// Moves the finger; the old location becomes the previous one.
    void moveTo(const Point& p);

private:
    Touch() = default;
    int id_ = 0;
    Point location_, previous_, start_;
};

} // namespace engine
