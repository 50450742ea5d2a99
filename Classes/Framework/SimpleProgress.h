#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
}

/// A gauge whose bar is a nine-slice image resized to gauge width x value.
class SimpleProgress : public engine::Node {
public:
    /// Autoreleased; the gauge's content size is the image's size.
    static SimpleProgress* create(const char* image, const engine::Rect& capInsets);
    ~SimpleProgress() override;

    /// Redraws at once.
    void setValue(float v);
    void setTargetValue(float t);
    float getValue() const { return value_; }
    void update(float dt) override;
    engine::Scale9Sprite* getBar() const { return bar_; }

private:
    SimpleProgress() = default;
    void resizeBar();

    engine::Scale9Sprite* bar_ = nullptr;  // retained, also a child
    float value_ = 0;
    float target_ = -1;
    float inc_ = 0;
    int durationFrame_ = 10;
};
