#pragma once

#include "battle/sheets/SheetRegistry.h"
#include "engine/scene/Node.h"

#include <string>

class EntityAction;

namespace engine {
class Sprite;
}

/// The hero sprite sheets ("player_" + key) with the pieces and animations of a sprite-drawn hero.
class VorlakBatchNodePlayer : public engine::Node {
public:
    /// Entries of the animation arrays, by hero animation state.
    static constexpr int ACTION_RUN = 0;
    static constexpr int ACTION_JUMP = 4;
    static constexpr int ACTION_SKILL = 6;
    static constexpr int ACTION_READY = 7;
    static constexpr int ACTION_MAX = 8;

    ENGINE_CREATE_FUNC(VorlakBatchNodePlayer)
    VorlakBatchNodePlayer() = default;

    engine::SpriteBatchNode* getBatchNode(const std::string& key, bool& created);
    /// Head, body and weapon of the run pose, head and weapon hung on the body; each retained for the caller.
    void getStartSprite(const std::string& key, int headLevel, int bodyLevel, int weaponLevel, engine::Sprite*& head,
                        engine::Sprite*& body, engine::Sprite*& weapon);
    /// Fills the arrays (ACTION_MAX entries each): run always; mode 1 nothing more; mode 2 jump and the
    /// body's ready animation; any other mode jump and skill.
    void getActions(int mode, const std::string& key, int headLevel, int bodyLevel, int weaponLevel, EntityAction* head,
                    EntityAction* body, EntityAction* weapon);
    /// A fading copy of the hero's pieces on the sheet key + "0".
    void addAfterImage(const std::string& key, int headLevel, int bodyLevel, int weaponLevel,
                       const engine::Point& position, bool flipX);
    void removeAfterImage(engine::Node* body);
    /// Sheets are only dropped all at once.
    void clearPlayer(const std::string& key);
    void clearBatchNode();
    size_t getSheetCount() const { return sheets.size(); }

private:
    SheetRegistry sheets{"player_"};
};
