#pragma once

#include "engine/scene/LayerColor.h"

/// A screen that switches its own menus' touch off while a panel of its own is open over it.
class LayerMenuUntouchable : public engine::LayerColor {
public:
    virtual void setMenuTouchEnable() = 0;
    virtual void setMenuTouchDisable() = 0;
};
