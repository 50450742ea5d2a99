#pragma once

#include "app/AsyncLoaderDelegate.h"
#include "engine/scene/Scene.h"

class AsyncResourceLoader;
class LayerGameVorlakField;

/// The battle scene: the loading screen while the first map loads, then the field layer.
class SceneGameVorlak : public engine::Scene, public AsyncLoaderDelegate {
public:
    ENGINE_CREATE_FUNC(SceneGameVorlak)
    ~SceneGameVorlak() override;
    bool init() override;
    /// Leaving the battle (also when the window closes) keeps the profile's spent items and gold.
    void onExit() override;

    void asyncResourceCallback(engine::Ref* object) override;
    void initAsyncLayer(engine::Ref* object) override;

    AsyncResourceLoader* getLoader() const { return loader; }
    LayerGameVorlakField* getFieldLayer() const { return fieldLayer; }

private:
    SceneGameVorlak() = default;

    AsyncResourceLoader* loader = nullptr;      // retained until the field layer shows
    LayerGameVorlakField* fieldLayer = nullptr;  // retained
};
