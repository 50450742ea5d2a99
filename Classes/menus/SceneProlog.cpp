/*
 * Wraps a single LayerProlog in a scene; init() fails if the layer cannot be created.
 */
#include "menus/SceneProlog.h"

#include "menus/LayerProlog.h"

SceneProlog::SceneProlog() = default;
SceneProlog::~SceneProlog() = default;

bool SceneProlog::init()
{
    if (!Scene::init()) return false;
    layer = LayerProlog::create();
    if (!layer) return false;
    addChild(layer.get());
    return true;
}
