/*
 * Sizes a node to the window and places it by its bottom-left corner, with its centre as the pivot
 * for rotation and scale.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene::Scene()
{
    ignoreAnchorForPosition_ = true;
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
