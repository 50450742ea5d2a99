/*
 * Draws a monster's next action by weight. loadAiData adds one weight and one row in step, so the
 * index drawn in update selects the matching row.
 */
#include "core/MonsterAi.h"

#include "core/MonsterAiDataManager.h"
#include "core/ScriptFile.h"

#include <algorithm>
#include <utility>

bool MonsterAi::loadAiData(const std::string& name)
{
    // A miss adds no empty group, so a table loaded later still serves this name.
    if (const std::vector<MonsterAiData>* rows = MonsterAiDataManager::find(name)) {
        for (const MonsterAiData& row : *rows) {
            probability.add(std::max(0, ScriptFile::floatToInt(row.probability)));
            actions.push_back(row);
        }
    }
    return actions.empty();
}

int MonsterAi::update()
{
    if (actions.empty())
        return 0;
    unsigned i = probability.random();
    if (i >= actions.size())
        i = static_cast<unsigned>(actions.size() - 1);
    const MonsterAiData& row = actions[i];
    // Times are drawn in hundredths, then scaled at 60 frames per unit: limits of 1.5 and 2 give
    // 150 to 200, and a draw of 175 gives 105 frames.
    int lo = std::max(0, ScriptFile::floatToInt(row.minLoopTime * 100.0f));
    int hi = std::max(0, ScriptFile::floatToInt(row.maxLoopTime * 100.0f));
    if (lo > hi)
        std::swap(lo, hi);
    int t = probability.getRandom().range(lo, hi);
    speed = row.speed / 3.0f;
    loopFrames = std::max(0, ScriptFile::floatToInt(t / 100.0 * 60.0));
    return ScriptFile::floatToInt(row.action);
}
