#include "engine/cache/TextureCache.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
TextureCache* gTextureCache = nullptr;

// Decoding and the RGBA conversion both happen here, so the main thread only wraps the pixels.
SDL_Surface* decodeFile(const std::string& path, std::string& error)
{
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) error = SDL_GetError();
        s = c;
    }
    return s;
}

SDL_Surface* decode(const std::string& path)
{
    std::string error;
    SDL_Surface* s = decodeFile(path, error);
    if (!s) ENGINE_LOG("could not decode image \"%s\": %s", path.c_str(), error.c_str());
    return s;
}
} // namespace

/// The decode workers and their queues; shared with the main-thread delivery task, which holds it weakly.
struct TextureCache::AsyncLoader {
    struct Job {
        uint64_t id;
        std::string path;
    };
    struct Result {
        uint64_t id;
        SDL_Surface* surface;  // owned until taken
        std::string error;
    };

    explicit AsyncLoader(TextureCache* o) : owner(o) {}
    ~AsyncLoader()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
            jobs.clear();
        }
        wake.notify_all();
        for (std::thread& w : workers) w.join();
        for (Result& r : results)
            if (r.surface) SDL_FreeSurface(r.surface);
    }

    void submit(uint64_t id, const std::string& path)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(Job{id, path});
        }
        if (workers.empty()) {
            // The decoders' one-time set-up is not thread-safe: do it here, before the workers exist.
            static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            (void)formats;
            for (int i = 0; i < kWorkers; ++i)
                workers.emplace_back([this] {
                    run();
                    // SDL keeps per-thread error text for threads it did not start; free it here.
                    SDL_TLSCleanup();
                });
        }
        wake.notify_one();
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return quit || !jobs.empty(); });
                if (quit) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            std::string error;
            SDL_Surface* s = decodeFile(job.path, error);
            std::lock_guard<std::mutex> lock(mutex);
            if (quit) {
                if (s) SDL_FreeSurface(s);
                return;
            }
            results.push_back(Result{job.id, s, std::move(error)});
        }
    }

    std::vector<Result> takeResults()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Result> out;
        out.swap(results);
        return out;
    }

    TextureCache* owner;  // the cache that owns this loader
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<Result> results;
    bool quit = false;
    // Two decoders keep a screen's loading close to one core's bare decode time, even with the
    // hand-over to the main thread in between.
    static constexpr int kWorkers = 2;
    std::vector<std::thread> workers;

    // Main thread only.
    bool armed = false;
    uint64_t armGeneration = 0;
};

/// One addImageAsync call waiting for its main-thread completion.
struct TextureCache::Request {
    std::string name;
    std::string key;      // full path; empty when the file was not found
    std::function<void(Texture2D*)> done;
    RefPtr<Ref> target;
    bool ready = false;
    RefPtr<Texture2D> texture;
    uint64_t job = 0;     // the decode this request waits for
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

TextureCache::TextureCache() : async_(std::make_shared<AsyncLoader>(this)) {}

TextureCache::~TextureCache()
{
    // Join the workers first so nothing decoded lands in a cache that is going away
    // (a completion running right now still holds the loader; it joins when that ends).
    async_->owner = nullptr;
    async_.reset();
    requests_.clear();
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const
{
    std::string path = FileUtils::getInstance()->findFile(name);
    if (path.empty()) return "";
    return std::filesystem::path(path).lexically_normal().string();
}

Texture2D* TextureCache::insert(const std::string& key, Texture2D* texture)
{
    if (!texture) return nullptr;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    texture->retain();
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    // An empty name is an image asked for and not found like any other.
    const std::string key = name.empty() ? std::string() : keyFor(name);
    if (key.empty()) {
        FileUtils::getInstance()->recordMiss(name);
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Surface* s = decode(key);
    if (!s) return nullptr;
    return insert(key, Texture2D::createWithSurface(s, key));
}

Texture2D* TextureCache::addImageData(const std::string& key, const void* data, size_t size)
{
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    if (!data || size == 0 || size > size_t(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        ENGINE_LOG("could not decode embedded image \"%s\": %s", key.c_str(), IMG_GetError());
        return nullptr;
    }
    Texture2D* t = insert(key, Texture2D::createWithSurface(s, key));
    if (t) memoryKeys_.insert(key);
    return t;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> done, Ref* target)
{
    auto req = std::make_unique<Request>();
    req->name = name;
    req->done = std::move(done);
    req->target = target;
    req->key = name.empty() ? "" : keyFor(name);
    if (req->key.empty()) {
        ENGINE_LOG("async image \"%s\" not found", name.c_str());
        FileUtils::getInstance()->recordMiss(name);
        req->ready = true;
    } else if (auto it = textures_.find(req->key); it != textures_.end()) {
        req->ready = true;
        req->texture = it->second;
    } else {
        // One decode per file: a request for a file already on its way waits for that decode.
        for (auto& [id, other] : requests_)
            if (!other->ready && other->key == req->key) {
                req->job = other->job;
                break;
            }
        if (!req->job) {
            req->job = nextRequest_;
            async_->submit(req->job, req->key);
        }
    }
    requests_[nextRequest_++] = std::move(req);
    armDelivery();
}

void TextureCache::addImageAsync(const std::string& name, Ref* target, SEL_CallFuncO selector)
{
    if (!target || !selector) {
        addImageAsync(name, std::function<void(Texture2D*)>(), target);
        return;
    }
    addImageAsync(
        name, [target, selector](Texture2D* t) { (target->*selector)(t); }, target);
}

void TextureCache::armDelivery()
{
    AsyncLoader* loader = async_.get();
    if (!loader || loader->armed || requests_.empty()) return;
    loader->armed = true;
    const uint64_t generation = ++loader->armGeneration;
    // If the director drops this task unrun (it went away), the next request arms again.
    struct Token {
        std::weak_ptr<AsyncLoader> loader;
        uint64_t generation;
        ~Token()
        {
            if (auto l = loader.lock(); l && l->armGeneration == generation) l->armed = false;
        }
    };
    auto token = std::make_shared<Token>(Token{async_, generation});
    Director::getInstance()->getScheduler()->performInMainThread([token] {
        if (auto l = token->loader.lock(); l && l->owner) l->owner->deliverAsyncResults();
    });
}

void TextureCache::deliverAsyncResults()
{
    std::shared_ptr<AsyncLoader> hold = async_;
    AsyncLoader* loader = hold.get();
    if (!loader) return;
    loader->armed = false;
    ++loader->armGeneration;

    for (AsyncLoader::Result& r : loader->takeResults()) {
        Texture2D* texture = nullptr;
        std::string key;
        for (auto& [id, req] : requests_)
            if (req->job == r.id) {
                key = req->key;
                break;
            }
        if (key.empty()) {
            if (r.surface) SDL_FreeSurface(r.surface);
            continue;
        }
        if (auto it = textures_.find(key); it != textures_.end()) {
            // Loaded synchronously meanwhile: keep the cached object, drop this copy.
            texture = it->second;
            if (r.surface) SDL_FreeSurface(r.surface);
        } else if (r.surface) {
            texture = insert(key, Texture2D::createWithSurface(r.surface, key));
        } else {
            ENGINE_LOG("could not decode image \"%s\": %s", key.c_str(), r.error.c_str());
        }
        for (auto& [id, req] : requests_)
            if (req->job == r.id && !req->ready) {
                req->ready = true;
                req->texture = texture;
            }
    }

    std::vector<uint64_t> ready;
    for (auto& [id, req] : requests_)
        if (req->ready) ready.push_back(id);
    for (uint64_t id : ready) {
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;
        std::unique_ptr<Request> req = std::move(it->second);
        requests_.erase(it);
        if (req->done) req->done(req->texture.get());
        // A completion may destroy the cache; then nothing of it may be touched again.
        if (hold->owner != this) return;
    }
    armDelivery();
}

Texture2D* TextureCache::textureForKey(const std::string& name) const
{
    std::string key = keyFor(name);
    auto it = textures_.find(key.empty() ? name : key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second == texture) {
            memoryKeys_.erase(it->first);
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
    memoryKeys_.clear();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            memoryKeys_.erase(it->first);
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::reloadAllTextures()
{
    for (auto& [path, t] : textures_) {
        if (memoryKeys_.count(path)) continue;
        if (SDL_Surface* s = decode(path)) t->replaceSurface(s);
    }
}

size_t TextureCache::pendingAsync() const { return requests_.size(); }

} // namespace engine
