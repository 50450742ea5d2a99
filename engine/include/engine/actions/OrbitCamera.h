#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Turns a node as if a camera orbited it, in 2D: a turn by angle Z about the node's vertical axis
/// shows as an x-scale of cos(Z) about the anchor (negative from 90° to 270°: the back shows mirrored),
/// a tilt by angle X as a y-scale of cos(X), and the radius as a zoom of start radius / current radius.
/// It is the node's additional transform, so a scale or rotation action can run at the same time.
/// Angles in degrees.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    /// The transform the orbit gives at the radius and angles (about the anchor).
    static AffineTransform orbitTransform(float startRadius, float radius, float angleZ, float angleX);

private:
    OrbitCamera() = default;
    float radius_ = 1, deltaRadius_ = 0;
    float angleZ_ = 0, deltaAngleZ_ = 0;
    float angleX_ = 0, deltaAngleX_ = 0;
};

} // namespace engine
