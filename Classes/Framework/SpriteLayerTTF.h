#pragma once

namespace engine {
class LabelTTF;
}

/// A TTF label of a SpriteLayer registry, holding one reference on it.
class SpriteLayerTTF {
public:
    explicit SpriteLayerTTF(engine::LabelTTF* node);
    ~SpriteLayerTTF();
    SpriteLayerTTF(const SpriteLayerTTF&) = delete;
    SpriteLayerTTF& operator=(const SpriteLayerTTF&) = delete;

    engine::LabelTTF* get() const { return node_; }

private:
    engine::LabelTTF* node_;
};
