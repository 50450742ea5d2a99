/*
 * Translates monster names into type ids and ids back into skeleton names, and holds the monster
 * and spawn-group tables read from XML. Rows are keyed by the id that monsterID derives from their
 * name, so a row whose name it rejects never enters the table. The tables are static and shared by
 * all callers; setStats loads them on demand, while the other lookups work on whatever is already
 * there. Loading adds to the tables without emptying them, and an entry already present wins.
 */
#include "core/VorlakGameDataMonster.h"

#include "core/CharacterStatsName.h"
#include "core/ScriptFile.h"

#include "engine/base/Macros.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

const char* const kMonsterTable = "scripts/monster.xml";
const char* const kSpawnGroupTable = "scripts/spawnGroup.xml";

// base is the id of variant 01 of the kind; each further variant adds one.
struct NameBase {
    const char* kind;
    int base;
};

// Searched in this order; the first kind found anywhere in the name wins.
const NameBase kNameBases[] = {
    {"slime", 1000}, {"egg", 1010},     {"ghost", 1020},   {"plant", 1030},  {"bat", 1040},   {"down", 1050},
    {"dash", 1060},  {"poison", 1070},  {"mira", 1080},    {"weight", 5000}, {"spike", 5010}, {"buffalo", 6000},
    {"peng", 6010},  {"ripper", 6020},  {"eagle", 6030},   {"dragon", 6040},
};

struct Allocation {
    int first;
    int last;
    const char* kind;
    int lastVariant;  // variants run with the id up to this one, later ids reuse it
};

const Allocation kAllocations[] = {
    {1000, 1009, "slime", 6},     {1010, 1019, "egg", 6},    {1020, 1029, "ghost", 5},
    {1030, 1039, "plant", 5},     {1040, 1049, "bat", 1},    {1050, 1059, "down", 5},
    {1060, 1069, "dash", 5},      {1070, 1079, "poison", 3}, {6000, 6000, "buffalo", 1},
    {6010, 6010, "peng", 1},      {6020, 6020, "ripper", 1}, {6030, 6030, "eagle", 1},
    {6040, 6040, "dragon", 1},    {5000, 5009, "weight", 10}, {5010, 5019, "spike", 10},
    {7000, 7000, "specialmon", 1}, {7001, 7001, "fevermon", 1}, {7002, 7002, "machant", 1},
};

bool readMonsters(const pugi::xml_document& doc)
{
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        if (row.type() != pugi::node_element)
            continue;
        MONSTER_STATS s;
        int id = VorlakGameDataMonster::monsterID(row.attribute("name").as_string());
        // A row without a name reads as an empty string and is skipped here without a log line.
        if (id == 0)
            continue;  // monsterID has said why
        s.id = static_cast<int16_t>(id);
        s.hp = static_cast<int16_t>(row.attribute("hp").as_int());
        s.pow = static_cast<int16_t>(row.attribute("pow").as_int());
        s.spd = static_cast<int16_t>(row.attribute("spd").as_int());
        s.ai = row.attribute("ai").as_string();
        s.spawn = static_cast<int16_t>(row.attribute("spawn").as_int());
        s.bullet_spd = static_cast<int16_t>(row.attribute("bullet_spd").as_int());
        // emplace leaves an existing row untouched, so this also holds against rows from an
        // earlier load.
        if (!VorlakGameDataMonster::_monsterStatsList.emplace(id, s).second)
            ENGINE_LOG("%s: %s listed twice; the first row counts", kMonsterTable, row.attribute("name").as_string());
    }
    return true;
}

void readSpawnGroups(const pugi::xml_document& doc)
{
    for (pugi::xml_node group : doc.child("dataroot").children()) {
        if (group.type() != pugi::node_element)
            continue;
        std::vector<int> columns;
        for (pugi::xml_node entry : group.children()) {
            if (entry.type() == pugi::node_element)
                columns.push_back(entry.text().as_int());
        }
        // The child elements become the group's columns in document order, whatever their tag
        // names. A missing number reads as group 0, and a repeated one keeps the first group
        // without a log line.
        VorlakGameDataMonster::_spawnGroup.emplace(ScriptFile::toInt(group.attribute("no").value()), std::move(columns));
    }
}

} // namespace

std::map<int, MONSTER_STATS> VorlakGameDataMonster::_monsterStatsList;
std::map<int, std::vector<int>> VorlakGameDataMonster::_spawnGroup;

// The id is the kind's base plus the variant minus one: "ghost_04" gives 1020 + 4 - 1 = 1023. Zero
// stands for no monster, so callers must test for it before using the result.
int VorlakGameDataMonster::monsterID(const std::string& name)
{
    if (name.size() <= 3) {
        if (!name.empty())
            ENGINE_LOG("monster name \"%s\" is too short; no monster", name.c_str());
        return 0;
    }
    int base = 0;
    for (const NameBase& nb : kNameBases) {
        if (name.find(nb.kind) != std::string::npos) {
            base = nb.base;
            break;
        }
    }
    if (base == 0) {
        ENGINE_LOG("monster name \"%s\" names no monster kind", name.c_str());
        return 0;
    }
    size_t underscore = name.rfind('_');
    // Two characters after the last underscore hold the variant; without an underscore the first
    // two characters do, so "02slime" gives 1001.
    std::string suffix = underscore == std::string::npos ? name.substr(0, 2) : name.substr(underscore + 1, 2);
    int variant = ScriptFile::toInt(suffix.c_str());
    int id = base + variant - 1;
    // The range check keeps a variant from running into the next kind's ids. hasClass then rejects
    // ids inside the range that nothing implements: "buffalo_02" would be 6001, but only 6000 is a
    // boss, and "mira_01" gives 1080, just past the last monster id.
    if (variant < 1 || variant > 10 || !hasClass(id)) {
        ENGINE_LOG("monster name \"%s\" has no class (variant %d of %d); no monster", name.c_str(), variant, base);
        return 0;
    }
    return id;
}

void VorlakGameDataMonster::loadScriptXML()
{
    pugi::xml_document doc;
    // Without the monster table the spawn groups are not read either; a failure on the second file
    // leaves the monsters loaded.
    if (!ScriptFile::loadXml(kMonsterTable, doc))
        return;
    readMonsters(doc);
    pugi::xml_document groups;
    if (!ScriptFile::loadXml(kSpawnGroupTable, groups))
        return;
    readSpawnGroups(groups);
}

bool VorlakGameDataMonster::loadMonsterBuffer(const char* data, size_t size)
{
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kMonsterTable))
        return false;
    return readMonsters(doc);
}

bool VorlakGameDataMonster::loadSpawnGroupBuffer(const char* data, size_t size)
{
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kSpawnGroupTable))
        return false;
    readSpawnGroups(doc);
    return true;
}

void VorlakGameDataMonster::setStats(int type, int* stats)
{
    // An empty table triggers the load, even when stats is null, and a load that yields no rows is
    // tried again on the next call.
    if (_monsterStatsList.empty())
        loadScriptXML();
    if (!stats)
        return;
    auto it = _monsterStatsList.find(type);
    if (it == _monsterStatsList.end())
        return;
    // HP goes into two slots, current and maximum, so the monster starts at full health. Slots 2
    // and 4 to 8 keep the caller's values, and an id without a row leaves the whole array as it
    // was.
    const MONSTER_STATS& s = it->second;
    stats[0] = s.spd;
    stats[1] = s.hp;
    stats[3] = s.hp;
    stats[9] = s.pow;
    stats[10] = s.bullet_spd;
    stats[11] = s.spawn;
    static_assert(CHARACTER_STATS_MAX == 12, "monster stats fill slots up to 11");
}

// Unlike setStats this does not load the table; out stays unchanged when the id has no row.
void VorlakGameDataMonster::getMonsterStats(int type, MONSTER_STATS& out)
{
    auto it = _monsterStatsList.find(type);
    if (it != _monsterStatsList.end())
        out = it->second;
}

void VorlakGameDataMonster::getSpawnGroup(int group, std::vector<int>& out)
{
    auto it = _spawnGroup.find(group);
    if (it != _spawnGroup.end())
        out = it->second;
}

std::string VorlakGameDataMonster::getSkeletonName(int type)
{
    for (const Allocation& a : kAllocations) {
        if (type < a.first || type > a.last)
            continue;
        // Variants count from 1 within the range and stop at the last one listed: 1003 gives
        // "slime_04", while 1008 would be variant 9 and gives "slime_06".
        int variant = type - a.first + 1;
        if (variant > a.lastVariant)
            variant = a.lastVariant;
        char name[32];
        std::snprintf(name, sizeof name, "%s_%02d", a.kind, variant);
        return name;
    }
    return std::string();
}

// The next setStats finds the monster table empty and reads the files again.
void VorlakGameDataMonster::clearTables()
{
    _monsterStatsList.clear();
    _spawnGroup.clear();
}
