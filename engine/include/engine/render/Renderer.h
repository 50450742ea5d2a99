#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// One vertex of the draw list, in design coordinates (origin lower left).
struct Vertex {
    float x, y;
    Color4B color;
    float u, v;
};

/// A quad's corners: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

/// A run of the draw list: triangles with one texture and blend, or a state change.
struct DrawCommand {
    enum class Kind : uint8_t { Triangles, SetScissor, ClearScissor, BeginTarget, EndTarget, ClearTarget };
    Kind kind = Kind::Triangles;
    Texture2D* texture = nullptr;  // not retained: the frame's nodes keep it alive until flush
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect scissor;                  // design coordinates
    Color4B clearColor;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    void clear()
    {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

/// Collects a frame's draw list from the node tree; a backend turns it into pixels (or nothing).
class Renderer {
public:
    virtual ~Renderer();

    /// The renderer that draws the current frames; textures tell it when they go away.
    static Renderer* getActive() { return active_; }
    static void setActive(Renderer* r) { active_ = r; }

    /// Design size and the window's pixel viewport (show-all letterboxing).
    void setViewport(const Size& designSize, const Rect& viewportPixels, const Size& windowPixels);
    const Size& getDesignSize() const { return designSize_; }
    const Rect& getViewport() const { return viewport_; }
    const Size& getWindowPixels() const { return windowPixels_; }

    void beginFrame(const Color4B& clear = Color4B(0, 0, 0, 255));
    void addQuad(Texture2D* texture, const Quad& quad, BlendMode blend = BlendMode::Alpha);
    void addQuads(Texture2D* texture, const Quad* quads, size_t count, BlendMode blend = BlendMode::Alpha);
    void addTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                      size_t indexCount, BlendMode blend = BlendMode::Alpha);
    /// Clipping in design coordinates; nested scissors intersect. A rectangle that is not finite
    /// clips everything; coordinates are clamped to +-kMaxScissorExtent.
    void pushScissor(const Rect& designRect);
    static constexpr float kMaxScissorExtent = 1.0e6f;
    void popScissor();
    /// Redirects drawing into a render-target texture until endTarget.
    void beginTarget(Texture2D* target, const Color4B* clear);
    void endTarget();
    void endFrame();

    const DrawList& getDrawList() const { return list_; }
    const Color4B& getClearColor() const { return clearColor_; }
    unsigned getFrameCount() const { return frames_; }

    /// A name for logs and tests: "null", "window" or "offscreen".
    virtual const char* getName() const = 0;
    /// Writes the last frame as PNG; false where the backend has no pixels.
    virtual bool saveScreenshot(const std::string& path) { return false; }
    /// Reads one pixel of the last frame in window pixels (origin top left); false without pixels.
    virtual bool readPixel(int x, int y, Color4B& out) { return false; }
    /// Forgets device copies of textures (lost context); they are rebuilt on next draw.
    virtual void invalidateDeviceObjects() {}
    /// A texture is going away: drop its device copy.
    virtual void textureDestroyed(Texture2D* texture) {}

protected:
    /// Turns the finished draw list into pixels.
    virtual void flush(const DrawList& list) = 0;

private:
    DrawList list_;
    Size designSize_;
    Rect viewport_;
    Size windowPixels_;
    Color4B clearColor_;
    std::vector<Rect> scissors_;
    unsigned frames_ = 0;
    static Renderer* active_;
    DrawCommand& currentBatch(Texture2D* texture, BlendMode blend);
};

} // namespace engine
