#pragma once

namespace engine {
class Layer;
}

/// Holder of the layer that the spawners add the bodies of monsters, obstacles and the hero to.
class FieldLayerMonster {
public:
    FieldLayerMonster();
    ~FieldLayerMonster();
    FieldLayerMonster(const FieldLayerMonster&) = delete;
    FieldLayerMonster& operator=(const FieldLayerMonster&) = delete;

    engine::Layer* getLayer() const { return layer; }
    /// Nothing to clear: the bodies leave with their objects.
    void clear() {}

private:
    engine::Layer* layer = nullptr;  // retained
};
