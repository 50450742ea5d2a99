#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollViewDelegate;

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

/// A window of viewSize onto a larger container, dragged by a finger. The content offset is the
/// container's position; its limits are [viewSize - contentSize x zoom, 0] per axis (the top of a
/// short content stays at the top). An unanimated setContentOffset is kept exactly, even beyond
/// the limits; only the end of a drag brings the content back inside (animated when bounceable),
/// after decelerating. Touches inside the view are claimed at priority 0 without swallowing.
/// Drawing is clipped to the view by a renderer scissor. An offset set from a delegate callback
/// is kept: the view's own motion yields to it. A view off stage stops moving and stays silent.
class ScrollView : public Layer {
public:
    static constexpr float kMoveThreshold = 7;        // design pixels a finger moves before it drags
    static constexpr float kDecelerationRate = 0.95f; // per frame
    static constexpr float kBounceDuration = 0.15f;   // seconds
    static constexpr float kInsetFactor = 0.2f;       // overscroll allowed while decelerating, of the view size

    ScrollView() = default;
    static ScrollView* create();
    /// With a null container an empty layer of the view's size is made.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);
    ~ScrollView() override;

    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float s) { minScale_ = s; }
    void setMaxScale(float s) { maxScale_ = s; }

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    /// The container's content size (the view's own node size is the view size).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(ScrollViewDirection d) { direction_ = d; }
    ScrollViewDirection getDirection() const { return direction_; }
    void setBounceable(bool b) { bounceable_ = b; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool c) { clipping_ = c; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    /// Recomputes the overscroll margins after the view or content size changed.
    void updateInset();

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool isDecelerating() const;
    bool isAnimating() const;
    /// Whether any part of a container child shows in the view.
    bool isNodeVisible(Node* node) const;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    Point clamp(const Point& offset) const;
    void applyOffset(const Point& offset);
    void relocateContainer(bool animated);
    void stopScrolling();
    void deceleratingStep(float dt);
    void animationStep(float dt);
    bool isShownOnScreen() const;
    bool interrupted(unsigned setsBefore) const;

    Node* container_ = nullptr;  // child
    ScrollViewDelegate* delegate_ = nullptr;  // not retained
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int touchId_ = -1;
    Point touchPoint_;
    Point scrollDistance_;
    Point minInset_, maxInset_;
    float minScale_ = 0.5f, maxScale_ = 2.0f;
    Point animFrom_, animTo_;
    float animDuration_ = 0, animElapsed_ = 0;
    unsigned offsetSets_ = 0;  // offsets asked for from outside, counted
};

} // namespace engine
