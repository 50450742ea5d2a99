/*
 * Shows a window of viewSize_ onto a container node and scrolls by moving that container. Touches,
 * timed animation and the glide after a drag all end in applyOffset, which moves the container and
 * tells the delegate. The delegate may set an offset from inside that call, so the glide and the
 * zoom compare offsetSets_ before and after and give way if it changed. Offsets are container
 * positions: 0 at one end, usually negative at the other. Leaving the stage stops both timers and
 * drops the drag.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kStopDistanceSq = 1.0f;  // decelerating below a pixel a frame stops
}

ScrollView* ScrollView::create() { return create(Size(200, 200), nullptr); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    Layer::init();
    touchMode_ = TouchMode::OneByOne;
    touchPriority_ = 0;
    swallowsTouches_ = false;
    touchEnabled_ = true;
    viewSize_ = viewSize;
    // Called on Node directly, because this class's own setContentSize resizes the container once
    // there is one.
    Node::setContentSize(viewSize);
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    updateInset();
    return true;
}

ScrollView::~ScrollView() = default;

void ScrollView::setContainer(Node* container)
{
    if (!container || container == container_) return;
    // Keeps the new container alive in case removing the old one drops the last other reference to
    // it.
    RefPtr<Node> hold(container);
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(false);
    // With the anchor at the corner, the container's position is its lower-left corner even when
    // scaled, which the offset limits rely on.
    container_->setAnchorPoint(Point(0, 0));
    addChild(container_);
    updateInset();
}

void ScrollView::setViewSize(const Size& size)
{
    viewSize_ = size;
    Node::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(const Size& size)
{
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : contentSize_; }

Point ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Point(); }

Point ScrollView::maxContainerOffset() const { return Point(0, 0); }

// A view 200 wide over content 500 wide gives -300, and -800 at scale 2. Content narrower than the
// view gives a positive value.
Point ScrollView::minContainerOffset() const
{
    if (!container_) return Point();
    const Size& c = container_->getContentSize();
    return Point(viewSize_.width - c.width * container_->getScaleX(), viewSize_.height - c.height * container_->getScaleY());
}

// The insets are the scroll limits widened by a share of the view size; a glide that passes them
// is ended. They depend on view size, content size and scale, so a change to one of these must be
// followed by this call.
void ScrollView::updateInset()
{
    Point margin(viewSize_.width * kInsetFactor, viewSize_.height * kInsetFactor);
    maxInset_ = maxContainerOffset() + margin;
    minInset_ = minContainerOffset() - margin;
}

Point ScrollView::clamp(const Point& offset) const
{
    // The lower limit is applied last so that it wins when it exceeds the upper one: a view of 200
    // over content of 150 has limits 50 and 0, and each offset becomes 50. std::clamp would be
    // undefined with limits crossed like that.
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    // A content shorter than the view keeps its top (or left) edge at the view's.
    return Point(std::max(std::min(offset.x, hi.x), lo.x), std::max(std::min(offset.y, hi.y), lo.y));
}

void ScrollView::applyOffset(const Point& offset)
{
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) {
        // Holds the view through the callback, in which the delegate may release it.
        RefPtr<ScrollView> self(this);
        delegate_->scrollViewDidScroll(this);
    }
}

bool ScrollView::interrupted(unsigned setsBefore) const
{
    // The delegate chose an offset, or took the view off stage, while we were moving it.
    return offsetSets_ != setsBefore || !running_;
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    // The animated path counts twice, which does no harm, as interrupted only asks whether the
    // count changed.
    ++offsetSets_;
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    stopScrolling();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds)
{
    ++offsetSets_;
    stopScrolling();
    // Off stage the offset is set at once instead of animated. Turning away durations of zero or
    // less also keeps animationStep from dividing by zero.
    if (seconds <= 0 || !running_) {
        applyOffset(offset);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animDuration_ = seconds;
    animElapsed_ = 0;
    schedule(schedule_selector(ScrollView::animationStep));
}

void ScrollView::animationStep(float dt)
{
    animElapsed_ += dt;
    float t = std::min(1.0f, animElapsed_ / animDuration_);
    if (t >= 1) {
        // Unscheduled before the last move, so an animation the delegate starts from its callback
        // is not cancelled here.
        unschedule(schedule_selector(ScrollView::animationStep));
        applyOffset(animTo_);
        return;
    }
    applyOffset(animFrom_ + (animTo_ - animFrom_) * t);
}

void ScrollView::stopScrolling()
{
    unschedule(schedule_selector(ScrollView::deceleratingStep));
    unschedule(schedule_selector(ScrollView::animationStep));
}

bool ScrollView::isDecelerating() const { return isScheduled(schedule_selector(ScrollView::deceleratingStep)); }
bool ScrollView::isAnimating() const { return isScheduled(schedule_selector(ScrollView::animationStep)); }

void ScrollView::relocateContainer(bool animated)
{
    Point now = getContentOffset();
    Point target = clamp(now);
    if (target == now) return;
    setContentOffset(target, animated);
}

// Adds scrollDistance_ once per step whatever dt is, shrinking it by kDecelerationRate each time,
// so the glide's speed follows the frame rate.
void ScrollView::deceleratingStep(float dt)
{
    if (dragging_) {
        unschedule(schedule_selector(ScrollView::deceleratingStep));
        return;
    }
    Point offset = getContentOffset() + scrollDistance_;
    if (!bounceable_) offset = clamp(offset);
    scrollDistance_ = scrollDistance_ * kDecelerationRate;
    // Read just before the move, so that a change can only come from the delegate's callback.
    const unsigned sets = offsetSets_;
    applyOffset(offset);
    if (interrupted(sets)) return;
    bool slow = scrollDistance_.x * scrollDistance_.x + scrollDistance_.y * scrollDistance_.y <= kStopDistanceSq;
    bool farOut = offset.x > maxInset_.x || offset.x < minInset_.x || offset.y > maxInset_.y || offset.y < minInset_.y;
    if (slow || farOut) {
        // The glide ends before relocateContainer, which brings an offset outside the limits back:
        // eased when bounceable_, at once otherwise.
        unschedule(schedule_selector(ScrollView::deceleratingStep));
        relocateContainer(bounceable_);
    }
}

void ScrollView::setZoomScale(float scale)
{
    if (!container_) return;
    scale = std::clamp(scale, minScale_, maxScale_);
    if (scale == container_->getScaleX() && scale == container_->getScaleY()) return;
    // Keep the point at the middle of the view where it is.
    Point centre(viewSize_.width / 2, viewSize_.height / 2);
    Point inContainer = container_->parentToNodeTransform().apply(centre);
    container_->setScale(scale);
    // Measures how far scaling moved the centre point. With a view 200 wide and the container at
    // -50, the centre 100 is container point 150; at scale 2 it lands on 250, so the offset
    // changes by -150 to -200 and 150 * 2 - 200 is 100 again.
    Point after = container_->nodeToParentTransform().apply(inContainer);
    updateInset();
    const unsigned sets = offsetSets_;
    RefPtr<ScrollView> self(this);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    // An offset the delegate chose while hearing of the zoom stands, and the centring is skipped.
    if (interrupted(sets)) return;
    applyOffset(getContentOffset() + (centre - after));
}

float ScrollView::getZoomScale() const { return container_ ? container_->getScaleX() : 1.0f; }

bool ScrollView::isNodeVisible(Node* node) const
{
    if (!node || !container_) return false;
    // The node's box is taken to be in the container's coordinates, so the node should be a direct
    // child of the container.
    Rect inContainer = node->boundingBox();
    Rect inView = container_->nodeToParentTransform().applyRect(inContainer);
    return inView.intersectsRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

void ScrollView::registerWithTouchDispatcher()
{
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

bool ScrollView::isShownOnScreen() const
{
    // A hidden ancestor hides the view without changing its own flag, so the whole parent chain is
    // checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    // A second finger is refused while one is dragging; later events are matched by touchId_.
    if (dragging_ || !running_ || !isShownOnScreen() || direction_ == ScrollViewDirection::None) return false;
    Point local = convertToNodeSpace(touch->getLocation());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    // A touch catches content that is still gliding or animating and holds it where it is.
    stopScrolling();
    dragging_ = true;
    touchMoved_ = false;
    touchId_ = touch->getID();
    // Touch points are kept in the view's own space, which does not shift as the container moves.
    touchPoint_ = local;
    scrollDistance_ = Point();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    if (!dragging_ || touch->getID() != touchId_) return;
    Point local = convertToNodeSpace(touch->getLocation());
    Point move = local - touchPoint_;
    if (!touchMoved_) {
        // The threshold is measured over both axes, before the locked one is zeroed, so a sideways
        // move can also start a drag in a vertical view.
        if (move.length() < kMoveThreshold) return;
        // The drag starts here, without jumping by the threshold.
        touchMoved_ = true;
        touchPoint_ = local;
        return;
    }
    if (direction_ == ScrollViewDirection::Vertical) move.x = 0;
    if (direction_ == ScrollViewDirection::Horizontal) move.y = 0;
    touchPoint_ = local;
    Point offset = getContentOffset() + move;
    if (!bounceable_) offset = clamp(offset);
    // The latest move is kept as the speed with which the glide starts on release.
    scrollDistance_ = move;
    applyOffset(offset);
}

void ScrollView::onTouchEnded(Touch* touch)
{
    if (!dragging_ || touch->getID() != touchId_) return;
    bool moved = touchMoved_;
    dragging_ = false;
    touchMoved_ = false;
    touchId_ = -1;
    // Scheduled even if the last move was zero: the first step then counts as slow and brings an
    // overpulled container back within the limits.
    if (moved && running_) schedule(schedule_selector(ScrollView::deceleratingStep));
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    if (!dragging_ || touch->getID() != touchId_) return;
    bool moved = touchMoved_;
    dragging_ = false;
    touchMoved_ = false;
    touchId_ = -1;
    // A cancelled drag does not glide; it goes straight back within the limits.
    if (moved) relocateContainer(bounceable_);
}

void ScrollView::onExit()
{
    // Off stage nothing moves it and no delegate hears from it; its timers hold it no longer.
    stopScrolling();
    dragging_ = false;
    touchMoved_ = false;
    touchId_ = -1;
    // Called last, once the timers and drag state are cleared. An end event arriving later for the
    // old touch is ignored, since dragging_ is false.
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    if (!visible_) return;
    if (!clipping_) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    // This transform serves only the scissor rectangle; Layer::visit still receives the parent's.
    // The pop must follow the children, or the clip would stay on for nodes drawn afterwards.
    AffineTransform world = parentTransform.concat(nodeToParentTransform());
    renderer.pushScissor(world.applyRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parentTransform);
    renderer.popScissor();
}

} // namespace engine
