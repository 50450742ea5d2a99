/*
 * Shows a rectangle of a texture as one quad, with support for trimmed, rotated and flipped
 * frames. The factories lead to initWithTexture or initWithSpriteFrame, which set the texture and
 * the rectangle through the same setters used later to change the picture. Those setters just mark
 * the local quad as dirty; makeQuad rebuilds it when next needed, then applies the world transform
 * and colour. A missing image or frame is replaced by a placeholder, so the sprite still exists
 * and can be seen.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Macros.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

#include <utility>

namespace engine {

namespace {

Texture2D* placeholder(const std::string& what)
{
    return Texture2D::createPlaceholder(what);
}
} // namespace

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file)
{
    return createAutoreleased<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return createAutoreleased<Sprite>([&](Sprite* s) {
        Texture2D* t = TextureCache::getInstance()->addImage(file);
        // The caller's rectangle was meant for the missing image, so the placeholder gets its own
        // small one.
        if (!t) return s->initWithTexture(placeholder(file), Rect(0, 0, 4, 4));
        return s->initWithTexture(t, rect);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createAutoreleased<Sprite>([&](Sprite* s) {
        if (!texture) return false;
        return s->initWithTexture(texture, Rect(Point(), texture->getContentSize()));
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createAutoreleased<Sprite>([&](Sprite* s) { return texture && s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createAutoreleased<Sprite>([&](Sprite* s) { return frame && s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (frame) return createWithSpriteFrame(frame);
    ENGINE_LOG("sprite frame \"%s\" is not in the frame cache; showing a placeholder", name.c_str());
    FileUtils::getInstance()->recordMiss(name);
    return createAutoreleased<Sprite>([&](Sprite* s) { return s->initWithTexture(placeholder(name), Rect(0, 0, 4, 4)); });
}

Sprite::~Sprite()
{
    safeRelease(texture_);
}

bool Sprite::init()
{
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) t = placeholder(file);
    return initWithTexture(t, Rect(Point(), t->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    init();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    init();
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == texture_) return;
    // Texture coordinates are fractions of the texture's size, so a new texture makes them stale
    // even if the rectangle stays the same.
    quadDirty_ = true;
    if (texture) texture->retain();
    safeRelease(texture_);
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rectRotated_ = rotated;
    // The content size is that of the picture before trimming, so swapping frames with different
    // trims does not shift the anchor. If neither side of the untrimmed size is positive, the
    // rectangle's own size is used.
    Size content = (untrimmedSize.width > 0 || untrimmedSize.height > 0) ? untrimmedSize : rect.size;
    // A plain rectangle has no trim offset, so one left by an earlier frame must not carry over.
    frameOffset_ = Point();
    quadDirty_ = true;
    setContentSize(content);
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Has to follow setTextureRect, which resets the offset to zero.
    frameOffset_ = frame->getOffset();
    quadDirty_ = true;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares texture and rectangle alone; rotation, offset and untrimmed size are not looked at.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

SpriteFrame* Sprite::displayFrame() const
{
    // Builds a frame from the sprite's present state, with the current content size as the
    // untrimmed size.
    return SpriteFrame::create(texture_, rect_, rectRotated_, frameOffset_, contentSize_);
}

void Sprite::setFlipX(bool f)
{
    flipX_ = f;
    quadDirty_ = true;
}

void Sprite::setFlipY(bool f)
{
    flipY_ = f;
    quadDirty_ = true;
}

void Sprite::setContentSize(const Size& s)
{
    // The image is centred in the content size, so a resize moves the quad's corners and the
    // cached quad is out of date.
    Node::setContentSize(s);
    quadDirty_ = true;
}

// Fills the cached corners and texture coordinates in node space. They do not depend on the world
// transform or colour, so moving or fading the sprite needs no rebuild.
void Sprite::updateLocalQuad() const
{
    float w = rect_.size.width, h = rect_.size.height;
    float ox = flipX_ ? -frameOffset_.x : frameOffset_.x;
    float oy = flipY_ ? -frameOffset_.y : frameOffset_.y;
    // Centres the trimmed image in the content, then shifts it by the frame's offset. Content 100
    // wide, image 60 and offset 5 give 20 + 5 = 25 to 85; flipped in x the offset is mirrored,
    // giving 15 to 75.
    x0_ = (contentSize_.width - w) / 2 + ox;
    y0_ = (contentSize_.height - h) / 2 + oy;
    x1_ = x0_ + w;
    y1_ = y0_ + h;

    float tw = texture_ ? float(texture_->getPixelsWide()) : 1, th = texture_ ? float(texture_->getPixelsHigh()) : 1;
    // rect_ holds the size as shown, so a rotated frame takes up h by w in the texture: one shown
    // at 40x20 covers 20 across and 40 down.
    float sw = rectRotated_ ? h : w, sh = rectRotated_ ? w : h;
    float left = rect_.origin.x / tw, right = (rect_.origin.x + sw) / tw;
    float top = rect_.origin.y / th, bottom = (rect_.origin.y + sh) / th;

    // Texture corners for bottom-left, bottom-right, top-left, top-right of the shown image.
    float* u = u_;
    float* v = v_;
    if (rectRotated_) {
        // The frame is stored turned a quarter clockwise, so the shown bottom-left corner lies at
        // the region's top-left and the shown top-left at its top-right.
        u[0] = left, v[0] = top, u[1] = left, v[1] = bottom, u[2] = right, v[2] = top, u[3] = right, v[3] = bottom;
    } else {
        u[0] = left, v[0] = bottom, u[1] = right, v[1] = bottom, u[2] = left, v[2] = top, u[3] = right, v[3] = top;
    }
    // Flips swap texture coordinates between shown corners and leave positions alone. Done after
    // the rotation choice, they act on the picture as seen, for rotated frames too.
    if (flipX_) {
        std::swap(u[0], u[1]), std::swap(v[0], v[1]);
        std::swap(u[2], u[3]), std::swap(v[2], v[3]);
    }
    if (flipY_) {
        std::swap(u[0], u[2]), std::swap(v[0], v[2]);
        std::swap(u[1], u[3]), std::swap(v[1], v[3]);
    }
    quadDirty_ = false;
}

Quad Sprite::makeQuad(const AffineTransform& world, const Color4B& color) const
{
    if (quadDirty_) updateLocalQuad();
    auto vert = [&](float x, float y, int i) {
        return Vertex{world.a * x + world.c * y + world.tx, world.b * x + world.d * y + world.ty, color, u_[i], v_[i]};
    };
    // Corner order must match the index order used in u_ and v_: bottom-left, bottom-right,
    // top-left, top-right.
    return Quad{vert(x0_, y0_, 0), vert(x1_, y0_, 1), vert(x0_, y1_, 2), vert(x1_, y1_, 3)};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world)
{
    if (!texture_ || opacity_ == 0) return;
    renderer.addQuad(texture_, makeQuad(world, Color4B(color_, opacity_)), blend_);
}

} // namespace engine
