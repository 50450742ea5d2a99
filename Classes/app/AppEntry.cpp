/*
 * Starts, revives and shuts down the game for the platform. Whether the director already has a GL
 * view tells a first start from a recreated context: the first creates and runs the application,
 * the second restores GPU resources and keeps the running application. Shutdown frees the skeleton
 * cache, then the engine, then the application object.
 */
#include "app/AppEntry.h"

#include "app/GameApplication.h"
#include "engine/Engine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/Renderer.h"

#include "skeleton/SkeletonCache.h"

#include <memory>

using namespace engine;

namespace {
std::unique_ptr<GameApplication>& application()
{
    // A function-local static is built on first use, so it is ready whatever order other globals
    // are initialised in.
    static std::unique_ptr<GameApplication> app;
    return app;
}
} // namespace

void vorlakInit(int width, int height)
{
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) {
        GLView::sharedOpenGLView()->setFrameSize(float(width), float(height));
        application() = std::make_unique<GameApplication>();
        application()->run();
        return;
    }
    // The GL context was recreated: device copies of textures are gone, the game goes on.
    director->getRenderer()->invalidateDeviceObjects();
    TextureCache::getInstance()->reloadAllTextures();
    NotificationCenter::getInstance()->postNotification("event_come_to_foreground", nullptr);
    director->setGLDefaultValues();
}

bool vorlakStarted() { return application() != nullptr; }

void vorlakShutdown()
{
    skeleton::SkeletonCache::destroyInstance();
    purgeEngine();
    application().reset();
}
