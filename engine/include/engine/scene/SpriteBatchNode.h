#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

/// The parent of sprites cut from one sheet page. Its sprite children share its texture, so the
/// renderer draws them as one batch. A sprite from another image is refused with a log line.
class SpriteBatchNode : public Node {
public:
    /// A missing image logs once and gives a batch over a placeholder texture (never null).
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return texture_; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    SpriteBatchNode() = default;
    Texture2D* texture_ = nullptr;  // retained
};

} // namespace engine
