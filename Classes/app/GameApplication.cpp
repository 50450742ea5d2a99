/*
 * Launch hands the view to the director, fixes the resolution and search paths, then runs the
 * prologue scene. Going to the background pauses the director and the music together, and coming
 * back resumes both.
 */
#include "app/GameApplication.h"

#include "Framework/DeviceConfig.h"
#include "menus/SceneProlog.h"
#include "app/TargetDeviceUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"

using namespace engine;

bool GameApplication::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::sharedOpenGLView());

    std::vector<std::string> searchPaths{"hd", "hd/font", "mainUI", "mainUI/fnt/number_a"};
    TargetDeviceUtils::enableRetinaDisplay(true, RELATIVE_SHOW_ALL);
    FileUtils::getInstance()->setSearchPaths(searchPaths);

    DeviceConfig::isHd = 1;
    // A single reading taken after the design resolution has been set; nothing here refreshes it
    // later.
    DeviceConfig::winSize = director->getWinSizeInPixels();

    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    director->setDisplayStats(false);
    // The interval is in seconds, about 0.0167 for 60 frames each second. The 1.0 keeps the
    // division out of integers, where 1 / 60 would be 0.
    director->setAnimationInterval(1.0 / 60);

    director->runWithScene(SceneProlog::create());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    Director::getInstance()->pause();
    AudioEngine::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground()
{
    Director::getInstance()->resume();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}
