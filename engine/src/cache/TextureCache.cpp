#include "engine/cache/TextureCache.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {
TextureCache* gTextureCache = nullptr;

SDL_Surface* decode(const std::string& path)
{
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) ENGINE_LOG("could not decode image \"%s\": %s", path.c_str(), IMG_GetError());
    return s;
}
} // namespace

struct TextureCache::AsyncLoader {
    size_t pending = 0;
};

TextureCache* TextureCache::getInstance()
{
    if (!gTextureCache) gTextureCache = new TextureCache();
    return gTextureCache;
}

void TextureCache::destroyInstance()
{
    delete gTextureCache;
    gTextureCache = nullptr;
}

TextureCache::TextureCache() : async_(std::make_unique<AsyncLoader>()) {}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    if (name.empty()) return nullptr;
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->findFile(name);
    if (path.empty()) {
        fu->recordMiss(name);
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Surface* s = decode(path);
    if (!s) return nullptr;
    Texture2D* t = Texture2D::createWithSurface(s, path);
    if (!t) return nullptr;
    t->retain();
    textures_[path] = t;
    return t;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> done, Ref* target)
{
    RefPtr<Ref> hold(target);
    ++async_->pending;
    Director::getInstance()->getScheduler()->performInMainThread([this, name, done = std::move(done), hold]() {
        --async_->pending;
        Texture2D* t = addImage(name);
        if (done) done(t);
    });
}

Texture2D* TextureCache::textureForKey(const std::string& name) const
{
    std::string path = FileUtils::getInstance()->findFile(name);
    auto it = textures_.find(path.empty() ? name : path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second == texture) {
            it->second->release();
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    if (Texture2D* t = textureForKey(name)) removeTexture(t);
}

void TextureCache::removeAllTextures()
{
    for (auto& [path, t] : textures_) t->release();
    textures_.clear();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::reloadAllTextures()
{
    for (auto& [path, t] : textures_)
        if (SDL_Surface* s = decode(path)) t->replaceSurface(s);
}

size_t TextureCache::pendingAsync() const { return async_->pending; }

} // namespace engine
