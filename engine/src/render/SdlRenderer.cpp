/*
 * Plays a recorded DrawList through an SDL renderer and keeps an SDL texture for each Texture2D it
 * draws. flush() converts the vertices to window pixels once, clears the window, then walks the
 * commands in order while tracking the bound target and the window's clip, and ends with
 * present(). deviceTexture() makes or refreshes textures on demand. They depend on the SDL
 * renderer, so invalidateDeviceObjects() has to run while that is still alive. drawAlphaOnly()
 * takes over where SDL refuses the custom blend mode.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/base/Macros.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A float to a pixel coordinate without undefined behaviour, whatever the float.
int toPixel(double v)
{
    // Room is left for sums: a position and a size both at the limit add up to 2^29, which still
    // fits in an int.
    constexpr double kLimit = 1 << 28;
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(v, -kLimit, kLimit));
}

SDL_BlendMode toSdl(BlendMode b)
{
    switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::AlphaOnly:
        // Colour is 0 * source + 1 * destination and alpha is 1 * source + 0 * destination, so the
        // colour beneath stays and its alpha is replaced. Not each SDL backend accepts this;
        // flush() checks when it sets the mode.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    default: return SDL_BLENDMODE_BLEND;
    }
}

// Reads the whole of the current render target (or the window), RGBA32.
bool readTarget(SDL_Renderer* r, int w, int h, std::vector<uint32_t>& out)
{
    // Rows are packed at w * 4 bytes, so w and h must be the full size of the target, or the read
    // would not match the buffer.
    out.assign(size_t(w) * size_t(h), 0);
    return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) == 0;
}
} // namespace

// The SDL renderer isn't destroyed by this class: a derived destructor does that, after dropping
// the textures.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer()
{
    // Finds an empty map if a derived destructor has already called it, so no texture is destroyed
    // after its renderer.
    invalidateDeviceObjects();
}

void SdlRenderer::invalidateDeviceObjects()
{
    for (auto& [tex, dev] : textures_)
        if (dev.texture) SDL_DestroyTexture(dev.texture);
    // Ordinary textures are rebuilt from their surfaces at the next draw. What was drawn into a
    // render target lived only in its device texture and does not come back.
    textures_.clear();
}

void SdlRenderer::textureDestroyed(Texture2D* texture)
{
    // The map is keyed by address. An entry that outlived its texture could be taken for that of a
    // new texture at the same address with the same version.
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

SDL_Texture* SdlRenderer::deviceTexture(Texture2D* texture)
{
    if (!texture) return nullptr;
    DeviceTexture& dev = textures_[texture];
    // A changed version means the surface was replaced, so the copy is rebuilt. Render targets
    // skip that test, since their pixels exist only in the device texture and a rebuild would lose
    // them.
    if (dev.texture && (dev.version == texture->getVersion() || texture->isRenderTarget())) return dev.texture;
    if (dev.texture) SDL_DestroyTexture(dev.texture);
    if (texture->isRenderTarget()) {
        dev.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        texture->getPixelsWide(), texture->getPixelsHigh());
    } else {
        dev.texture = SDL_CreateTextureFromSurface(renderer_, texture->getSurface());
    }
    if (!dev.texture) {
        ENGINE_LOG("could not make a device texture for \"%s\": %s", texture->getPath().c_str(), SDL_GetError());
        // Removes the empty entry made by the lookup above, so the next draw tries again from the
        // start.
        textures_.erase(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(dev.texture, SDL_BLENDMODE_BLEND);
    dev.version = texture->getVersion();
    return dev.texture;
}

void SdlRenderer::flush(const DrawList& list)
{
    drawCalls_ = 0;
    const Rect vp = getViewport();
    const Size design = getDesignSize();
    // An unset design size falls back to a scale of 1 instead of dividing by zero.
    const float sx = design.width > 0 ? vp.size.width / design.width : 1;
    const float sy = design.height > 0 ? vp.size.height / design.height : 1;

    // Window pixels, origin top left.
    vertices_.resize(list.vertices.size());
    // Design space has y going up, the window has it going down. With a design height of 320, a
    // scale of 2 and a viewport starting at y 40, a vertex at y 320 lands on 40 and one at y 0 on
    // 680.
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vertex& v = list.vertices[i];
        SDL_Vertex& o = vertices_[i];
        o.position.x = vp.origin.x + v.x * sx;
        o.position.y = vp.origin.y + (design.height - v.y) * sy;
        o.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        o.tex_coord.x = v.u;
        o.tex_coord.y = v.v;
    }

    // The last frame's clip and target must not limit the clearing below.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color4B& clear = getClearColor();
    SDL_Rect viewportRect{int(std::lround(vp.origin.x)), int(std::lround(vp.origin.y)),
                          int(std::lround(vp.size.width)), int(std::lround(vp.size.height))};
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // When the viewport leaves part of the output free, the bars are cleared to black and only the
    // viewport gets the clear colour.
    bool letterboxed = viewportRect.x > 0 || viewportRect.y > 0 || viewportRect.w < outW || viewportRect.h < outH;
    if (letterboxed) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer_, &viewportRect);
    } else {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
    }
    // Keeps geometry that reaches beyond the design area out of the bars.
    SDL_RenderSetClipRect(renderer_, &viewportRect);
    // The window's clip; a render-target pass in the middle of a clipped run must not lose it.
    SDL_Rect windowClip = viewportRect;

    Texture2D* target = nullptr;
    std::vector<SDL_Vertex> targetVerts;
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
        case DrawCommand::Kind::Triangles: {
            if (cmd.indexCount == 0) break;
            SDL_Texture* tex = deviceTexture(cmd.texture);
            // A null cmd.texture is a plain coloured batch. A texture that could not be made skips
            // its batch, which would otherwise come out as solid colour.
            if (cmd.texture && !tex) break;
            const SDL_Vertex* verts = target ? targetVerts.data() : vertices_.data();
            int blendRc = tex ? SDL_SetTextureBlendMode(tex, toSdl(cmd.blend))
                              : SDL_SetRenderDrawBlendMode(renderer_, toSdl(cmd.blend));
            if (blendRc != 0 && cmd.blend == BlendMode::AlphaOnly) {
                // The software renderer has no custom blending: write the alpha by hand.
                drawAlphaOnly(tex, verts, list, cmd);
                ++drawCalls_;
                break;
            }
            // The indices count from the start of the list, so the whole vertex array is passed
            // for each batch, and only the index range is narrowed.
            SDL_RenderGeometry(renderer_, tex, verts, int(vertices_.size()),
                               reinterpret_cast<const int*>(list.indices.data() + cmd.firstIndex), int(cmd.indexCount));
            ++drawCalls_;
            break;
        }
        case DrawCommand::Kind::SetScissor: {
            const Rect& r = cmd.scissor;
            // The top edge in window pixels comes from the largest y. With a design height of 320,
            // a scale of 2 and the viewport at 0, y 100 to 200 becomes a top of 240 and a height
            // of 200.
            SDL_Rect c{toPixel(std::floor(vp.origin.x + r.getMinX() * sx)),
                       toPixel(std::floor(vp.origin.y + (design.height - r.getMaxY()) * sy)),
                       toPixel(std::ceil(r.size.width * sx)), toPixel(std::ceil(r.size.height * sy))};
            // No overlap gives a clip of size zero, which hides everything; a null clip would
            // switch clipping off. While a target is bound the result is only remembered, and
            // EndTarget applies it.
            if (!SDL_IntersectRect(&c, &viewportRect, &windowClip)) windowClip = SDL_Rect{0, 0, 0, 0};
            if (!target) SDL_RenderSetClipRect(renderer_, &windowClip);
            break;
        }
        case DrawCommand::Kind::ClearScissor:
            windowClip = viewportRect;
            if (!target) SDL_RenderSetClipRect(renderer_, &windowClip);
            break;
        case DrawCommand::Kind::BeginTarget: {
            SDL_Texture* tex = deviceTexture(cmd.texture);
            if (tex && SDL_SetRenderTarget(renderer_, tex) == 0) {
                target = cmd.texture;
                // The window's clip is in window pixels and means nothing inside the target.
                SDL_RenderSetClipRect(renderer_, nullptr);
                // Into a render target: its own pixel space, origin lower left.
                targetVerts.assign(vertices_.begin(), vertices_.end());
                const float th = float(target->getPixelsHigh());
                // Design scale and viewport don't apply here: in a target 64 high, y 10 becomes
                // 54. Colours and texture coordinates stay as copied, and all vertices are redone
                // so that the same indices fit.
                for (size_t i = 0; i < list.vertices.size(); ++i) {
                    targetVerts[i].position.x = list.vertices[i].x;
                    targetVerts[i].position.y = th - list.vertices[i].y;
                }
            }
            break;
        }
        case DrawCommand::Kind::ClearTarget:
            // If the target could not be bound, the window is still current and must not be wiped.
            if (target) {
                SDL_SetRenderDrawColor(renderer_, cmd.clearColor.r, cmd.clearColor.g, cmd.clearColor.b,
                                       cmd.clearColor.a);
                SDL_RenderClear(renderer_);
            }
            break;
        case DrawCommand::Kind::EndTarget:
            if (target) {
                // Goes back to the window, not to an outer target, so target passes can't be
                // nested.
                SDL_SetRenderTarget(renderer_, nullptr);
                SDL_RenderSetClipRect(renderer_, &windowClip);
                target = nullptr;
            }
            break;
        }
    }
    // A pass left open must not remain bound when the frame is presented.
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    present();
}

void SdlRenderer::drawAlphaOnly(SDL_Texture* tex, const SDL_Vertex* verts, const DrawList& list, const DrawCommand& cmd)
{
    // Remembered because the scratch pass below binds another target, and the result has to go
    // back to this one, be it a texture or the window.
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    if (current)
        SDL_QueryTexture(current, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    // The triangles drawn plainly over two different backgrounds: where both agree, they covered
    // the pixel, and what they agree on is the source there.
    SDL_Texture* scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch || SDL_SetRenderTarget(renderer_, scratch) != 0) {
        if (scratch) SDL_DestroyTexture(scratch);
        SDL_SetRenderTarget(renderer_, current);
        return;
    }
    // SDL_RenderClear ignores the clip but the geometry obeys it. Pixels outside the clip
    // therefore keep the two different backgrounds and count as not covered.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    // Without blending, a covered pixel takes the source value whatever lies beneath, which is
    // what makes the two passes agree. flush() sets the mode again for the next batch.
    if (tex)
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    std::vector<uint32_t> over[2];
    const Color4B backgrounds[2] = {Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 255)};
    bool ok = true;
    // A pixel covered by a source alpha of 128 reads the same both times. An uncovered one reads
    // all zeros and then all 255s, so it is told apart even from a fully transparent source.
    for (int i = 0; i < 2 && ok; ++i) {
        SDL_SetRenderDrawColor(renderer_, backgrounds[i].r, backgrounds[i].g, backgrounds[i].b, backgrounds[i].a);
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, tex, verts, int(vertices_.size()),
                           reinterpret_cast<const int*>(list.indices.data() + cmd.firstIndex), int(cmd.indexCount));
        ok = readTarget(renderer_, w, h, over[i]);
    }
    SDL_SetRenderTarget(renderer_, current);
    SDL_DestroyTexture(scratch);
    if (!ok) return;
    std::vector<uint32_t> below;
    // Read only after the original target is bound again, since this has to be the picture the
    // alpha is written into.
    if (!readTarget(renderer_, w, h, below)) return;
    bool changed = false;
    for (size_t p = 0; p < below.size(); ++p) {
        if (over[0][p] != over[1][p]) continue;
        // RGBA32 names the byte order in memory, so byte 3 is alpha on any machine; the other
        // three bytes of the picture stay as they were.
        const uint8_t* src = reinterpret_cast<const uint8_t*>(&over[0][p]);
        uint8_t* dst = reinterpret_cast<uint8_t*>(&below[p]);
        if (dst[3] != src[3]) changed = true;
        dst[3] = src[3];
    }
    // Equal alpha everywhere saves the upload and the full-size copy.
    if (!changed) return;
    SDL_Texture* result = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!result) return;
    SDL_UpdateTexture(result, nullptr, below.data(), w * 4);
    SDL_SetTextureBlendMode(result, SDL_BLENDMODE_NONE);
    // The copy covers the whole target, with uncovered pixels written back at their own values, so
    // it needs no clip. Blending is off so that the new alpha lands exactly as computed.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, result, nullptr, nullptr);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_DestroyTexture(result);
}

bool SdlRenderer::readPixel(int x, int y, Color4B& out)
{
    SDL_Rect r{x, y, 1, 1};
    uint8_t px[4] = {0, 0, 0, 0};
    // On failure out keeps its old value. The coordinates are pixels with y going down, not design
    // units.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return false;
    out = Color4B(px[0], px[1], px[2], px[3]);
    return true;
}

bool SdlRenderer::saveScreenshot(const std::string& path)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The surface's own pitch is used because its rows may be padded. A failed read skips the PNG,
    // and the surface is freed on either path.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) ENGINE_LOG("could not save screenshot \"%s\": %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace engine
