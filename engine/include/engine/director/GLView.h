#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, ShowAll };

/// The surface the game draws on: its size in pixels and the design resolution mapped into it.
class GLView {
public:
    static GLView* sharedOpenGLView();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size, or the frame size before a design resolution is set.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    /// Where the design area lies in the frame, in pixels (origin top left).
    const Rect& getViewportRect() const { return viewport_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// A window pixel (origin top left) to design coordinates (origin lower left).
    Point convertToDesign(const Point& windowPixel) const;

private:
    void updateViewport();
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    Rect viewport_;
    float scaleX_ = 1, scaleY_ = 1;
};

} // namespace engine
