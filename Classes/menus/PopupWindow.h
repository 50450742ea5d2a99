#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// The shared look of the small popups: the window image with its decoration, rising 20 pixels
/// into place while it fades in.
class PopupWindow {
public:
    /// Builds the window on `parent` at its usual place.
    void build(engine::Node* parent);
    /// The case's text on the window at (320, textY) inside it.
    void setText(const std::string& text, float textY);
    /// Runs the rise-and-fade; `then` (may be empty) runs when it ends.
    void appear(std::function<void()> then);
    engine::Sprite* getWindow() const { return window.get(); }

private:
    engine::RefPtr<engine::Sprite> window;
};
