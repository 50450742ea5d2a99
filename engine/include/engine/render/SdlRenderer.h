#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Turns the draw list into pixels on an SDL renderer: textured triangles through SDL_RenderGeometry,
/// design coordinates mapped into the letterboxed viewport, black bars around it.
/// Between beginTarget and endTarget coordinates are the target's pixels, origin lower left.
/// AlphaOnly blending uses the device's custom blending, or a pixel pass where it has none.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    bool readPixel(int x, int y, Color4B& out) override;
    bool saveScreenshot(const std::string& path) override;
    void invalidateDeviceObjects() override;
    void textureDestroyed(Texture2D* texture) override;

    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    /// Draw calls issued in the last frame (batches reaching the device).
    unsigned getLastDrawCalls() const { return drawCalls_; }

protected:
    explicit SdlRenderer(SDL_Renderer* renderer);
    void flush(const DrawList& list) override;
    /// Shows the finished frame (a window presents; an offscreen surface keeps it).
    virtual void present() {}

    SDL_Renderer* renderer_;  // owned by the subclass that made it

private:
    struct DeviceTexture {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
    };
    SDL_Texture* deviceTexture(Texture2D* texture);
    void drawAlphaOnly(SDL_Texture* tex, const SDL_Vertex* verts, const DrawList& list, const DrawCommand& cmd);
    std::unordered_map<Texture2D*, DeviceTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
    unsigned drawCalls_ = 0;
};

} // namespace engine
