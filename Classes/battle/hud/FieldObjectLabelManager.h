#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}

/// Short-lived numbers over the battle field: coins picked up, damage to the hero, HP restored.
/// Each is a new label that runs its animation and removes itself.
class FieldObjectLabelManager : public engine::Ref {
public:
    enum LABEL_TYPE { LABEL_COIN = 0, LABEL_RED = 1, LABEL_WHITE = 2, LABEL_GREEN = 3 };
    /// Tags of the labels on the parent layer.
    static constexpr int kCoinLabelTag = 187;
    static constexpr int kNumberLabelTag = 2;

    FieldObjectLabelManager() = default;
    /// Autoreleased.
    static FieldObjectLabelManager* create();
    ~FieldObjectLabelManager() override;

    /// The parent of every label, whatever the type; held until replaced, so a label is never
    /// added to a layer that has gone.
    void setParentLayer(int type, engine::Node* layer);
    engine::Node* getParentLayer() const { return parentLayer.get(); }

    void drawLabelInteger(LABEL_TYPE type, const engine::Point& position, int value);
    /// `position` is in the parent layer's coordinates. Without a parent nothing is drawn.
    void createLabel(LABEL_TYPE type, const char* text, const engine::Point& position);
    /// End of a label's animation: stopped and removed.
    void hideLabel(engine::Node* node);
    /// Adds the sprite to the parent layer and runs `sequence`, then removes it.
    void playSingleSprite(engine::Sprite* sprite, engine::FiniteTimeAction* sequence);
    void removeSprite(engine::Node* node);

private:
    engine::RefPtr<engine::Node> parentLayer;
};
