#pragma once

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

/// A full-window node that can take touches: registers with the touch dispatcher while on stage.
/// By default a standard delegate at priority 0; setTouchMode(OneByOne) (or an override of
/// registerWithTouchDispatcher) makes it a targeted one with its priority and swallowing.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    Layer();
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void registerWithTouchDispatcher();

    enum class TouchMode { AllAtOnce, OneByOne };
    /// Changing any of these while registered registers again with the new settings.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    void onEnter() override;
    void onExit() override;
    Ref* getTouchOwner() override { return this; }

protected:
    void reregister();
    void updateRegistration();
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
};

} // namespace engine
