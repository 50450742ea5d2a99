#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Texture2D;

/// Textures by full path. A missing or broken image logs once and yields null (Sprite shows a placeholder).
/// Async loads decode on two worker threads; completions run on the main thread.
class TextureCache {
public:
    static TextureCache* getInstance();
    /// Joins the workers; pending async requests are dropped without a completion.
    static void destroyInstance();

    /// Loads synchronously, or returns the cached texture.
    Texture2D* addImage(const std::string& name);
    /// Decodes an image held in memory (an embedded image) and caches it under `key`.
    Texture2D* addImageData(const std::string& key, const void* data, size_t size);
    /// Decodes on a worker thread; `done` runs exactly once on the main thread, through the
    /// director's main-thread tasks, with the texture (null on failure; also for a cache hit, never
    /// synchronously). `target`, when given, is retained until then.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> done, Ref* target = nullptr);
    /// The same calling `selector` on `target` with the texture (null on failure).
    void addImageAsync(const std::string& name, Ref* target, SEL_CallFuncO selector);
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
    /// Delivers the async completions whose decoding has finished (the main-thread task calls it).
    void deliverAsyncResults();

    ~TextureCache();

private:
    TextureCache();
    struct AsyncLoader;
    struct Request;
    std::string keyFor(const std::string& name) const;
    Texture2D* insert(const std::string& key, Texture2D* texture);
    void armDelivery();

    std::map<std::string, Texture2D*> textures_;  // retained, keyed by full path
    std::set<std::string> memoryKeys_;            // textures decoded from memory: nothing to reload
    std::shared_ptr<AsyncLoader> async_;
    std::map<uint64_t, std::unique_ptr<Request>> requests_;  // main thread only
    uint64_t nextRequest_ = 1;
};

} // namespace engine
