/*
 * Wraps a single LayerTitle in a scene; init() fails without the layer.
 */
#include "menus/SceneTitle.h"

#include "menus/LayerTitle.h"

SceneTitle::SceneTitle() = default;
SceneTitle::~SceneTitle() = default;

bool SceneTitle::init()
{
    if (!Scene::init()) return false;
    layer = LayerTitle::create();
    if (!layer) return false;
    addChild(layer.get());
    return true;
}
