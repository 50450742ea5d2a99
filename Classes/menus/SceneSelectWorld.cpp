/*
 * Puts one LayerStageSelect2 on a scene and holds a reference to it.
 */
#include "menus/SceneSelectWorld.h"

#include "menus/LayerStageSelect2.h"

SceneSelectWorld::~SceneSelectWorld() = default;

bool SceneSelectWorld::init()
{
    if (!Scene::init()) return false;
    layer = LayerStageSelect2::create();
    addChild(layer.get());
    return true;
}
