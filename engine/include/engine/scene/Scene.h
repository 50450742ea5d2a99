#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows; placed by its lower-left corner, the size of the window.
class Scene : public Node {
public:
    Scene();
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;

};

} // namespace engine
