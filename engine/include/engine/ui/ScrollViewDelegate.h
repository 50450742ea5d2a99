#pragma once

namespace engine {

class ScrollView;

/// Hears a ScrollView move its content or change its zoom.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

} // namespace engine
