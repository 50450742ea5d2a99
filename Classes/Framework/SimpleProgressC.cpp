/*
 * Shows the value by stretching the whole bar sideways, so the texture rectangle stays uncropped.
 */
#include "Framework/SimpleProgressC.h"

#include "engine/scene/Sprite.h"

void SimpleProgressC::setSprite(const char* image)
{
    if (bar) return;
    SimpleProgressB::setSprite(image);
    bar->setAnchorPoint(engine::Point(0, 0));
}

void SimpleProgressC::showValue()
{
    if (bar) bar->setScaleX(value);
}
