#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}
class VorlakItemCard;
class VorlakUI_DynamicLayer;

/// Target of the dynamic HUD layer's action callbacks. Pending actions may keep it alive after the
/// layer has gone; the layer detaches itself first, and a detached handler only cleans up nodes.
class VorlakUI_DynamicLayer_EventHandler : public engine::Ref {
public:
    static VorlakUI_DynamicLayer_EventHandler* create(VorlakUI_DynamicLayer* owner);

    /// The strike banner has slid out: removed.
    void strikeEnd(engine::Node* node);
    /// The boss warning has blinked out: removed.
    void bossAlertEnd(engine::Node* node);
    /// A card's flight has ended: its particle goes, a landing particle plays, the card is marked
    /// for deletion and its slot goes to the fever collector.
    void arrivedCard(VorlakItemCard* card);

    void detach() { owner = nullptr; }
    VorlakUI_DynamicLayer* getOwner() const { return owner; }

private:
    explicit VorlakUI_DynamicLayer_EventHandler(VorlakUI_DynamicLayer* layer) : owner(layer) {}
    VorlakUI_DynamicLayer* owner;  // not owned; cleared by the layer's destructor
};
