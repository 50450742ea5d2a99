#pragma once

#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/TTFFontCache.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

/// A fresh null-renderer director running an empty scene, a temporary folder, and touch helpers.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        tmp_ = std::filesystem::temp_directory_path() /
               ("vorlak-ui-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(tmp_);
        engine::FileUtils::getInstance()->setWritablePath(tmp_.string() + "/");
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        step();
    }

    void TearDown() override
    {
        engine::Director::destroyInstance();
        engine::BMFontConfiguration::purgeCache();
        engine::IMEDispatcher::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::TTFFontCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->stepFrame();
    }
    static void began(int id, engine::Point p) { touches()->touchesBegan({{id, p}}); }
    static void moved(int id, engine::Point p) { touches()->touchesMoved({{id, p}}); }
    static void ended(int id, engine::Point p) { touches()->touchesEnded({{id, p}}); }
    static void cancelled(int id, engine::Point p) { touches()->touchesCancelled({{id, p}}); }

    /// A plain opaque texture of the given size (autoreleased).
    static engine::Texture2D* solidTexture(int w, int h)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 255));
        return engine::Texture2D::createWithSurface(s);
    }

    std::filesystem::path tmp_;
    engine::Scene* scene_ = nullptr;  // the director's
};
