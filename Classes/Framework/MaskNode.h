#pragma once

#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
class SpriteFrame;
}

/// A render texture holding a sprite frame, into which an object sprite is drawn as a mask.
class MaskNode : public engine::Node {
public:
    /// Null when the frame or sprite is missing or the frame is empty.
    static MaskNode* createMaskForObject(engine::SpriteFrame* frame, engine::Sprite* sprite);
    ~MaskNode() override;

    void mask() { maskWithoutClear(); }
    void maskWithoutClear();
    void maskWithClear(float r, float g, float b, float a);
    void reDrawMask() { maskWithoutClear(); }
    engine::Sprite* maskSprite() const { return object_; }

    engine::RenderTexture* getMasked() const { return masked_; }
    void setMasked(engine::RenderTexture* texture);

private:
    MaskNode() = default;
    engine::Sprite* object_ = nullptr;          // retained
    engine::RenderTexture* masked_ = nullptr;  // retained
};
