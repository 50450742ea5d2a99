#include "engine/cache/SpriteFrameCache.h"

#include "engine/base/Macros.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {
SpriteFrameCache* gFrameCache = nullptr;
}

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!gFrameCache) gFrameCache = new SpriteFrameCache();
    return gFrameCache;
}

void SpriteFrameCache::destroyInstance()
{
    delete gFrameCache;
    gFrameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    ENGINE_LOG("sprite sheets are not supported yet: \"%s\"", plist.c_str());
    return false;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D*)
{
    return addSpriteFramesWithFile(plist);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) return;
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
    frameSheet_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    for (auto it = frameSheet_.begin(); it != frameSheet_.end();) {
        if (it->second == plist) {
            auto f = frames_.find(it->first);
            if (f != frames_.end()) {
                f->second->release();
                frames_.erase(f);
            }
            it = frameSheet_.erase(it);
        } else {
            ++it;
        }
    }
    loadedSheets_.erase(plist);
}

void SpriteFrameCache::removeSpriteFrames()
{
    for (auto& [name, f] : frames_) f->release();
    frames_.clear();
    frameSheet_.clear();
    loadedSheets_.clear();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plist) const { return loadedSheets_.count(plist) > 0; }

} // namespace engine
