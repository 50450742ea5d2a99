#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The HUD's row of five fever-card slots: a full set starts fever; it also ends fever.
class FeverCollector : public engine::Layer {
public:
    static constexpr int CARD_KINDS = 5;
    static constexpr float FEVER_END_DELAY = 2.0f;

    /// Autoreleased; null when the layer cannot be made.
    static FeverCollector* create();
    ~FeverCollector() override;

    /// Slot position of card kind 0-4 (design pixels through the device's scale).
    static engine::Point getPositionCard(int kind);
    /// A card of `kind` arrived; a kind already held (or outside 0-4) adds nothing.
    void addCard(int kind);
    void checkCollection();
    void feverStart();
    /// Fades the fever background out and wakes the enemies 2 s later.
    void feverEnd();
    void endBgFadeOut();
    /// Releases every card and empties the slots without touching the scene.
    void clear();

    bool hasCard(int kind) const;
    int cardCount() const;

private:
    FeverCollector() = default;

    engine::Sprite* cards[CARD_KINDS] = {};  // retained
};
