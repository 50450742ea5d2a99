#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

/// The picture tutorial of the main menu: three pictures, one touch each, then the menu again.
class LayerTutorial2 : public engine::LayerColor {
public:
    static constexpr int kPages = 3;
    ENGINE_CREATE_FUNC(LayerTutorial2)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    virtual bool getLoadedFirstStartStage() { return loadedFirstStartStage; }
    virtual void setLoadedFirstStartStage(bool loaded) { loadedFirstStartStage = loaded; }
    int getPage() const { return page; }

private:
    LayerTutorial2() = default;
    engine::RefPtr<engine::Sprite> picture;
    int page = 0;
    bool closed = false;
    bool loadedFirstStartStage = false;
};
