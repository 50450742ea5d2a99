/*
 * Collects coloured triangles in the node's own space and, at each draw(), transforms and tints a
 * copy and hands it to the renderer. Shapes add up until clear(), so a still picture is built only
 * once. Polylines are made of lines and dots, dots are filled circles, and filled circles are
 * polygons.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Radius 30 gives 22 segments (22.5 cut down); radius 10 and below stay at 8, radius 64 and above
// at 48.
unsigned segmentsFor(float radius)
{
    // Enough that a 30-pixel path joint looks round, few for thin ones.
    return unsigned(std::clamp(radius * 0.75f, 8.0f, 48.0f));
}
} // namespace

uint32_t DrawNode::addVertex(const Point& p, const Color4B& c)
{
    vertices_.push_back(Vertex{p.x, p.y, c, 0, 0});
    return uint32_t(vertices_.size() - 1);
}

void DrawNode::addTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void DrawNode::drawLine(const Point& from, const Point& to, float width, const Color4B& color)
{
    if (!finite(from) || !finite(to) || !std::isfinite(width)) return;
    Point d = to - from;
    float len = d.length();
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0) return;
    float half = std::max(width, 1.0f) / 2;
    // Perpendicular to the line and half its width long. From (0,0) to (10,0) at width 4 it is
    // (0,2), so the corners lie at y 2 and -2.
    Point n(-d.y / len * half, d.x / len * half);
    uint32_t a = addVertex(from + n, color), b = addVertex(from - n, color);
    uint32_t c = addVertex(to + n, color), e = addVertex(to - n, color);
    addTriangle(a, b, c);
    addTriangle(c, b, e);
}

void DrawNode::drawPolyline(const std::vector<Point>& points, float width, const Color4B& color, bool closed)
{
    if (points.size() < 2) return;
    for (size_t i = 0; i + 1 < points.size(); ++i) drawLine(points[i], points[i + 1], width, color);
    // With two points the closing line would only repeat the first one.
    if (closed && points.size() > 2) drawLine(points.back(), points.front(), width, color);
    if (width > 2) {
        // Round joints so wide paths have no notches at their corners.
        size_t first = closed ? 0 : 1, last = closed ? points.size() : points.size() - 1;
        // An open path gets no dots at its two ends, which stay flat; a closed one gets a dot at
        // each point.
        for (size_t i = first; i < last; ++i) drawDot(points[i], width / 2, color);
    }
}

void DrawNode::drawPolygon(const std::vector<Point>& points, const Color4B& fill, float borderWidth,
                           const Color4B& border)
{
    if (points.size() < 3) return;
    // Checked before anything is added, so a bad point can't leave half a polygon behind.
    for (const Point& p : points)
        if (!finite(p)) return;
    if (fill.a > 0) {
        uint32_t base = addVertex(points[0], fill);
        for (size_t i = 1; i < points.size(); ++i) addVertex(points[i], fill);
        // A fan from the first point: five points give 0-1-2, 0-2-3 and 0-3-4. The outline should
        // be convex, or the fan spills over its edge.
        for (uint32_t i = 1; i + 1 < points.size(); ++i) addTriangle(base, base + i, base + i + 1);
    }
    if (borderWidth > 0) drawPolyline(points, borderWidth, border, true);
}

void DrawNode::drawCircle(const Point& center, float radius, float width, const Color4B& color, unsigned segments)
{
    if (!finite(center) || !std::isfinite(radius) || radius <= 0) return;
    segments = std::clamp(segments, 3u, 360u);
    std::vector<Point> ring;
    ring.reserve(segments);
    for (unsigned i = 0; i < segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        ring.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    // No width means a filled disc.
    if (width <= 0) {
        drawPolygon(ring, color);
        return;
    }
    // A band between two rings, so the outline is `width` wide whatever the radius.
    float half = width / 2, inner = std::max(0.0f, radius - half), outer = radius + half;
    uint32_t base = uint32_t(vertices_.size());
    for (unsigned i = 0; i < segments; ++i) {
        // Radius 10 and width 4 give a band from 8 to 12. A width of twice the radius or more
        // brings the inner ring to 0, which closes the hole.
        Point dir = (ring[i] - center) * (1.0f / radius);
        addVertex(center + dir * outer, color);
        addVertex(center + dir * inner, color);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        // Outer vertices are even and inner ones odd; the modulo joins the last segment to the
        // first.
        uint32_t j = (i + 1) % segments;
        addTriangle(base + 2 * i, base + 2 * i + 1, base + 2 * j);
        addTriangle(base + 2 * j, base + 2 * i + 1, base + 2 * j + 1);
    }
}

void DrawNode::drawDot(const Point& center, float radius, const Color4B& color)
{
    drawCircle(center, radius, 0, color, segmentsFor(radius));
}

void DrawNode::clear()
{
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world)
{
    if (indices_.empty() || opacity_ == 0) return;
    // The stored vertices stay untouched, or transform and tint would pile up from frame to frame.
    scratch_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        Vertex& o = scratch_[i];
        o = v;
        o.x = world.a * v.x + world.c * v.y + world.tx;
        o.y = world.b * v.x + world.d * v.y + world.ty;
        // The node's colour and opacity tint what it draws.
        o.color.r = uint8_t(v.color.r * color_.r / 255);
        o.color.g = uint8_t(v.color.g * color_.g / 255);
        o.color.b = uint8_t(v.color.b * color_.b / 255);
        // Full opacity leaves alpha as it is; an opacity of 128 turns 200 into 100.
        o.color.a = uint8_t(v.color.a * opacity_ / 255);
    }
    renderer.addTriangles(nullptr, scratch_.data(), scratch_.size(), indices_.data(), indices_.size(), blend_);
}

} // namespace engine
