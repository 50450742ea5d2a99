#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

/// A nine-slice sprite: the corners keep their size, the edges stretch along one axis and the centre
/// along both when the content size changes. Cap insets are the centre rectangle in image pixels
/// (origin top left of the image); an empty one takes the middle third.
class Scale9Sprite : public Node {
public:
    /// A missing image logs once and shows a placeholder.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    ~Scale9Sprite() override;

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    /// The drawn size; the same as setContentSize.
    void setPreferredSize(const Size& s) { setContentSize(s); }
    const Size& getPreferredSize() const { return getContentSize(); }
    /// The image's own size.
    const Size& getOriginalSize() const { return rect_.size; }
    Texture2D* getTexture() const { return texture_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;
    /// The nine quads (fewer when a slice is empty) for a world transform and colour.
    size_t makeQuads(const AffineTransform& world, const Color4B& color, Quad out[9]) const;

private:
    Scale9Sprite() = default;
    bool initWith(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;                     // upright size in the texture, origin top left
    bool rotated_ = false;
    Rect capInsets_;
};

} // namespace engine
