/*
 * Loads atlases and skeletons from files once and shares them among callers. A skeleton request
 * resolves both paths, looks for a finished entry, then gets the atlas before it reads and parses
 * the JSON, because attachments are bound to atlas regions during parsing. Failures return null
 * and aren't stored, so the next call tries the files again.
 */
#include "skeleton/SkeletonCache.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"

namespace skeleton {

namespace {
SkeletonCache* instance = nullptr;
} // namespace

SkeletonCache* SkeletonCache::getInstance()
{
    if (!instance) instance = new SkeletonCache();
    return instance;
}

void SkeletonCache::destroyInstance()
{
    delete instance;
    instance = nullptr;
}

// Drops the cache's own references; data already handed out lives on while its holders keep their
// pointers.
void SkeletonCache::clear()
{
    skeletons_.clear();
    atlases_.clear();
}

std::shared_ptr<const Atlas> SkeletonCache::getAtlas(const std::string& atlasPath)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(atlasPath);
    auto it = atlases_.find(full);
    if (it != atlases_.end()) return it->second;
    bool ok = false;
    const std::string text = files->getStringFromFile(full, &ok);
    if (!ok) {
        ENGINE_LOG("skeleton atlas %s: cannot be read", atlasPath.c_str());
        return nullptr;
    }
    std::shared_ptr<Atlas> atlas = Atlas::parse(text, atlasPath);
    if (!atlas) return nullptr;
    // Page images sit beside the atlas first, then on the search paths.
    for (AtlasPage& page : atlas->getPages()) page.fullPath = files->fullPathFromRelativeFile(page.file, full);
    // Stored after the page paths are filled in, since later callers get this same object as
    // const.
    atlases_[full] = atlas;
    return atlas;
}

std::shared_ptr<const SkeletonData> SkeletonCache::getSkeletonData(const std::string& jsonPath,
                                                                   const std::string& atlasPath, float scale)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string jsonFull = files->fullPathForFilename(jsonPath);
    const std::string atlasFull = files->fullPathForFilename(atlasPath);
    // Lengths are scaled while parsing, so each scale needs its own entry: scales 1 and 2 of one
    // file give two skeletons over one cached atlas.
    const auto key = std::make_tuple(jsonFull, atlasFull, scale);
    auto it = skeletons_.find(key);
    if (it != skeletons_.end()) return it->second;

    // The atlas stays cached even if the JSON then fails.
    std::shared_ptr<const Atlas> atlas = getAtlas(atlasFull);
    if (!atlas) return nullptr;
    bool ok = false;
    const std::string text = files->getStringFromFile(jsonFull, &ok);
    if (!ok) {
        ENGINE_LOG("skeleton %s: cannot be read", jsonPath.c_str());
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonJson::parse(text, atlas, scale, jsonPath);
    if (data) skeletons_[key] = data;
    return data;
}

} // namespace skeleton
