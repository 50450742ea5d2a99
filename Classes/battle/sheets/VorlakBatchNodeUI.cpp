/*
 * Serves interface sheets, first-frame sprites and play animations by key, leaving sheet loading
 * and clearing to one SheetRegistry.
 */
#include "battle/sheets/VorlakBatchNodeUI.h"

#include "battle/sheets/EntityAction.h"

#include <cstdio>

engine::SpriteBatchNode* VorlakBatchNodeUI::getBatchNode(const std::string& key, bool& created)
{
    return sheets.getBatchNode(key, created);
}

void VorlakBatchNodeUI::getStartSprite(const std::string& key, engine::Sprite*& out)
{
    out = sheets.retainedFirstFrame(key);
}

void VorlakBatchNodeUI::getAction(const std::string& key, EntityAction& action)
{
    char path[128];
    // Key "star" gives "VorlakUI/UI_star_play"; snprintf keeps the path within 127 characters.
    std::snprintf(path, sizeof path, "VorlakUI/UI_%s_play", key.c_str());
    action.loadAction(path);
}

void VorlakBatchNodeUI::clearBatchNode()
{
    sheets.clear();
}
