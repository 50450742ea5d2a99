#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// A gauge: a bar image cropped from the right to show a value in 0..1, gliding to a new target
/// over a fixed number of frame steps. The owner calls update() once per frame.
class SimpleProgressB : public engine::Node {
public:
    SimpleProgressB() = default;
    ENGINE_CREATE_FUNC(SimpleProgressB)
    ~SimpleProgressB() override;

    /// Only the first call makes the bar (anchor top left); later calls do nothing.
    void setSprite(const char* image);
    /// v <= 0 hides the gauge and keeps the value; otherwise shows it at min(v, 1). The bar itself
    /// changes at the next animation step.
    void setValue(float v);
    void setTargetValue(float t);
    float getIncValue() const;
    float getValue() const { return value; }
    float getTargetValue() const { return target; }
    bool isAnimating() const { return animating; }
    void setBarPos(const engine::Point& p);
    engine::Point getBarPos() const;
    engine::Sprite* getBar() const { return bar; }

    /// One animation step; the argument is not used.
    void update(float dt) override;

    virtual int getDurationFrame() const { return durationFrame; }
    /// At least one step.
    virtual void setDurationFrame(int frames) { durationFrame = frames < 1 ? 1 : frames; }
    virtual int getID() const { return id; }
    virtual void setID(int v) { id = v; }

protected:
    /// Shows `value` on the bar.
    virtual void showValue();

    engine::Sprite* bar = nullptr;  // retained, also a child
    float value = 0;
    float target = -1;
    float inc = 0;
    int durationFrame = 10;
    engine::Rect fullRect;
    bool animating = false;
    int id = 0;
};
