/*
 * Wraps one LayerStoryPicture as a scene, holding its own reference from init until the destructor
 * releases it.
 */
#include "battle/SceneStoryPicture.h"

#include "battle/LayerStoryPicture.h"

int SceneStoryPicture::_value = 0;

SceneStoryPicture::~SceneStoryPicture()
{
    if (pictureLayer) pictureLayer->release();
}

bool SceneStoryPicture::init()
{
    if (!Scene::init()) return false;
    pictureLayer = LayerStoryPicture::create();
    pictureLayer->retain();
    addChild(pictureLayer);
    return true;
}
