#pragma once

#include "app/AsyncLoaderDelegate.h"

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

class AsyncResourceLoader;

/// The title: loads the maker's logo, plays the title animation and waits for the start touch,
/// which builds the battle services and opens the main menu.
class LayerTitle : public engine::LayerColor, public AsyncLoaderDelegate {
public:
    /// Holds one hero figure of the title animation.
    class CharLoader {
    public:
        void set(const char* file, const engine::Point& pos, engine::Node* parent);
        engine::Sprite* get() const { return sprite.get(); }

    private:
        engine::RefPtr<engine::Sprite> sprite;
    };

    ENGINE_CREATE_FUNC(LayerTitle)
    bool init() override;
    void asyncResourceCallback(engine::Ref* object) override;
    void initAsyncLayer(engine::Ref* object) override;
    void titleAction();
    void mentBlink(engine::Node* sign);
    void charSpread();
    void gameStart();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    bool isStartReady() const { return startReady; }
    bool isLoading() const { return loader != nullptr; }
    /// Seconds from the start of the title animation to the start sign.
    static constexpr float kStartSignTime = 4.7f;

private:
    LayerTitle() = default;
    engine::Sprite* addFaded(const char* file, float x, float y, int z);

    AsyncResourceLoader* loader = nullptr;  // a child until the load ends
    engine::RefPtr<engine::Sprite> startSign;
    engine::RefPtr<engine::Sprite> titleLine;
    bool startReady = false;
    bool started = false;
    CharLoader figures[3];
};
