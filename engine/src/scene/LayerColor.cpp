/*
 * Draws a rectangle of one colour, as large as the node's content size. The factories and init
 * lead to initWithColor, which splits the colour into color_ and opacity_; draw joins them again
 * each frame, so later changes to either need no further update.
 */
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create()
{
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color)
{
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    // The layer has not been handed to the autorelease pool at this point, so it is deleted
    // directly.
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

// The rectangle has no size of its own: draw reads contentSize_, so a resize shows in the next
// frame.
void LayerColor::changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

void LayerColor::draw(Renderer& renderer, const AffineTransform& world)
{
    if (opacity_ == 0) return;
    Color4B c(color_, opacity_);
    float w = contentSize_.width, h = contentSize_.height;
    auto v = [&](float x, float y) {
        Point p = world.apply(Point(x, y));
        return Vertex{p.x, p.y, c, 0, 0};
    };
    // Corner order is bottom-left, bottom-right, top-left, top-right. With no texture bound, the
    // texture coordinates can stay 0.
    Quad q{v(0, 0), v(w, 0), v(0, h), v(w, h)};
    renderer.addQuad(nullptr, q, blend_);
}

} // namespace engine
