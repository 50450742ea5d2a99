#pragma once

#include "EngineFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

/// A running scene on the null renderer and a temporary folder for the sheets, images and
/// plists a test writes; every content cache is torn down afterwards.
class ContentFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runEmptyScene();
    }
    void TearDown() override
    {
        engine::AnimationCache::destroyInstance();
        EngineFixture::TearDown();
    }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    /// A w x h PNG of one colour; returns its full path.
    std::string writePng(const std::string& name, int w, int h, SDL_Color c = {255, 255, 255, 255})
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        std::string path = dir.write(name, "");
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    /// A plist document around the body of its root dictionary.
    static std::string plist(const std::string& body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
    }

    TempDir dir;
};
