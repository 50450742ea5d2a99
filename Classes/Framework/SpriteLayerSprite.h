#pragma once

namespace engine {
class Sprite;
}

/// An image sprite of a SpriteLayer registry, holding one reference on it.
class SpriteLayerSprite {
public:
    explicit SpriteLayerSprite(engine::Sprite* node);
    ~SpriteLayerSprite();
    SpriteLayerSprite(const SpriteLayerSprite&) = delete;
    SpriteLayerSprite& operator=(const SpriteLayerSprite&) = delete;

    engine::Sprite* get() const { return node_; }

private:
    engine::Sprite* node_;
};
