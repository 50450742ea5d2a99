#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Lines, polygons, circles and dots kept as coloured triangles in node space and drawn every
/// frame until clear(). Lines of any width are quads, with round joints along a path.
class DrawNode : public Node {
public:
    ENGINE_CREATE_FUNC(DrawNode)

    /// A segment `width` wide (at least one pixel's worth is drawn for widths below 1).
    void drawLine(const Point& from, const Point& to, float width, const Color4B& color);
    /// Segments through the points, joined round; closed adds the segment back to the first point.
    void drawPolyline(const std::vector<Point>& points, float width, const Color4B& color, bool closed = false);
    /// A filled polygon (convex, or star-shaped about its first point) with an optional border.
    void drawPolygon(const std::vector<Point>& points, const Color4B& fill, float borderWidth = 0,
                     const Color4B& border = Color4B());
    /// A circle outline `width` wide, or filled when width is 0 or less.
    void drawCircle(const Point& center, float radius, float width, const Color4B& color, unsigned segments = 32);
    void drawDot(const Point& center, float radius, const Color4B& color);
    void clear();

    size_t getVertexCount() const { return vertices_.size(); }
    size_t getTriangleCount() const { return indices_.size() / 3; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    uint32_t addVertex(const Point& p, const Color4B& c);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);

    std::vector<Vertex> vertices_;  // node space
    std::vector<uint32_t> indices_;
    std::vector<Vertex> scratch_;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
