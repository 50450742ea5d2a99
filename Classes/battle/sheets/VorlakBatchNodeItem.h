#pragma once

#include "battle/sheets/SheetRegistry.h"
#include <string>

class EntityAction;

namespace engine {
class Sprite;
}

/// The item sprite sheets ("item_" + key), loaded on first use and kept until the battle's sheets are cleared.
class VorlakBatchNodeItem {
public:
    /// The sheet of that key, loading it the first time; `created` tells whether this call loaded it.
    /// The caller hangs a new sheet in the scene.
    engine::SpriteBatchNode* getBatchNode(const std::string& key, bool& created);
    /// A new sprite of the key's first frame, retained for the caller; null when the frame is missing.
    void getStartSprite(const std::string& key, engine::Sprite*& out);
    /// The key's looping animation ("VorlakItem/item_<key>_play").
    void getAction(const std::string& key, EntityAction& action);
    /// Sheets are only dropped all at once.
    void clearItem(const std::string& key);
    void clearBatchNode();
    size_t getSheetCount() const { return sheets.size(); }

private:
    SheetRegistry sheets{"item_"};
};
