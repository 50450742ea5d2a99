/*
 * Draws an image as a grid of up to nine quads, so that the corners keep their size while the
 * edges and the centre stretch to the content size. The factories find a texture and a source
 * rectangle, falling back to a placeholder when the image is missing, and hand them to initWith.
 * setCapInsets stores the centre slice in image pixels. The quads are not cached: makeQuads works
 * them out from the current size and insets on each draw.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/base/Macros.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    return initAutoreleased(new Scale9Sprite(), [&](Scale9Sprite* s) {
            Texture2D* t = TextureCache::getInstance()->addImage(file);
            // The caller's insets were chosen for the real image, but setCapInsets clamps them to
            // the placeholder's size.
            if (!t) t = Texture2D::createPlaceholder(file);
            return t && s->initWith(t, Rect(Point(), t->getContentSize()), false, capInsets);
        });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame) return nullptr;
    return initAutoreleased(new Scale9Sprite(), [&](Scale9Sprite* s) { return s->initWith(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name)) return createWithSpriteFrame(f, capInsets);
    ENGINE_LOG("nine-slice sprite: frame \"%s\" is not in the frame cache; showing a placeholder", name.c_str());
    FileUtils::getInstance()->recordMiss(name);
    return initAutoreleased(new Scale9Sprite(), [&](Scale9Sprite* s) {
            Texture2D* t = Texture2D::createPlaceholder(name);
            return t && s->initWith(t, Rect(Point(), t->getContentSize()), false, capInsets);
        });
}

Scale9Sprite::~Scale9Sprite()
{
    safeRelease(texture_);
}

bool Scale9Sprite::initWith(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets)
{
    if (!texture) return false;
    texture_ = texture;
    texture->retain();
    // Must be set before setCapInsets, which measures the insets against this rectangle.
    rect_ = rect;
    rotated_ = rotated;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCapInsets(capInsets);
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets)
{
    const float w = rect_.size.width, h = rect_.size.height;
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x <= 0 && insets.origin.y <= 0) {
        // An empty rectangle asks for the default cut into thirds: a 90x60 image gets its centre
        // at (30, 20) with size 30x20.
        capInsets_ = Rect(w / 3, h / 3, w / 3, h / 3);
        return;
    }
    // Keep the centre inside the image whatever the caller asked for.
    float x = std::clamp(insets.origin.x, 0.0f, w), y = std::clamp(insets.origin.y, 0.0f, h);
    // The size is limited to what is left past the origin. In an image 100 wide, an inset at x 30
    // with width 90 is cut to 70, which leaves no right cap.
    float cw = std::clamp(insets.size.width, 0.0f, w - x), ch = std::clamp(insets.size.height, 0.0f, h - y);
    capInsets_ = Rect(x, y, cw, ch);
}

// Returns how many entries of out were filled. Slices without area are skipped, so the count can
// be below nine and entries past it are not set.
size_t Scale9Sprite::makeQuads(const AffineTransform& world, const Color4B& color, Quad out[9]) const
{
    const float W = rect_.size.width, H = rect_.size.height;
    const float tw = texture_ ? float(texture_->getPixelsWide()) : 1, th = texture_ ? float(texture_->getPixelsHigh()) : 1;
    // Source slices in image pixels: x left to right, y top to bottom.
    const float sx[4] = {0, capInsets_.getMinX(), capInsets_.getMaxX(), W};
    const float sy[4] = {0, capInsets_.getMinY(), capInsets_.getMaxY(), H};

    // Destination slices in node space: x left to right, y bottom to top. Caps shrink
    // together when the content is smaller than both of them.
    const Size& cs = contentSize_;
    float left = sx[1], right = W - sx[2], top = sy[1], bottom = H - sy[2];
    // With caps of 30 and 30 and a content width of 40, k is 2/3 and each cap shrinks to 20. The
    // middle column then has no width and is skipped below.
    if (left + right > cs.width && left + right > 0) {
        float k = cs.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > cs.height && top + bottom > 0) {
        float k = cs.height / (top + bottom);
        top *= k, bottom *= k;
    }
    // std::max stops the centre from turning inside out once the caps meet.
    const float dx[4] = {0, left, std::max(left, cs.width - right), std::max(left, cs.width)};
    // Runs downwards because source row 0 is the top of the image: height 100 with top 20 and
    // bottom 10 gives 100, 80, 10, 0.
    const float dy[4] = {std::max(bottom, cs.height), std::max(bottom, cs.height - top), bottom, 0};  // per source row edge

    auto uv = [&](float px, float py, float& u, float& v) {
        // A rotated frame lies in the texture turned a quarter clockwise, so the shown x runs
        // along v and the shown y runs backwards along u. For a frame 20 high at the texture's
        // origin, the shown top-left reads pixel (20, 0) and the bottom-left reads (0, 0).
        if (rotated_) {
            u = (rect_.origin.x + (H - py)) / tw;
            v = (rect_.origin.y + px) / th;
        } else {
            u = (rect_.origin.x + px) / tw;
            v = (rect_.origin.y + py) / th;
        }
    };
    auto vert = [&](float x, float y, float px, float py) {
        Vertex v{world.a * x + world.c * y + world.tx, world.b * x + world.d * y + world.ty, color, 0, 0};
        uv(px, py, v.u, v.v);
        return v;
    };

    size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        // Source row `row` spans sy[row] (top) .. sy[row+1] (bottom).
        float yTop = dy[row], yBottom = dy[row + 1];
        if (yTop - yBottom <= 0 || sy[row + 1] - sy[row] <= 0) continue;
        for (int col = 0; col < 3; ++col) {
            float x0 = dx[col], x1 = dx[col + 1];
            if (x1 - x0 <= 0 || sx[col + 1] - sx[col] <= 0) continue;
            // Corner order is bottom-left, bottom-right, top-left, top-right; the lower edge takes
            // sy[row + 1] because source y grows downwards.
            out[n++] = Quad{vert(x0, yBottom, sx[col], sy[row + 1]), vert(x1, yBottom, sx[col + 1], sy[row + 1]),
                            vert(x0, yTop, sx[col], sy[row]), vert(x1, yTop, sx[col + 1], sy[row])};
        }
    }
    return n;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world)
{
    if (!texture_ || opacity_ == 0) return;
    Quad quads[9];
    size_t n = makeQuads(world, Color4B(color_, opacity_), quads);
    renderer.addQuads(texture_, quads, n, BlendMode::Alpha);
}

} // namespace engine
