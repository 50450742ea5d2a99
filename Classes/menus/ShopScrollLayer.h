#pragma once

#include "engine/scene/LayerColor.h"

/// The rows of the item shop's list; it takes the touches that land on the list.
class ShopScrollLayer : public engine::LayerColor {
public:
    static constexpr int kTouchPriority = 1;
    ENGINE_CREATE_FUNC(ShopScrollLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    ShopScrollLayer() = default;
    engine::Size winSize;
};
