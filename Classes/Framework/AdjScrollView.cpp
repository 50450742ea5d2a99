/*
 * Wraps a list content in an engine scroll view and watches the same touches as that view, to tell
 * taps from drags. setScrollView builds the view and stores the content; until it succeeds,
 * refresh does nothing, taps go nowhere and the size and position getters return defaults. A touch
 * starts out as a tap, loses that state once it moves too far, and is handed to the content on
 * release if it is still a tap.
 */
#include "Framework/AdjScrollView.h"

#include "Framework/AdjLayer.h"
#include "Framework/DeviceConfig.h"

#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

using namespace engine;

bool AdjScrollView::init()
{
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);  // the scroll view itself needs the same touch to drag
    return true;
}

AdjScrollView::~AdjScrollView()
{
    safeRelease(scrollView);
    safeRelease(content);
}

bool AdjScrollView::setScrollView(AdjLayer* content_, float viewWidth, float viewHeight, bool bounceable,
                                  bool vertical, float contentLength, const Point& position, const Point&)
{
    // Works once per instance: after a successful call scrollView is set and a further call
    // returns false.
    if (!content_ || scrollView) return false;
    const Size view(DeviceConfig::relativePixel(viewWidth), DeviceConfig::relativePixel(viewHeight));
    content_->setPosition(Point(0, 0));
    content_->setAnchorPoint(Point(0, 0));
    ScrollView* sv = ScrollView::create(view, content_);
    if (!sv) return false;
    scrollView = sv;
    scrollView->retain();
    scrollView->setBounceable(bounceable);
    content = content_;
    content->retain();
    scrollView->setContentOffset(Point(0, 0));
    vertical_ = vertical;
    // Across the scroll direction the content is as large as the view; along it, contentLength
    // decides.
    if (vertical) {
        scrollView->setContentSize(Size(view.width, DeviceConfig::relativePixel(contentLength)));
        scrollView->setDirection(ScrollViewDirection::Vertical);
    } else {
        scrollView->setContentSize(Size(DeviceConfig::relativePixel(contentLength), view.height));
        scrollView->setDirection(ScrollViewDirection::Horizontal);
    }
    // Comes after setContentSize, because the content is told the size read back from the scroll
    // view.
    content->setContentsSizeMax(scrollView->getContentSize());
    content->setViewSize(view);
    scrollView->setDelegate(this);
    DeviceConfig::setPosition(position.x, position.y, scrollView);
    addChild(scrollView);
    scrollView->updateInset();
    return true;
}

void AdjScrollView::refresh()
{
    if (!scrollView || !content) return;
    const float length = content->getContentsLength();
    if (vertical_) {
        const Size view = scrollView->getViewSize();
        scrollView->setContentSize(Size(view.width, DeviceConfig::relativePixel(length)));
        const float fit = view.height - DeviceConfig::relativePixel(8);
        if (length - 50 > fit) scrollView->setContentOffset(Point(0, -(fit + DeviceConfig::relativePixel(50))));
    }
    scrollView->updateInset();
}

Size AdjScrollView::getViewSize() const { return scrollView ? scrollView->getViewSize() : Size(); }
Point AdjScrollView::getLB() const { return scrollView ? scrollView->getPosition() : Point(); }

bool AdjScrollView::onTouchBegan(Touch* touch)
{
    touchX = touch->getLocation().x;
    touchY = touch->getLocation().y;
    tap = true;
    return true;
}

void AdjScrollView::onTouchMoved(Touch* touch)
{
    // Nothing sets tap again before the next touch begins, so returning to the start point does
    // not restore it. From x = 100, a move to 108 is still a tap and one to 109 is a drag.
    if (std::fabs(touch->getLocation().x - touchX) > kTapSlop || std::fabs(touch->getLocation().y - touchY) > kTapSlop)
        tap = false;
}

void AdjScrollView::onTouchEnded(Touch* touch)
{
    if (tap && content && scrollView) content->touchAction(touch, scrollView->getContentOffset(), scrollView);
}
