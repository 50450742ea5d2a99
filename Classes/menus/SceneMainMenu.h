#pragma once

#include "app/AsyncLoaderDelegate.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class AsyncResourceLoader;
class LayerMenuBackground;

/// The hub between battles: the loading screen while the menu background loads, then the menu.
class SceneMainMenu : public engine::Scene, public AsyncLoaderDelegate {
public:
    ENGINE_CREATE_FUNC(SceneMainMenu)
    ~SceneMainMenu() override;
    bool init() override;
    void asyncResourceCallback(engine::Ref* object) override;
    void initAsyncLayer(engine::Ref* object) override;
    LayerMenuBackground* getMenu() const { return menu.get(); }

private:
    SceneMainMenu();
    engine::RefPtr<AsyncResourceLoader> loader;
    engine::RefPtr<LayerMenuBackground> menu;
};
