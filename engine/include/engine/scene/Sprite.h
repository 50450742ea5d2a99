#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

/// A textured quad: an image file, a rectangle of a texture or a sprite frame; flips, tint, opacity.
/// A missing image gives a magenta placeholder and one log line.
class Sprite : public Node {
public:
    Sprite() = default;
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of the sprite-frame cache; a missing name gives the placeholder.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    /// The rectangle of the texture shown, in pixels (origin top left).
    void setTextureRect(const Rect& rect, bool rotated = false, const Size& untrimmedSize = Size());
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    SpriteFrame* displayFrame() const;

    void setFlipX(bool f);
    void setFlipY(bool f);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }

    void setContentSize(const Size& s) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;
    /// The quad this sprite would draw with the given world transform and colour.
    Quad makeQuad(const AffineTransform& world, const Color4B& color) const;

protected:
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    bool rectRotated_ = false;
    Point frameOffset_;           // trim offset: where the drawn rect sits in the content
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;

private:
    // Corners in node space and texture coordinates, rebuilt when the rect, flips or size change.
    void updateLocalQuad() const;
    mutable bool quadDirty_ = true;
    mutable float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    mutable float u_[4] = {}, v_[4] = {};
};

} // namespace engine
