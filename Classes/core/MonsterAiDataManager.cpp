/*
 * Fills a static table of AI rows from XML and serves it by name. Both loaders go through
 * readRows, which appends: loadData does nothing once the table has content, while loadBuffer adds
 * to whatever is there. After destroyData, loadData reads the file again.
 */
#include "core/MonsterAiDataManager.h"

#include "core/ScriptFile.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

const char* const kAiTable = "scripts/monsterAi.xml";

void readRows(const pugi::xml_document& doc)
{
    for (pugi::xml_node row : doc.child("ai").children()) {
        if (row.type() != pugi::node_element)
            continue;
        MonsterAiData d;
        d.name = row.child("name").text().as_string();
        // In pugixml a missing child reads as 0 instead of failing, so a row without a probability
        // gets weight 0.
        d.probability = row.child("probability").text().as_float();
        d.action = row.child("action").text().as_float();
        d.maxLoopTime = row.child("maxLoopTime").text().as_float();
        d.minLoopTime = row.child("minLoopTime").text().as_float();
        d.speed = row.child("speed").text().as_float();
        MonsterAiDataManager::monsterAi[d.name].push_back(d);
    }
}

} // namespace

std::map<std::string, std::vector<MonsterAiData>> MonsterAiDataManager::monsterAi;

bool MonsterAiDataManager::loadData()
{
    if (!monsterAi.empty())
        return false;
    pugi::xml_document doc;
    if (!ScriptFile::loadXml(kAiTable, doc))
        return false;
    readRows(doc);
    for (const auto& [name, rows] : monsterAi)
        std::printf("%s %d\n", name.c_str(), static_cast<int>(rows.size()));
    return true;
}

bool MonsterAiDataManager::loadBuffer(const char* data, size_t size)
{
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kAiTable))
        return false;
    readRows(doc);
    return true;
}

void MonsterAiDataManager::destroyData()
{
    monsterAi.clear();
}

const std::vector<MonsterAiData>* MonsterAiDataManager::find(const std::string& name)
{
    auto it = monsterAi.find(name);
    // The pointer leads into the map, so it must not be kept past destroyData.
    return it == monsterAi.end() ? nullptr : &it->second;
}
