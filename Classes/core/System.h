#pragma once

#include "engine/scene/Node.h"

/// Base of the battle's managers; the battle director calls their frame step.
class System : public engine::Node {
public:
    void update(float dt) override = 0;
    virtual void pause() {}
    virtual void resume() {}

    /// Moves the system under `node` (none: off the tree) without stopping what it runs.
    void setParentNode(engine::Node* node);

protected:
    System() = default;
    /// Delayed work runs only on stage: a system outside the tree is hung under the running scene.
    void hangForDelays(const char* name);
};
