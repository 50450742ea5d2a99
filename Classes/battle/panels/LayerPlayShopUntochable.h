#pragma once

#include "engine/scene/Layer.h"

/// Swallows every touch while the in-battle shop shuffles its goods.
class LayerPlayShopUntochable : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerPlayShopUntochable)
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
};
