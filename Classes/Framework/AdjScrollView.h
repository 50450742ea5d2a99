#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {
class ScrollView;
class Touch;
}
class AdjLayer;

/// A scroll view around an AdjLayer content that tells a tap from a drag and hands taps to the content.
class AdjScrollView : public engine::Layer, public engine::ScrollViewDelegate {
public:
    /// A finger moving more than this many pixels in x or y is dragging, not tapping.
    static constexpr float kTapSlop = 8;

    ENGINE_CREATE_FUNC(AdjScrollView)
    bool init() override;
    ~AdjScrollView() override;

    /// Sizes are design pixels; `extra` is not used. False when the scroll view cannot be made.
    bool setScrollView(AdjLayer* content, float viewWidth, float viewHeight, bool bounceable, bool vertical,
                       float contentLength, const engine::Point& position, const engine::Point& extra);
    /// Takes the content's current length.
    void refresh();

    engine::Size getViewSize() const;
    engine::Point getLB() const;
    engine::ScrollView* getScrollView() const { return scrollView; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override {}

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    AdjScrollView() = default;
    AdjLayer* content = nullptr;               // retained
    engine::ScrollView* scrollView = nullptr;  // retained, also a child
    float touchX = 0, touchY = 0;
    bool tap = false;
    bool vertical_ = true;
};
