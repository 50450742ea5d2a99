/*
 * Claims and swallows touches while on stage, starting on enter and stopping on exit.
 */
#include "battle/panels/LayerPlayShopUntochable.h"

void LayerPlayShopUntochable::onEnter()
{
    Layer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void LayerPlayShopUntochable::onExit()
{
    setTouchEnabled(false);
    Layer::onExit();
}
