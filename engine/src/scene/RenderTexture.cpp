/*
 * Records drawing into a private renderer and replays it into a texture when the node is next
 * visited. The caller draws between begin and end; end copies the recorded commands into passes,
 * since the recorder is reused. visit sends the waiting passes ahead of the child sprite that
 * shows the texture. Other render textures visited during a recording leave their passes in the
 * same draw list, and end sorts those out into foreignPasses_.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Macros.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// NaN and infinity count as 0 and other values are clamped before rounding: 0.5 gives 127.5 and so
// 128, while 1.5 gives 255.
uint8_t toByte(float c) { return uint8_t(std::lround(std::clamp(std::isfinite(c) ? c : 0.0f, 0.0f, 1.0f) * 255)); }
} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    Texture2D* t = Texture2D::createRenderTarget(width, height);
    if (!t) {
        ENGINE_LOG("render texture of %dx%d could not be made", width, height);
        return nullptr;
    }
    auto* rt = new RenderTexture();
    rt->texture_ = t;
    t->retain();
    rt->recorder_ = std::make_unique<NullRenderer>();
    rt->sprite_ = Sprite::createWithTexture(t);
    // A reference besides the one held by the child list, so sprite_ stays valid even if the
    // sprite is removed from the children.
    rt->sprite_->retain();
    rt->setAnchorPoint(Point(0.5f, 0.5f));
    rt->setContentSize(Size(float(width), float(height)));
    // The sprite is anchored at its centre, so this makes it cover the node's own rectangle.
    rt->sprite_->setPosition(Point(width / 2.0f, height / 2.0f));
    rt->addChild(rt->sprite_);
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture()
{
    safeRelease(sprite_);
    safeRelease(texture_);
}

void RenderTexture::startPass(const Color4B* clear)
{
    if (recording_) {
        ENGINE_LOG("render texture: begin while recording; the earlier drawing is kept");
        end();
    }
    Pass pass;
    if (clear) {
        pass.clear = true;
        pass.clearColor = *clear;
        // A clear makes everything recorded before it invisible (in this texture).
        pending_.clear();
    }
    pending_.push_back(std::move(pass));
    recorder_->setViewport(Size(float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())),
                           Rect(0, 0, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())),
                           texture_->getContentSize());
    recorder_->beginFrame();
    recording_ = true;
}

Renderer& RenderTexture::begin()
{
    startPass(nullptr);
    return *recorder_;
}

Renderer& RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    Color4B c(toByte(r), toByte(g), toByte(b), toByte(a));
    startPass(&c);
    return *recorder_;
}

void RenderTexture::end()
{
    if (!recording_) return;
    recording_ = false;
    const DrawList& list = recorder_->getDrawList();
    // Another render texture drawn meanwhile sent its own passes here: they stay its own, and go
    // out ahead of ours, since our drawing may show its texture.
    Pass* foreign = nullptr;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind == DrawCommand::Kind::BeginTarget) {
            Pass p;
            p.target = cmd.texture;
            foreignPasses_.push_back(std::move(p));
            // Growing the vector can move its elements, so the pointer is taken afresh after each
            // push and dropped at EndTarget.
            foreign = &foreignPasses_.back();
            continue;
        }
        // Outside a foreign target the command is ignored; this texture's own clear is stored in
        // its pass by startPass.
        if (cmd.kind == DrawCommand::Kind::ClearTarget) {
            if (foreign) {
                foreign->clear = true;
                foreign->clearColor = cmd.clearColor;
            }
            continue;
        }
        if (cmd.kind == DrawCommand::Kind::EndTarget) {
            foreign = nullptr;
            continue;
        }
        // Skipping empty commands also protects the code below, which dereferences the smallest
        // and largest index.
        if (cmd.kind != DrawCommand::Kind::Triangles || cmd.indexCount == 0) continue;
        Pass& pass = foreign ? *foreign : pending_.back();
        // The check covers this texture's own passes alone; a foreign pass has another target and
        // may show this texture.
        if (!foreign && cmd.texture == texture_) {
            ENGINE_LOG("render texture: drawing itself into itself is skipped");
            continue;
        }
        Batch batch;
        batch.texture = cmd.texture;
        batch.blend = cmd.blend;
        const uint32_t* idx = list.indices.data() + cmd.firstIndex;
        auto [lo, hi] = std::minmax_element(idx, idx + cmd.indexCount);
        // Copies just the span of vertices in use and shifts the indices to match. Indices 40, 41,
        // 42, 42, 41, 43 keep vertices 40 to 43 and become 0, 1, 2, 2, 1, 3.
        batch.vertices.assign(list.vertices.begin() + *lo, list.vertices.begin() + *hi + 1);
        batch.indices.reserve(cmd.indexCount);
        for (uint32_t i = 0; i < cmd.indexCount; ++i) batch.indices.push_back(idx[i] - *lo);
        pass.batches.push_back(std::move(batch));
    }
    recorder_->beginFrame();  // the recorded copy is ours now
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Leaves one pass without drawing, whose clear takes effect at the next visit.
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node)
{
    if (!node) return;
    Renderer& r = begin();
    // The identity stands in for the parent, so the node's own position counts from the texture's
    // corner and its ancestors' transforms are left out.
    node->visit(r, AffineTransform::identity());
    end();
}

void RenderTexture::send(Renderer& renderer, std::vector<Pass>& passes, Texture2D* own)
{
    for (Pass& pass : passes) {
        // A pass without a target of its own draws into the owner's texture. Foreign passes carry
        // their target, which is why visit can give null as owner for them.
        Texture2D* target = pass.target ? pass.target.get() : own;
        renderer.beginTarget(target, pass.clear ? &pass.clearColor : nullptr);
        for (Batch& b : pass.batches)
            renderer.addTriangles(b.texture.get(), b.vertices.data(), b.vertices.size(), b.indices.data(),
                                  b.indices.size(), b.blend);
        renderer.endTarget();
        // The textures must outlive this frame's flush; the pool releases them after drawing.
        if (target) {
            target->retain();
            target->autorelease();
        }
        for (Batch& b : pass.batches)
            if (b.texture) {
                b.texture->retain();
                b.texture->autorelease();
            }
    }
    // Each pass is sent once; frames without new drawing send nothing and show the texture as it
    // stands.
    passes.clear();
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    // Closes a recording left open, so its drawing is shown in this frame. The passes go out even
    // if this node is invisible, because visible_ is first checked in Node::visit.
    if (recording_) end();
    send(renderer, foreignPasses_, nullptr);
    send(renderer, pending_, texture_);
    Node::visit(renderer, parentTransform);
}

} // namespace engine
