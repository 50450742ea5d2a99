#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

/// Textures by full path. A missing or broken image logs once and yields null (Sprite shows a placeholder).
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    /// Loads synchronously, or returns the cached texture.
    Texture2D* addImage(const std::string& name);
    /// Decodes on a worker thread; `done` runs exactly once on the main thread with the texture
    /// (null on failure). `target`, when given, is retained until then.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> done, Ref* target = nullptr);
    Texture2D* textureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    void removeUnusedTextures();
    /// Decodes every cached texture again from its file (after a lost context).
    void reloadAllTextures();
    size_t size() const { return textures_.size(); }
    /// Async requests not yet completed on the main thread.
    size_t pendingAsync() const;

    ~TextureCache();

private:
    TextureCache();
    struct AsyncLoader;
    std::map<std::string, Texture2D*> textures_;  // retained, keyed by full path
    std::unique_ptr<AsyncLoader> async_;
};

} // namespace engine
