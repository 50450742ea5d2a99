/*
 * Tears down the engine's shared services in one fixed order: HTTP workers, then the director,
 * then input, caches, fonts and audio, with the autorelease pool emptied near the end and file
 * access removed last.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/TTFFontCache.h"

namespace engine {

void purgeEngine()
{
    // Workers first, so no completion arrives while the rest goes away.
    HttpClient::destroyInstance();
    Director::destroyInstance();
    IMEDispatcher::destroyInstance();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    BMFontConfiguration::purgeCache();
    TextureCache::destroyInstance();
    TTFFontCache::destroyInstance();
    AudioEngine::destroyInstance();
    // Objects autoreleased during the teardown above are let go here, while FileUtils still
    // exists.
    AutoreleasePool::getInstance()->clear();
    FileUtils::destroyInstance();
}

} // namespace engine
