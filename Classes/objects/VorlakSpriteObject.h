#pragma once

#include "objects/VorlakFieldObject.h"

namespace engine {
class Sprite;
}

/// A field object whose body is one sprite: items and projectiles.
class VorlakSpriteObject : public VorlakFieldObject {
public:
    ~VorlakSpriteObject() override;

    engine::Node* getBodyNode() override;
    /// The texture rectangle's size centred on the position; the scale is not applied.
    engine::Rect getBoundingBox() override;
    bool isNodeFlipX() override;
    void flipX(bool flip) override;
    /// 160 dp plus half the texture height, computed on the first call and kept.
    float getBaseY() override;
    /// 500 dp minus half the texture height.
    float getSkyY() override;
    /// The position.
    engine::Point getCenterPosition() override;

    engine::Sprite* getSprite() const { return sprite; }
    /// Holds s as the body (retained), releasing any earlier one; null drops the body.
    void setSprite(engine::Sprite* s);

protected:
    VorlakSpriteObject() = default;

    engine::Sprite* sprite = nullptr;  // retained
    float baseY = 0;                   // 0 until computed
};
