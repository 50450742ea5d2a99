/*
 * Serves item sheets, first-frame sprites and play animations by key: one SheetRegistry does all
 * the sheet work, and animations load from a path built here.
 */
#include "battle/sheets/VorlakBatchNodeItem.h"

#include "battle/sheets/EntityAction.h"

#include "engine/base/Macros.h"

#include <cstdio>

engine::SpriteBatchNode* VorlakBatchNodeItem::getBatchNode(const std::string& key, bool& created)
{
    return sheets.getBatchNode(key, created);
}

void VorlakBatchNodeItem::getStartSprite(const std::string& key, engine::Sprite*& out)
{
    out = sheets.retainedFirstFrame(key);
}

void VorlakBatchNodeItem::getAction(const std::string& key, EntityAction& action)
{
    char path[128];
    // Key "coin" gives "VorlakItem/item_coin_play"; a path over 127 characters is cut to fit.
    std::snprintf(path, sizeof path, "VorlakItem/item_%s_play", key.c_str());
    action.loadAction(path);
}

void VorlakBatchNodeItem::clearItem(const std::string&)
{
    ENGINE_ASSERT(0, "item sheets are cleared all at once");
}

void VorlakBatchNodeItem::clearBatchNode()
{
    sheets.clear();
}
