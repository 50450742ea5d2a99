#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour; the window's size unless given another.
class LayerColor : public Layer {
public:
    LayerColor() = default;
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    bool init() override;

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    void setBlendMode(BlendMode b) { blend_ = b; }
    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
