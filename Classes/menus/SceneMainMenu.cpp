/*
 * Shows a loader while the lobby background image loads, then swaps it for the menu. The loader
 * calls asyncResourceCallback, which creates the menu and queues initAsyncLayer to put it on
 * stage.
 */
#include "menus/SceneMainMenu.h"

#include "app/AsyncResourceLoader.h"
#include "menus/LayerMenuBackground.h"

#include "engine/Actions.h"

using namespace engine;

SceneMainMenu::SceneMainMenu() = default;
SceneMainMenu::~SceneMainMenu() = default;

bool SceneMainMenu::init()
{
    if (!Scene::init()) return false;
    loader = AsyncResourceLoader::create();
    addChild(loader.get());
    loader->addLoadImage("mainUI/lobby_bg.png");
    loader->start(AsyncResourceLoader::MODE_NOW_LOADING, this,
                  callfuncO_selector(SceneMainMenu::asyncResourceCallback), this, true, false);
    return true;
}

void SceneMainMenu::asyncResourceCallback(Ref*)
{
    if (menu || !loader) return;
    menu = LayerMenuBackground::create();
    // Queued as an action, so the loader is not removed inside its own callback; repeated
    // callbacks stop at the check above.
    loader->runAction(Sequence::create(CallFunc::create([this] { initAsyncLayer(this); })));
}

void SceneMainMenu::initAsyncLayer(Ref*)
{
    if (menu && !menu->getParent()) addChild(menu.get());
    if (loader) {
        loader->removeFromParentAndCleanup(true);
        loader.reset();
    }
}
