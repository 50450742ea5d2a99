#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The renderer that draws nothing: the scene graph, actions and timers still run.
class NullRenderer : public Renderer {
public:
    const char* getName() const override { return "null"; }

protected:
    void flush(const DrawList&) override {}
};

} // namespace engine
