/*
 * Rectangle union and 2D affine transforms. A transform holds a 2x2 matrix in a, b, c, d and an
 * offset in tx, ty; a point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

const Rect Rect::ZERO{};

// The smallest rectangle around both, gap included: (0, 0, 2, 2) and (5, 1, 1, 1) give (0, 0, 6,
// 2).
Rect Rect::unionWithRect(const Rect& r) const
{
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::rotation(float degrees)
{
    // Screen-clockwise rotation in a y-up frame.
    float r = -degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

// The result applies f first and then this transform. Scaling by 2 after a move by 3 gives an
// offset of 6, so the order matters.
AffineTransform AffineTransform::concat(const AffineTransform& f) const
{
    return {a * f.a + c * f.b,       b * f.a + d * f.b,       a * f.c + c * f.d,
            b * f.c + d * f.d,       a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

AffineTransform AffineTransform::inverse() const
{
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; callers get the identity and no error.
    if (det == 0) return identity();
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

// Gives the upright box around the moved corners. All four are needed, since a rotation can make
// any of them the outermost; a unit square turned by 45 degrees gets a box about 1.41 wide.
Rect AffineTransform::applyRect(const Rect& r) const
{
    Point p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                  apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace engine
