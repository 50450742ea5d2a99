#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class StandardTouchDelegate;
class TargetedTouchDelegate;
class TouchDelegate;

/// A finger event from the platform, in design coordinates.
struct TouchPoint {
    int id;
    Point location;
};

/// Hands touches to delegates: targeted ones in ascending priority (newest first among equals),
/// each may claim and swallow; then standard ones get what nobody swallowed. During a transition
/// nothing new begins or moves, and a lifted finger is a cancel.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    /// Changes a registered targeted delegate in place: the touches it claimed stay its own.
    void updateTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    /// Cancels every finger down (a scene change starts): claimers hear a cancel.
    void cancelAllTouches();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool dispatchEvents_ = true;
};

} // namespace engine
