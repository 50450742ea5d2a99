/*
 * Loads, repairs, saves and levels the player profile. The shared instance reads the save file, or
 * the default profile when there is none, through readProfile, which converts and clamps values so
 * that a damaged key cannot put a field out of range. buildProfile is the reverse step, and the
 * upgrade key table serves both, so the two must keep the same keys. A save that cannot be read is
 * renamed before a new one may be written, and writing goes through a temporary file. The level
 * table is loaded separately, and addExp depends on it.
 */
#include "core/CharacterData.h"

#include "core/JsonClient.h"
#include "core/ScriptFile.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kSaveName = "player.json";
const char* const kDefaultProfile = "scripts/player.json";
const char* const kLevelTable = "scripts/playerlevel.xml";

constexpr int kTopLevel = 100;
constexpr int kTopExp = 99999999;
constexpr int kTopPercent = 100;

CharacterData* gSharedCharacterData = nullptr;

// Numbers and booleans convert; null, strings, arrays and objects count as 0. Values beyond the
// range stop at its ends instead of wrapping.
long long toInt64(const Json::Value& v)
{
    switch (v.type()) {
    case Json::intValue:
        return v.asInt64();
    case Json::uintValue:
        return v.asUInt64() > static_cast<Json::UInt64>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(v.asUInt64());
    case Json::realValue: {
        double d = v.asDouble();
        if (std::isnan(d))
            return 0;
        // 9.2e18 lies just inside the long long range, so what reaches the cast below can be
        // represented. Casting an out-of-range double would be undefined.
        if (d >= 9.2e18)
            return LLONG_MAX;
        if (d <= -9.2e18)
            return LLONG_MIN;
        return static_cast<long long>(d);
    }
    case Json::booleanValue:
        return v.asBool() ? 1 : 0;
    default:
        return 0;
    }
}

// Narrows by clamping: 3000000000 becomes 2147483647, not a negative number.
int toInt(const Json::Value& v)
{
    long long n = toInt64(v);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// Strings and containers are true when not empty, so the text "false" reads as true. Null is
// false.
bool toBool(const Json::Value& v)
{
    switch (v.type()) {
    case Json::booleanValue:
        return v.asBool();
    case Json::intValue:
        return v.asInt64() != 0;
    case Json::uintValue:
        return v.asUInt64() != 0;
    case Json::realValue:
        return v.asDouble() != 0.0;
    case Json::stringValue:
        return !v.asString().empty();
    case Json::arrayValue:
    case Json::objectValue:
        return v.size() > 0;
    default:
        return false;
    }
}

// Numbers are not turned into text: a userName of 42 loads as an empty string.
std::string toString(const Json::Value& v)
{
    if (v.isString())
        return v.asString();
    if (v.isBool())
        return v.asBool() ? "true" : "false";
    return std::string();
}

// Upgrade values are kept in 16 bits; the low 16 bits read back as signed.
int16_t toInt16(const Json::Value& v)
{
    // Only the low 16 bits survive, with no clamping: 40000 reads back as -25536 and 70000 as
    // 4464. The unsigned steps keep the masking well defined for negative input.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned long long>(toInt64(v)) & 0xFFFFu));
}

// Adds in 64 bits and then clamps, because signed int overflow is undefined. INT_MAX plus 1 stays
// INT_MAX.
int saturatingAdd(int a, int b)
{
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Keeps the trailing slash, so a file directly under the root gives "/" rather than an empty path.
// A bare file name gives ".".
std::string directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

struct UpgradeKey {
    const char* key;
    int16_t LOBBY_UPGRADE_ITEM::*field;
};

// Pairs each JSON key with its member. readProfile and buildProfile both loop over this table, so
// a new upgrade field needs one row here to be loaded and saved.
const UpgradeKey kUpgradeKeys[] = {
    {"plus_hp", &LOBBY_UPGRADE_ITEM::plus_hp},
    {"plus_sp", &LOBBY_UPGRADE_ITEM::plus_sp},
    {"plus_sprecover", &LOBBY_UPGRADE_ITEM::plus_sprecover},
    {"plus_fever", &LOBBY_UPGRADE_ITEM::plus_fever},
    {"plus_dropportion", &LOBBY_UPGRADE_ITEM::plus_dropportion},
    {"plus_dropcoin", &LOBBY_UPGRADE_ITEM::plus_dropcoin},
    {"plus_hp_value", &LOBBY_UPGRADE_ITEM::plus_hp_value},
    {"plus_sp_value", &LOBBY_UPGRADE_ITEM::plus_sp_value},
    {"plus_sprecover_value", &LOBBY_UPGRADE_ITEM::plus_sprecover_value},
    {"plus_fever_value", &LOBBY_UPGRADE_ITEM::plus_fever_value},
    {"plus_dropportion_value", &LOBBY_UPGRADE_ITEM::plus_dropportion_value},
    {"plus_dropcoin_value", &LOBBY_UPGRADE_ITEM::plus_dropcoin_value},
};

} // namespace

// Creates the profile on first use, without locking. That first call may also write to disk, since
// loading can end in a save.
CharacterData* CharacterData::sharedCharacterData()
{
    if (!gSharedCharacterData) {
        gSharedCharacterData = new CharacterData();
        gSharedCharacterData->loadScript();
        gSharedCharacterData->loadScriptExp();
        gSharedCharacterData->replayPrologue = false;
    }
    return gSharedCharacterData;
}

// Nothing is saved here, and pointers obtained earlier dangle afterwards.
void CharacterData::purgeSharedCharacterData()
{
    delete gSharedCharacterData;
    gSharedCharacterData = nullptr;
}

std::unique_ptr<CharacterData> CharacterData::createDetached()
{
    // The constructor is private, so std::make_unique could not call it; a member function can.
    return std::unique_ptr<CharacterData>(new CharacterData());
}

CharacterData::~CharacterData() = default;

void CharacterData::loadScript()
{
    loadScriptPlayerData();
}

std::string CharacterData::getSavePath() const
{
    return engine::FileUtils::getInstance()->getWritablePath() + kSaveName;
}

// Renames the save to a name with a local time stamp. The result tells loadScriptPlayerData
// whether the old path is free to be written again.
bool CharacterData::keepDamagedSave(const std::string& path)
{
    char stamp[32] = "0";
    std::time_t now = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&now, &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".bad." + stamp;
    // rename replaces an existing target, so a second damaged save in the same second gets "-1",
    // then "-2", rather than destroying the first copy.
    for (int n = 1; access(aside.c_str(), F_OK) == 0; ++n)
        aside = path + ".bad." + stamp + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        ENGINE_LOG("%s: damaged save could not be moved aside (%s)", path.c_str(), std::strerror(errno));
        return false;
    }
    ENGINE_LOG("%s: damaged save kept as %s; starting from the default profile", path.c_str(), aside.c_str());
    return true;
}

void CharacterData::loadScriptPlayerData()
{
    const std::string savePath = getSavePath();
    Json::Value root;
    bool saveAfterLoad = false;
    std::FILE* f = std::fopen(savePath.c_str(), "rb");
    // errno is copied at once because later library calls may change it. Only ENOENT counts as a
    // first start.
    const int openError = f ? 0 : errno;
    if (f || openError != ENOENT) {
        // A save that is there but cannot be opened is no first start: it must not be replaced unseen.
        if (f)
            std::fclose(f);
        else
            ENGINE_LOG("%s: cannot be opened (%s)", savePath.c_str(), std::strerror(openError));
        if (!f || !JsonClient::readJson(savePath.c_str(), root) || !root.isObject()) {
            // Never overwrite a save we could not read: it moves aside first.
            saveAfterLoad = keepDamagedSave(savePath);
            // Drops whatever the failed read left, so nothing from the damaged save mixes with the
            // defaults.
            root = Json::Value();
            JsonClient::readJson(kDefaultProfile, root);
        }
    } else {
        JsonClient::readJson(kDefaultProfile, root);
        // On a first start the default profile is written out as the player's own save.
        saveAfterLoad = true;
    }
    if (!root.isObject()) {
        ENGINE_LOG("%s: no usable default profile; starting from built-in defaults", kDefaultProfile);
        // readProfile ignores anything but an object. An empty object makes it set each single
        // value to its default.
        root = Json::Value(Json::objectValue);
    }
    readProfile(root);
    // If the damaged save could not be moved, the flag is false and this load leaves that file
    // where it is.
    if (saveAfterLoad)
        saveScriptPlayerData();
}

bool CharacterData::readProfileBuffer(const char* data, size_t size)
{
    Json::Value root;
    if (!JsonClient::parseJson(data, size, root) || !root.isObject())
        return false;
    readProfile(root);
    return true;
}

// A missing single key resets its field to a default, while a missing or non-array list leaves the
// current elements as they are. Keys that are not listed here are ignored.
void CharacterData::readProfile(const Json::Value& root)
{
    if (!root.isObject())
        return;
    auto has = [&root](const char* key) { return root.isMember(key); };
    auto readArray = [&root](const char* key, auto store, int count) {
        const Json::Value& v = root[key];
        if (!v.isArray())
            return;
        // Bounded by both the field and the JSON array: extra entries are ignored, and a short
        // array leaves the remaining elements unchanged.
        for (int i = 0; i < count && i < static_cast<int>(v.size()); ++i)
            store(i, v[i]);
    };

    readArray("character_opened", [this](int i, const Json::Value& v) { character_opened[i] = toBool(v); },
              CHARACTER_MAX);
    // Levels start at 1, and addExp looks up level + 1, so its first lookup is row 2.
    level = has("level") ? std::max(1, toInt(root["level"])) : 1;
    // The value serves as a zero-based stage number: 0 to 5 with six stages, so a saved 9 becomes
    // 5.
    last_stage = has("last_stage") ? std::clamp(toInt(root["last_stage"]), 0, STAGE_MAX - 1) : 0;
    cash = has("cash") ? std::max(0, toInt(root["cash"])) : 0;
    gold = has("gold") ? std::max(0, toInt(root["gold"])) : 0;
    exp = has("exp") ? std::max(0, toInt(root["exp"])) : 0;
    readArray("tutorials", [this](int i, const Json::Value& v) { tutorials[i] = std::max(0, toInt(v)); },
              TUTORIAL_MAX);
    readArray("items", [this](int i, const Json::Value& v) { items[i] = std::max(0, toInt(v)); }, ITEM_MAX);
    for (const UpgradeKey& u : kUpgradeKeys)
        lobbyUpgrade.*u.field = has(u.key) ? toInt16(root[u.key]) : 0;
    timeBonus = has("timeBonus") ? std::max<long long>(0, toInt64(root["timeBonus"])) : 0;
    readyBonus = has("readyBonus") ? toBool(root["readyBonus"]) : false;
    userName = has("userName") ? toString(root["userName"]) : "--";
    openTutorial = has("openTutorial") ? toBool(root["openTutorial"]) : false;
    language = has("language") ? std::clamp(toInt(root["language"]), 0, LANGUAGE_MAX - 1) : 0;
    prologueAlready = has("prologueAlready") ? toBool(root["prologueAlready"]) : false;
}

// Writes the same keys that readProfile takes. currentStage, selectedCharacter, playshop,
// replayPrologue and the level table are left out, so they do not survive a restart.
Json::Value CharacterData::buildProfile() const
{
    Json::Value root(Json::objectValue);
    Json::Value opened(Json::arrayValue);
    for (bool b : character_opened)
        opened.append(b);
    root["character_opened"] = opened;
    root["level"] = level;
    root["last_stage"] = last_stage;
    root["cash"] = cash;
    root["gold"] = gold;
    root["exp"] = exp;
    Json::Value tut(Json::arrayValue);
    for (int t : tutorials)
        tut.append(t);
    root["tutorials"] = tut;
    Json::Value it(Json::arrayValue);
    for (int n : items)
        it.append(n);
    root["items"] = it;
    for (const UpgradeKey& u : kUpgradeKeys)
        root[u.key] = static_cast<int>(lobbyUpgrade.*u.field);
    root["timeBonus"] = static_cast<Json::Int64>(timeBonus);
    root["readyBonus"] = readyBonus;
    root["userName"] = userName;
    root["openTutorial"] = openTutorial;
    root["language"] = language;
    root["prologueAlready"] = prologueAlready;
    return root;
}

bool CharacterData::saveScriptPlayerData()
{
    std::string text = JsonClient::writeStyled(buildProfile());
    return writeFileData(getSavePath(), text.c_str());
}

bool CharacterData::writeFileData(const std::string& path, const char* text)
{
    // The temporary file sits beside the target because rename replaces a file atomically only
    // within one file system.
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        ENGINE_LOG("%s: cannot be written (%s)", temp.c_str(), std::strerror(errno));
        return false;
    }
    size_t length = std::strlen(text);
    bool ok = std::fwrite(text, 1, length, f) == length;
    // The call stands before "&& ok" so that it runs even after an earlier failure; otherwise the
    // file might never be closed.
    ok = std::fflush(f) == 0 && ok;
    // The contents must be on disk before the rename. Otherwise a crash could leave the final name
    // pointing at incomplete data.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ENGINE_LOG("%s: save failed (%s); the previous file is unchanged", path.c_str(), std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    int dir = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // A failure here is not reported: the new file is already in place under its final name.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void CharacterData::clearPlayshop()
{
    std::fill(std::begin(playshop), std::end(playshop), 0);
}

// When the file does not load, the table stays as it was. With an empty table addExp reports the
// top values at once.
void CharacterData::loadScriptExp()
{
    pugi::xml_document doc;
    if (ScriptFile::loadXml(kLevelTable, doc))
        readExpRows(doc);
}

// Rows are added to those already present, and existing levels win. The level table's path is
// passed only as the name for the buffer.
bool CharacterData::loadExpTableBuffer(const char* data, size_t size)
{
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kLevelTable))
        return false;
    readExpRows(doc);
    return true;
}

void CharacterData::readExpRows(const pugi::xml_document& doc)
{
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        // Comments and text between the rows are nodes too.
        if (row.type() != pugi::node_element)
            continue;
        // as_int gives 0 for a missing attribute or one that is not a number.
        int rowLevel = row.attribute("level").as_int();
        int rowExp = row.attribute("exp").as_int();
        // Broken rows are refused here, so leveling never meets a zero requirement.
        if (rowLevel > 1 && rowExp < 1) {
            ENGINE_LOG("%s: level %d needs %d experience; row skipped", kLevelTable, rowLevel, rowExp);
            continue;
        }
        // emplace leaves an existing entry untouched, which is what makes the first row count.
        if (!expTable.emplace(rowLevel, rowExp).second)
            ENGINE_LOG("%s: level %d listed twice; the first row counts", kLevelTable, rowLevel);
    }
}

// expTable[n] is the experience needed to go from level n - 1 to n, and exp holds only what was
// gained since the last level-up. With rows 2: 100 and 3: 200, a level 1 player with 50 who gains
// 100 has 150, pays 100 for level 2 and keeps 50, reported as 25 percent.
void CharacterData::addExp(int gain, int& outLevel, int& outExp, int& outPercent)
{
    exp = saturatingAdd(exp, gain);
    auto nextRow = [this]() {
        // The check keeps level + 1 from overflowing; such a level counts as having no next row.
        return level == INT_MAX ? expTable.end() : expTable.find(level + 1);
    };
    // No next row means the top is reached. Only the reported values are fixed; the level and exp
    // members keep their own.
    auto reportTop = [&]() {
        outLevel = kTopLevel;
        outExp = kTopExp;
        outPercent = kTopPercent;
    };
    auto row = nextRow();
    if (row == expTable.end()) {
        reportTop();
        return;
    }
    int nextLevelExp = row->second;
    if (level > 1)
        ENGINE_ASSERT(0 < nextLevelExp, "the level table needs a positive requirement per level");
    // One large gain can pass several levels. Each turn subtracts the requirement just met and
    // then fetches the next one.
    while (exp >= nextLevelExp) {
        ++level;
        exp -= nextLevelExp;
        row = nextRow();
        if (row == expTable.end()) {
            reportTop();
            return;
        }
        nextLevelExp = row->second;
    }
    outLevel = level;
    outExp = exp;
    outPercent = 0;
    // Multiplying in 64 bits matters once exp passes 21474836, where exp * 100 no longer fits an
    // int. The division truncates, so 199 of 200 shows 99.
    if (exp != 0 && nextLevelExp != 0)
        outPercent = static_cast<int>(static_cast<long long>(exp) * 100 / nextLevelExp);
}
