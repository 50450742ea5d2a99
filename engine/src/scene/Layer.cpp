/*
 * Keeps a window-sized node's registration with the touch dispatcher in step with its settings and
 * its time on stage. While the layer is off stage the setters just store their values, and onEnter
 * registers with whatever they hold by then. On stage, a change of mode removes and adds the
 * delegate again, while a change of priority or swallowing is applied in place where possible.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer::Layer()
{
    // Position places the bottom-left corner, while the centre anchor still serves as the pivot
    // for rotation and scale.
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
    // Without this check, enabling twice on stage would register the layer twice.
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
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        d->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        d->addStandardDelegate(this, touchPriority_);
}

void Layer::setTouchMode(TouchMode mode)
{
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregister();
}

void Layer::setTouchPriority(int priority)
{
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    updateRegistration();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    updateRegistration();
}

void Layer::updateRegistration()
{
    // In place, so a touch this layer claimed (even inside its own began) stays its own.
    if (!touchEnabled_ || !running_ || touchMode_ != TouchMode::OneByOne) {
        reregister();
        return;
    }
    Director::getInstance()->getTouchDispatcher()->updateTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::reregister()
{
    if (!touchEnabled_ || !running_) return;
    // Removed first, so the layer does not stay listed under its former mode as well.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::onEnter()
{
    // Runs before Node::onEnter, so this layer is registered ahead of the child layers that enter
    // with it.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit()
{
    if (touchEnabled_) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Node::onExit();
}

} // namespace engine
