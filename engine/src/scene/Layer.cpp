#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer::Layer()
{
    ignoreAnchorForPosition_ = true;
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::registerWithTouchDispatcher()
{
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void Layer::onEnter()
{
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    if (touchEnabled_) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Node::onExit();
}

} // namespace engine
