#include "battle/LayerStoryPicture.h"

#include "engine/scene/Sprite.h"

using namespace engine;

LayerStoryPicture::~LayerStoryPicture()
{
    if (picture) picture->release();
}

bool LayerStoryPicture::init()
{
    return initWithColor(Color4B(255, 255, 255, 255), 0, 0);
}

void LayerStoryPicture::onEnter()
{
    LayerColor::onEnter();
}

void LayerStoryPicture::onExit()
{
    LayerColor::onExit();
}

void LayerStoryPicture::popThis() {}
