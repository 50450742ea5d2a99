/*
 * Brings the engine's singletons to a known state before each test and destroys them afterwards,
 * treating unexpected file misses as failures. TempDir gives tests a folder of their own to fill.
 */
#include "EngineFixture.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "skeleton/SkeletonCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // mkdtemp() overwrites the six X in place, so it needs a writable string of our own.
    std::string templ = (fs::temp_directory_path() / "vorlak-test-XXXXXX").string();
    char* made = mkdtemp(templ.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& contents) const
{
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << contents;
    return p.string();
}

void EngineFixture::SetUp()
{
    // The process id keeps test programs running side by side out of each other's folder.
    writable_ = (fs::temp_directory_path() / ("vorlak-writable-" + std::to_string(::getpid()))).string();
    auto* files = engine::FileUtils::getInstance();
    files->setResourceRoot(VORLAK_TEST_RESOURCE_DIR);
    files->setSearchPaths({});
    files->setWritablePath(writable_);
    files->clearMisses();
    engine::GLView::sharedOpenGLView()->setFrameSize(1136, 640);
    // Same size as the frame, so one design unit is one pixel.
    engine::GLView::sharedOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
    engine::Director::getInstance();
}

void EngineFixture::TearDown()
{
    // Read before purgeEngine(). ADD_FAILURE does not return, so the clean-up below still runs.
    if (!allowMisses_)
        for (const std::string& miss : engine::FileUtils::getInstance()->getMissedFiles())
            ADD_FAILURE() << "file asked for and not found: " << miss;
    skeleton::SkeletonCache::destroyInstance();
    engine::purgeEngine();
    std::error_code ec;
    fs::remove_all(writable_, ec);
}

void EngineFixture::runEmptyScene()
{
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->stepFrame();
}

void EngineFixture::stepFrames(int n)
{
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->stepFrame();
}
