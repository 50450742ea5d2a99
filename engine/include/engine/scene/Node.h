#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Macros.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Node;

/// A timer callback: a member function of a node taking the elapsed seconds.
using SEL_SCHEDULE = void (Ref::*)(float);
/// A callback with no argument, with the sender node, or with the sender and a data object.
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

#define schedule_selector(S) static_cast<::engine::SEL_SCHEDULE>(&S)
#define callfunc_selector(S) static_cast<::engine::SEL_CallFunc>(&S)
#define callfuncN_selector(S) static_cast<::engine::SEL_CallFuncN>(&S)
#define callfuncND_selector(S) static_cast<::engine::SEL_CallFuncND>(&S)
#define callfuncO_selector(S) static_cast<::engine::SEL_CallFuncO>(&S)
#define menu_selector(S) static_cast<::engine::SEL_MenuHandler>(&S)

constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
constexpr int kNodeTagInvalid = -1;

/// The scene-graph element: a transform, children ordered by z then arrival, actions and timers.
class Node : public Ref {
public:
    Node();
    ENGINE_CREATE_FUNC(Node)
    virtual bool init() { return true; }
    ~Node() override;

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    /// Stops every action and timer of this node and its subtree.
    virtual void cleanup();

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* d) { userData_ = d; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* o);

    // Lifecycle: enter runs children first, then marks this node running. A child added while its
    // parent enters is entered with it; one taken away while its parent exits is exited.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Geometry
    virtual void setPosition(const Point& p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    virtual void setAnchorPoint(const Point& p);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    const Point& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s);
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float d);
    void setSkewY(float d);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    /// Layers and scenes sit by their lower-left corner whatever the anchor (they still scale and rotate about it).
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    /// An extra transform applied about the anchor after scale and rotation (the orbit camera's term).
    void setAdditionalTransform(const AffineTransform& t);
    void clearAdditionalTransform();
    const AffineTransform* getAdditionalTransform() const { return hasAdditional_ ? &additional_ : nullptr; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(const Point& world) const;
    Point convertToWorldSpace(const Point& local) const;
    Point convertToNodeSpaceAR(const Point& world) const;
    Point convertToWorldSpaceAR(const Point& local) const;
    /// The content rectangle in the parent's coordinates.
    virtual Rect boundingBox() const;

    // Colour and opacity: held by every node, applied by what draws; not passed to children.
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }

    // Drawing
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    /// Draws this node only, with its world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& world) {}

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers; a timer set again updates the existing one.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Per-frame update while scheduleUpdate is on.
    virtual void update(float dt) {}
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;

    /// Freezes this node's current timers and actions (not its children's); later ones still run.
    virtual void pauseSchedulerAndActions();
    /// Resumes every timer and action of this node.
    virtual void resumeSchedulerAndActions();

    unsigned getOrderOfArrival() const { return orderOfArrival_; }
    /// Counts the pauses of this node's actions, so a running action can tell it was paused.
    unsigned getActionPauseCount() const { return actionPauses_; }

protected:
    void sortChildrenIfNeeded();
    void insertChild(Node* child, int z);

    std::vector<Node*> children_;  // retained
    Node* parent_ = nullptr;       // not retained
    int tag_ = kNodeTagInvalid;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    bool reorderDirty_ = false;
    bool running_ = false;
    bool entering_ = false;  // inside onEnter, before running_ is set
    bool visible_ = true;
    bool ignoreAnchorForPosition_ = false;
    bool hasAdditional_ = false;

    Point position_;
    Point anchorPoint_;
    Point anchorPointInPoints_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    AffineTransform additional_;

    Color3B color_;
    uint8_t opacity_ = 255;

    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;  // retained

private:
    friend class ActionManager;
    unsigned actionPauses_ = 0;
};

} // namespace engine
