/*
 * Holds the scene tree: parents own their children, pass enter, exit and cleanup calls down to
 * them, and draw them in z order. Being on stage (running_) decides whether actions and timers run
 * or wait, since onEnter resumes them and onExit pauses them. Callbacks may add or remove nodes at
 * any point, so walks over children for these calls use retained snapshots and check each child's
 * state again before calling it. Drawing multiplies each node's transform onto its parent's on the
 * way down, with lazy sorting just before the children are visited.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Shared by all nodes and raised on each insert or reorder, so siblings with equal z keep the
// order in which they were placed.
unsigned gGlobalOrderOfArrival = 1;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// A snapshot of children, each retained, so callbacks may change the tree while we walk it.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children)
{
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its back pointer is cleared rather
        // than left dangling.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    safeRelease(userObject_);
}

void Node::setUserObject(Ref* o)
{
    // Retain comes before release, so setting the object already held cannot destroy it in
    // between.
    if (o) o->retain();
    safeRelease(userObject_);
    userObject_ = o;
}

// A null child is let through to the three-argument overload, whose assert reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder, int tag)
{
    ENGINE_ASSERT(child != nullptr, "addChild of null");
    ENGINE_ASSERT(child->parent_ == nullptr, "child already has a parent");
    ENGINE_ASSERT(child != this, "a node cannot be its own child");
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Set before onEnter, so the child's callbacks can already reach their parent.
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    } else if (entering_) {
        // Added while this node enters: entered now; the transition-finished call follows with ours.
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int z)
{
    // The list owns one reference to each child, given back by removeChild,
    // removeAllChildrenWithCleanup or the destructor.
    child->retain();
    child->zOrder_ = z;
    child->orderOfArrival_ = gGlobalOrderOfArrival++;
    children_.push_back(child);
    reorderDirty_ = true;
}

Node* Node::getChildByTag(int tag) const
{
    // The invalid tag marks an untagged node, so a search for it finds nothing rather than the
    // first untagged child.
    if (tag == kNodeTagInvalid) return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanupChild)
{
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Keeps the child alive until this method returns, even if a callback or the release below
    // drops the last other reference.
    RefPtr<Node> hold(child);
    // Whether the child is on stage, not the parent: a parent in the middle of its own exit
    // has stopped running, its children not yet.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanupChild) child->cleanup();
    // Exit callbacks may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanupChild)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren)
{
    std::vector<Node*> old;
    // The list is emptied before any callback runs. A callback that calls removeChild on one of
    // the old children finds nothing to remove, so no child is released twice, and a child added
    // by a callback lands in the new list and stays.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanupChildren) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanupSelf)
{
    // The parent may hold the last reference, so this node can be gone when the call returns;
    // touch no member after it.
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::reorderChild(Node* child, int zOrder)
{
    ENGINE_ASSERT(child && child->parent_ == this, "reorderChild of a node that is not a child");
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child above siblings of the same z. With A at 1 and B at 2,
    // both z 0, reorderChild(A, 0) gives A number 3 and draws it after B.
    child->orderOfArrival_ = gGlobalOrderOfArrival++;
    reorderDirty_ = true;
}

void Node::sortChildrenIfNeeded()
{
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

void Node::cleanup()
{
    // Drops actions and timers for the whole subtree, whereas onExit merely pauses them. A node
    // removed without cleanup can therefore be added again and carry on where it stopped.
    stopAllActions();
    unscheduleAllSelectors();
    for (auto& child : snapshot(children_)) child->cleanup();
}

void Node::onEnter()
{
    // Children enter before this node counts as running. The flag lets addChild tell this phase
    // from being off stage, so a child added by a callback is entered as well.
    entering_ = true;
    // A callback may have moved a sibling to another parent, or addChild may have entered it
    // already; the two checks skip both cases.
    for (auto& child : snapshot(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
    entering_ = false;
    // Also starts whatever was scheduled or run during the children's callbacks, which was added
    // paused because running_ was still false.
    resumeSchedulerAndActions();
    running_ = true;
}

void Node::onEnterTransitionDidFinish()
{
    for (auto& child : snapshot(children_))
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (auto& child : snapshot(children_))
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a node added by one of their exit callbacks is not
    // entered into a tree that is leaving the stage.
    running_ = false;
    for (auto& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::setPosition(const Point& p) { position_ = p; }

void Node::setAnchorPoint(const Point& p)
{
    anchorPoint_ = p;
    // Cached product that setContentSize must keep up to date too: size 200x100 with anchor (0.5,
    // 0.5) gives (100, 50).
    anchorPointInPoints_ = Point(contentSize_.width * p.x, contentSize_.height * p.y);
}

void Node::setContentSize(const Size& s)
{
    contentSize_ = s;
    anchorPointInPoints_ = Point(s.width * anchorPoint_.x, s.height * anchorPoint_.y);
}

void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float d) { skewX_ = d; }
void Node::setSkewY(float d) { skewY_ = d; }
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

void Node::setAdditionalTransform(const AffineTransform& t)
{
    additional_ = t;
    hasAdditional_ = true;
}

void Node::clearAdditionalTransform()
{
    additional_ = AffineTransform::identity();
    hasAdditional_ = false;
}

AffineTransform Node::nodeToParentTransform() const
{
    Point origin = position_;
    // The anchor is added here and subtracted again at the end. Without rotation, scale or skew
    // the two cancel, and position_ marks the bottom-left corner.
    if (ignoreAnchorForPosition_) origin += anchorPointInPoints_;
    // translate(origin) * rotate * skew * scale * additional * translate(-anchor), in closed form
    // where it can be: this runs for every node every frame.
    float c = 1, s = 0;
    if (rotation_ != 0) {
        // The sign is flipped so that positive degrees turn clockwise with y pointing up: at 90
        // degrees the point (1, 0) goes to (0, -1).
        float r = -rotation_ * std::numbers::pi_v<float> / 180.0f;
        c = std::cos(r);
        s = std::sin(r);
    }
    AffineTransform t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, origin.x, origin.y};
    // Skew and the additional transform sit between rotation and the anchor shift, so the product
    // is built step by step here.
    if (skewX_ != 0 || skewY_ != 0 || hasAdditional_) {
        const float k = std::numbers::pi_v<float> / 180.0f;
        t = AffineTransform::translation(origin.x, origin.y).concat(AffineTransform{c, s, -s, c, 0, 0});
        if (skewX_ != 0 || skewY_ != 0)
            t = t.concat(AffineTransform{1, std::tan(skewY_ * k), std::tan(skewX_ * k), 1, 0, 0});
        t = t.concat(AffineTransform::scale(scaleX_, scaleY_));
        if (hasAdditional_) t = t.concat(additional_);
    }
    const float ax = anchorPointInPoints_.x, ay = anchorPointInPoints_.y;
    // Multiplying by translate(-anchor) on the right changes just tx and ty. With scale 2,
    // position (100, 100) and anchor (50, 50), tx is 100 - 2 * 50 = 0, so local x 50 lands on 100,
    // the node's position.
    t.tx -= t.a * ax + t.c * ay;
    t.ty -= t.b * ax + t.d * ay;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so the node's own transform is applied first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Point Node::convertToNodeSpace(const Point& world) const { return worldToNodeTransform().apply(world); }
Point Node::convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }
// The AR variants measure from the anchor point instead of the bottom-left corner, so (0, 0)
// stands for the anchor itself.
Point Node::convertToNodeSpaceAR(const Point& world) const { return convertToNodeSpace(world) - anchorPointInPoints_; }
Point Node::convertToWorldSpaceAR(const Point& local) const { return convertToWorldSpace(local + anchorPointInPoints_); }

Rect Node::boundingBox() const
{
    // In the parent's space and from this node's own size; children that reach beyond it are not
    // counted.
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    if (!visible_) return;
    AffineTransform world = parentTransform.concat(nodeToParentTransform());
    sortChildrenIfNeeded();
    // The index carries on across draw. Children at z -1, 0 and 2 come out as -1, this node, 0, 2,
    // which relies on the sort just done.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

Action* Node::runAction(Action* action)
{
    ENGINE_ASSERT(action != nullptr, "runAction of null");
    // Off stage the action is added paused and waits for onEnter; the scheduling calls below pass
    // !running_ for the same reason.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }
unsigned Node::numberOfRunningActions() const { return actionManager()->numberOfRunningActionsInTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }
void Node::scheduleUpdateWithPriority(int priority) { scheduler()->scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }
void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0, kRepeatForever, 0); }
void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }
void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unschedule(selector, this); }

void Node::unscheduleAllSelectors()
{
    // Also the per-frame update: cleanup must leave no callback behind.
    scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const { return scheduler()->isScheduled(selector, this); }

void Node::pauseSchedulerAndActions()
{
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

} // namespace engine
