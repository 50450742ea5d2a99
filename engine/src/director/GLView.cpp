/*
 * Fits a design-sized scene into the window. Both setters recompute the cached viewport and
 * scales, which convertToDesign() reads to turn window points into design ones. Until a design
 * size is set, the frame size stands in for it.
 */
#include "engine/director/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::sharedOpenGLView()
{
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height)
{
    frameSize_ = Size(width, height);
    updateViewport();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designSize_ = Size(width, height);
    policy_ = policy;
    updateViewport();
}

Size GLView::getDesignResolutionSize() const
{
    return hasDesignResolution() ? designSize_ : frameSize_;
}

void GLView::updateViewport()
{
    Size design = getDesignResolutionSize();
    if (design.width <= 0 || design.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        scaleX_ = scaleY_ = 1;
        return;
    }
    scaleX_ = frameSize_.width / design.width;
    scaleY_ = frameSize_.height / design.height;
    // One scale for both axes keeps the proportions. A 480x320 design in an 800x600 frame gets
    // min(1.667, 1.875), so it covers 800x533.3 with bars of 33.3 above and below.
    if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    float w = design.width * scaleX_, h = design.height * scaleY_;
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Point GLView::convertToDesign(const Point& p) const
{
    Size design = getDesignResolutionSize();
    float x = (p.x - viewport_.origin.x) / scaleX_;
    float y = (p.y - viewport_.origin.y) / scaleY_;
    return Point(x, design.height - y);
}

} // namespace engine
