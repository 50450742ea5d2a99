#pragma once

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

/// A full-window node that can take touches: registers with the touch dispatcher while on stage.
/// By default a standard delegate at priority 0; override registerWithTouchDispatcher for targeted.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    Layer();
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    Ref* getTouchOwner() override { return this; }

protected:
    bool touchEnabled_ = false;
};

} // namespace engine
