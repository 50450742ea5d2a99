#pragma once

#include "engine/scene/Node.h"

/// Base of the battle's managers; the battle director calls their frame step.
class System : public engine::Node {
public:
    void update(float dt) override = 0;
    virtual void pause() {}
    virtual void resume() {}

protected:
    System() = default;
};
