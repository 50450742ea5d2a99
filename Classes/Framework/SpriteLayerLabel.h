#pragma once

class CustomLabelBMFont;

/// A spaced bitmap-font label of a SpriteLayer registry, holding one reference on it.
class SpriteLayerLabel {
public:
    explicit SpriteLayerLabel(CustomLabelBMFont* node);
    ~SpriteLayerLabel();
    SpriteLayerLabel(const SpriteLayerLabel&) = delete;
    SpriteLayerLabel& operator=(const SpriteLayerLabel&) = delete;

    CustomLabelBMFont* get() const { return node_; }

private:
    CustomLabelBMFont* node_;
};
