#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace engine {

class Sprite;
class Texture2D;

/// A texture the game draws nodes into, shown by its sprite (a child, centred on the node).
/// Drawing between begin() and end() is recorded and lands in the texture the next time the
/// render texture is drawn, through the renderer's target commands, ahead of its sprite. Another
/// render texture drawn while this one records keeps its drawing in its own texture.
class RenderTexture : public Node {
public:
    /// Null (and one log line) for a size that is not positive.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    /// Starts recording; visit nodes into the returned renderer with the identity transform
    /// (coordinates are the texture's pixels, origin lower left).
    Renderer& begin();
    /// The same after clearing the texture to the colour (components 0..1).
    Renderer& beginWithClear(float r, float g, float b, float a);
    void end();
    /// Clears the texture to the colour (components 0..1); drawing recorded before is dropped.
    void clear(float r, float g, float b, float a);
    /// Draws one node into the texture (begin, visit, end).
    void drawNode(Node* node);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    bool isRecording() const { return recording_; }
    /// Recorded drawing not yet sent to a renderer.
    bool hasPendingDrawing() const { return !pending_.empty() || !foreignPasses_.empty(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    RenderTexture() = default;
    struct Batch {
        RefPtr<Texture2D> texture;  // kept alive until sent
        BlendMode blend;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    struct Pass {
        RefPtr<Texture2D> target;  // another render texture's, or null for ours
        bool clear = false;
        Color4B clearColor;
        std::vector<Batch> batches;
    };
    void startPass(const Color4B* clear);
    static void send(Renderer& renderer, std::vector<Pass>& passes, Texture2D* own);

    Texture2D* texture_ = nullptr;  // retained
    Sprite* sprite_ = nullptr;      // retained, also a child
    std::unique_ptr<NullRenderer> recorder_;
    std::vector<Pass> pending_;
    std::vector<Pass> foreignPasses_;  // other render textures' drawing recorded inside ours
    bool recording_ = false;
};

} // namespace engine
