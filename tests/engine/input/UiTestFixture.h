#pragma once

#include "EngineFixture.h"

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

/// The engine fixture with an empty running scene, a per-test folder the test writes its own
/// fonts and images into (also the writable folder), and touch helpers.
/// A one-by-one handler that counts the touches reaching it and never claims: put below a
/// widget, it shows whether the widget let the touch through.
class TouchWitness : public engine::Ref, public engine::TargetedTouchDelegate {
public:
    engine::Ref* getTouchOwner() override { return this; }
    bool onTouchBegan(engine::Touch*) override
    {
        ++seen;
        return false;
    }
    int seen = 0;
};

class UiTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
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
        EngineFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void step(int frames = 1) { stepFrames(frames); }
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
