#include "engine/actions/OrbitCamera.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// cos() of a whole number of turns is not exactly 1 in floats; a flip that ends facing
// the viewer must leave the node exactly as it was.
float cosDegrees(float degrees)
{
    double turns = double(degrees) / 360.0;
    double frac = turns - std::floor(turns);
    if (frac == 0.0) return 1.0f;
    if (frac == 0.5) return -1.0f;
    if (frac == 0.25 || frac == 0.75) return 0.0f;
    return float(std::cos(frac * 2.0 * std::numbers::pi));
}
} // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    auto* a = new OrbitCamera();
    a->initWithDuration(duration);
    a->radius_ = radius;
    a->deltaRadius_ = deltaRadius;
    a->angleZ_ = angleZ;
    a->deltaAngleZ_ = deltaAngleZ;
    a->angleX_ = angleX;
    a->deltaAngleX_ = deltaAngleX;
    a->autorelease();
    return a;
}

OrbitCamera* OrbitCamera::clone() const
{
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

OrbitCamera* OrbitCamera::reverse() const
{
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

void OrbitCamera::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The starting view shows at once, so a flip's second half does not flash the old face.
    update(0);
}

AffineTransform OrbitCamera::orbitTransform(float startRadius, float radius, float angleZ, float angleX)
{
    float zoom = (startRadius > 0 && radius > 0) ? startRadius / radius : 1.0f;
    return AffineTransform::scale(cosDegrees(angleZ) * zoom, cosDegrees(angleX) * zoom);
}

void OrbitCamera::update(float t)
{
    if (!target_) return;
    const float r = t >= 1 ? radius_ + deltaRadius_ : radius_ + deltaRadius_ * t;
    const float z = t >= 1 ? angleZ_ + deltaAngleZ_ : angleZ_ + deltaAngleZ_ * t;
    const float x = t >= 1 ? angleX_ + deltaAngleX_ : angleX_ + deltaAngleX_ * t;
    AffineTransform m = orbitTransform(radius_, r, z, x);
    if (m == AffineTransform::identity())
        target_->clearAdditionalTransform();
    else
        target_->setAdditionalTransform(m);
}

} // namespace engine
