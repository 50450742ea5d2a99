#pragma once

#include "battle/sheets/SheetRegistry.h"
#include <string>

class EntityAction;

namespace engine {
class Sprite;
}

/// The HUD sprite sheets ("UI_" + key), loaded on first use and kept until the battle's sheets are cleared.
class VorlakBatchNodeUI {
public:
    engine::SpriteBatchNode* getBatchNode(const std::string& key, bool& created);
    void getStartSprite(const std::string& key, engine::Sprite*& out);
    void getAction(const std::string& key, EntityAction& action);
    void clearBatchNode();
    size_t getSheetCount() const { return sheets.size(); }

private:
    SheetRegistry sheets{"UI_"};
};
