#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Touch;
}

/// The content of a scrolling list: knows its length and reacts to taps.
class AdjLayer : public engine::Layer {
public:
    void setContentsSizeMax(const engine::Size& s) { contentsSizeMax_ = s; }
    const engine::Size& getContentsSizeMax() const { return contentsSizeMax_; }
    void setViewSize(const engine::Size& s) { viewSize_ = s; }
    const engine::Size& getViewSize() const { return viewSize_; }

    /// The content's length in design pixels.
    virtual float getContentsLength() { return 0; }
    /// A tap at the touch, with the scroll view's content offset.
    virtual void touchAction(engine::Touch* touch, const engine::Point& contentOffset, engine::Node* scrollView) {}

protected:
    engine::Size contentsSizeMax_;
    engine::Size viewSize_;
};
