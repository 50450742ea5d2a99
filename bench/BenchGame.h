#pragma once

#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"

#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "skeleton/SkeletonCache.h"

#include <filesystem>
#include <string>
#include <system_error>

/// The game's services on the null backend at 1136x640, as a start of the game builds them, writing
/// into a folder of the bench's own under the temporary one; the object takes all of it down again.
class BenchGame {
public:
    static constexpr int kWidth = 1136, kHeight = 640;

    explicit BenchGame(const std::string& folder)
        : writable_((std::filesystem::temp_directory_path() / folder).string())
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(VORLAK_BENCH_RESOURCE_DIR);
        files->setSearchPaths({"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"});
        files->setWritablePath(writable_);
        engine::GLView::sharedOpenGLView()->setFrameSize(kWidth, kHeight);
        engine::GLView::sharedOpenGLView()->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
        DeviceConfig::isHd = 1;
        DeviceConfig::winSize = engine::Size(kWidth, kHeight);
        audio = engine::AudioEngine::getInstance()->useRecordingBackend();
        CharacterData::sharedCharacterData();
        GameVorlakSystem::Init();
    }
    ~BenchGame()
    {
        // The scene goes first: the field layer hands its hero back to the services.
        engine::Director::destroyInstance();
        GameVorlakSystem::Release();
        skeleton::SkeletonCache::destroyInstance();
        engine::purgeEngine();
        std::error_code ec;
        std::filesystem::remove_all(writable_, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::RecordingAudioBackend* audio = nullptr;

private:
    std::string writable_;
};
