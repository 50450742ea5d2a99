/*
 * Records a frame as a list of commands over shared vertex and index arrays. beginFrame() empties
 * the list, the add, scissor and target calls append to it, and endFrame() hands it to flush(), so
 * the order of calls is the order of drawing. Positions stay in the caller's coordinates here; the
 * sizes given to setViewport() are only stored.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Macros.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer* Renderer::active_ = nullptr;

Renderer::~Renderer()
{
    // An older renderer destroyed after another became active must not unset its successor.
    if (active_ == this) active_ = nullptr;
}

void Renderer::setViewport(const Size& designSize, const Rect& viewportPixels, const Size& windowPixels)
{
    designSize_ = designSize;
    viewport_ = viewportPixels;
    windowPixels_ = windowPixels;
}

void Renderer::beginFrame(const Color4B& clear)
{
    list_.clear();
    // A push left without its pop ends with its frame.
    scissors_.clear();
    clearColor_ = clear;
}

DrawCommand& Renderer::currentBatch(Texture2D* texture, BlendMode blend)
{
    if (!list_.commands.empty()) {
        DrawCommand& last = list_.commands.back();
        // Only the last command can grow: a scissor or target change in between starts a new
        // batch, which keeps the drawing order and keeps each batch's indices in one unbroken run.
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture && last.blend == blend) return last;
    }
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.firstIndex = uint32_t(list_.indices.size());
    list_.commands.push_back(cmd);
    return list_.commands.back();
}

void Renderer::addQuad(Texture2D* texture, const Quad& quad, BlendMode blend)
{
    addQuads(texture, &quad, 1, blend);
}

void Renderer::addQuads(Texture2D* texture, const Quad* quads, size_t count, BlendMode blend)
{
    if (count == 0) return;
    DrawCommand& cmd = currentBatch(texture, blend);
    uint32_t base = uint32_t(list_.vertices.size());
    // Relies on a Quad being laid out as four Vertex values in the order bl, br, tl, tr, without
    // padding.
    const Vertex* v = reinterpret_cast<const Vertex*>(quads);
    list_.vertices.insert(list_.vertices.end(), v, v + count * 4);
    // Indices count from the start of the shared array: with 8 vertices already there, the first
    // quad gives 8, 9, 10, 10, 9, 11 and the second starts at 12.
    for (size_t q = 0; q < count; ++q, base += 4) {
        // bl, br, tl, tr -> two triangles
        const uint32_t idx[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
        list_.indices.insert(list_.indices.end(), idx, idx + 6);
    }
    cmd.indexCount += uint32_t(count * 6);
}

void Renderer::addTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                            size_t indexCount, BlendMode blend)
{
    if (vertexCount == 0 || indexCount == 0) return;
    DrawCommand& cmd = currentBatch(texture, blend);
    uint32_t base = uint32_t(list_.vertices.size());
    list_.vertices.insert(list_.vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) continue;
        list_.indices.push_back(base + indices[i]);
        ++cmd.indexCount;
    }
}

namespace {
// Broken geometry (NaN, infinite, astronomically far) must never reach a pixel conversion.
Rect saneScissor(const Rect& in)
{
    const float lim = Renderer::kMaxScissorExtent;
    float x0 = in.getMinX(), y0 = in.getMinY(), x1 = in.getMaxX(), y1 = in.getMaxY();
    // Has to come before the clamp, which would turn an infinite edge into a believable one.
    for (float v : {x0, y0, x1, y1})
        if (!std::isfinite(v)) return Rect(0, 0, 0, 0);
    x0 = std::clamp(x0, -lim, lim);
    y0 = std::clamp(y0, -lim, lim);
    x1 = std::clamp(x1, -lim, lim);
    y1 = std::clamp(y1, -lim, lim);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}
} // namespace

void Renderer::pushScissor(const Rect& designRect)
{
    Rect r = saneScissor(designRect);
    // A nested scissor can only narrow the one around it. With 0 to 100 outside, 80 to 150 becomes
    // 80 to 100; 120 to 150 has no overlap and gets width 0 instead of -20.
    if (!scissors_.empty()) {
        const Rect& o = scissors_.back();
        float x0 = std::max(r.getMinX(), o.getMinX()), y0 = std::max(r.getMinY(), o.getMinY());
        float x1 = std::min(r.getMaxX(), o.getMaxX()), y1 = std::min(r.getMaxY(), o.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    scissors_.push_back(r);
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::SetScissor;
    cmd.scissor = r;
    list_.commands.push_back(cmd);
}

void Renderer::popScissor()
{
    if (scissors_.empty()) return;
    scissors_.pop_back();
    DrawCommand cmd;
    // The stack holds rectangles already cut to their parents, so the one beneath can be restored
    // as it is.
    if (scissors_.empty()) {
        cmd.kind = DrawCommand::Kind::ClearScissor;
    } else {
        cmd.kind = DrawCommand::Kind::SetScissor;
        cmd.scissor = scissors_.back();
    }
    list_.commands.push_back(cmd);
}

void Renderer::beginTarget(Texture2D* target, const Color4B* clear)
{
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::BeginTarget;
    cmd.texture = target;
    list_.commands.push_back(cmd);
    // A null colour keeps what the target already holds.
    if (clear) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::ClearTarget;
        c.clearColor = *clear;
        list_.commands.push_back(c);
    }
}

void Renderer::endTarget()
{
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::EndTarget;
    list_.commands.push_back(cmd);
}

void Renderer::endFrame()
{
    flush(list_);
    ++frames_;
}

} // namespace engine
