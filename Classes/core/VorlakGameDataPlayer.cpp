/*
 * Keeps the hero table in a static map keyed by row id and works on stat arrays that the caller
 * owns. The map is filled on demand: setStats and getPlayerStats load the file when they find it
 * empty, and both loaders feed the same row reader. setStats combines a row with the profile's
 * bonuses into an array; setValue and addValue then change one slot, run minmax over the array
 * and, when asked, report the result to the registered gauge listener.
 */
#include "core/VorlakGameDataPlayer.h"

#include "core/CharacterData.h"
#include "core/CharacterStatsName.h"
#include "core/HeroGaugeListener.h"
#include "core/ScriptFile.h"

#include "engine/base/Macros.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>

namespace {

const char* const kHeroTable = "scripts/player.xml";

// These ten slots are the ones setStats fills; any further slot of the array keeps what the caller
// had in it.
enum {
    STAT_SPEED = 0,
    STAT_HP = 1,
    STAT_SP = 2,
    STAT_HP_MAX = 3,
    STAT_SP_MAX = 4,
    STAT_SP_RECOVER = 5,
    STAT_COIN_DROP = 6,
    STAT_POTION_DROP = 7,
    STAT_FEVER = 8,
    STAT_ATTACK = 9,
};

constexpr int kPlayshopSpeed = 6;

// Guards the writers: a null array or an index outside 0 to CHARACTER_STATS_MAX - 1 is logged with
// the caller's name, and nothing is written.
bool validIndex(int index, const int* stats, const char* operation)
{
    if (stats && index >= 0 && index < CHARACTER_STATS_MAX)
        return true;
    ENGINE_LOG("VorlakGameDataPlayer::%s: stat index %d refused", operation, index);
    return false;
}

// 30 of 120 gives 0.25. A maximum of 0 or less gives 0, which avoids dividing by zero. The result
// is not limited here, so callers run minmax first.
float fraction(int value, int maximum)
{
    if (value == 0 || maximum <= 0)
        return 0.0f;
    return static_cast<float>(value) / static_cast<float>(maximum);
}

// Adds in long long, because overflow of a signed int is undefined; INT_MAX plus 1 stays at
// INT_MAX.
int saturatingAdd(int a, int b)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

void readRows(const pugi::xml_document& doc)
{
    for (pugi::xml_node row : doc.child("dataroot").children()) {
        if (row.type() != pugi::node_element)
            continue;
        PLAYER_STATS_UNIQUE s;
        // A missing attribute reads as 0. Values are narrowed to 16 bits, so the table must stay
        // within -32768 to 32767.
        auto read = [&row](const char* name) { return static_cast<int16_t>(row.attribute(name).as_int()); };
        s.hp = read("hp");
        s.sp = read("sp");
        s.sp_recover = read("sp_recover");
        s.coin_drop = read("coin_drop");
        s.portion_drop = read("portion_drop");
        s.fever = read("fever");
        s.spd = read("spd");
        s.atk = read("atk");
        s.ages = read("ages");
        // emplace keeps the row already stored under an id, so neither a duplicate nor a second
        // load replaces earlier values.
        VorlakGameDataPlayer::_playerStatsUniq.emplace(row.attribute("id").as_int(), s);
    }
}

} // namespace

std::map<int, PLAYER_STATS_UNIQUE> VorlakGameDataPlayer::_playerStatsUniq;
HeroGaugeListener* VorlakGameDataPlayer::gauges = nullptr;

void VorlakGameDataPlayer::loadScriptXML()
{
    pugi::xml_document doc;
    if (!ScriptFile::loadXml(kHeroTable, doc))
        return;
    readRows(doc);
}

bool VorlakGameDataPlayer::loadScriptBuffer(const char* data, size_t size)
{
    pugi::xml_document doc;
    if (!ScriptFile::parseXml(data, size, doc, kHeroTable))
        return false;
    readRows(doc);
    return true;
}

void VorlakGameDataPlayer::setStats(int type, int* stats, bool unused)
{
    // A failed load leaves the map empty, so the next call tries the file again.
    if (_playerStatsUniq.empty())
        loadScriptXML();
    auto it = _playerStatsUniq.find(type);
    if (it == _playerStatsUniq.end() || !stats)
        return;
    const PLAYER_STATS_UNIQUE& r = it->second;
    const CharacterData* p = CharacterData::sharedCharacterData();
    const LOBBY_UPGRADE_ITEM& bonus = p->lobbyUpgrade;
    // Each playshop point adds 15: a base of 100 with 2 points makes 130 before the conversion.
    stats[STAT_SPEED] = ScriptFile::floatToInt(static_cast<float>(r.spd) + 15.0f * static_cast<float>(p->playshop[kPlayshopSpeed]));
    stats[STAT_HP_MAX] = r.hp + bonus.plus_hp_value;
    // Copies the maximum, so the maximum must be written first. A row of 100 with a bonus of 20
    // starts at 120 of 120.
    stats[STAT_HP] = stats[STAT_HP_MAX];
    stats[STAT_SP_MAX] = r.sp + bonus.plus_sp_value;
    stats[STAT_SP] = stats[STAT_SP_MAX];
    stats[STAT_SP_RECOVER] = r.sp_recover + bonus.plus_sprecover_value;
    stats[STAT_COIN_DROP] = r.coin_drop + bonus.plus_dropcoin_value;
    stats[STAT_POTION_DROP] = r.portion_drop + bonus.plus_dropportion_value;
    stats[STAT_FEVER] = r.fever + bonus.plus_fever_value;
    stats[STAT_ATTACK] = r.atk;
}

void VorlakGameDataPlayer::setValue(int index, int* stats, int value, bool updateHud)
{
    if (!validIndex(index, stats, "setValue"))
        return;
    stats[index] = value;
    // Runs for every index, because lowering a maximum must also pull the current value down: HP
    // 80 becomes 50 when its maximum is set to 50.
    minmax(stats);
    if (updateHud && index == STAT_HP && gauges)
        gauges->setHpGauge(fraction(stats[STAT_HP], stats[STAT_HP_MAX]), false);
}

void VorlakGameDataPlayer::addValue(int index, int* stats, int delta, bool updateHud)
{
    if (!validIndex(index, stats, "addValue"))
        return;
    // The sum is limited to the int range first and to the stat's maximum after, so the gauge
    // shows the value really stored.
    stats[index] = saturatingAdd(stats[index], delta);
    minmax(stats);
    if (!updateHud || !gauges)
        return;
    if (index == STAT_SP)
        gauges->setSpGauge(fraction(stats[STAT_SP], stats[STAT_SP_MAX]));
    else if (index == STAT_HP)
        gauges->setHpGauge(fraction(stats[STAT_HP], stats[STAT_HP_MAX]), delta < 0);
}

int VorlakGameDataPlayer::getValue(int index, const int* stats)
{
    if (!stats || index < 0 || index >= CHARACTER_STATS_MAX) {
        ENGINE_LOG("VorlakGameDataPlayer::getValue: stat index %d refused", index);
        return 0;
    }
    return stats[index];
}

int* VorlakGameDataPlayer::minmax(int* stats)
{
    if (!stats)
        return stats;
    stats[STAT_HP] = stats[STAT_HP] < 0 ? 0 : std::min(stats[STAT_HP], stats[STAT_HP_MAX]);
    stats[STAT_SP] = stats[STAT_SP] < 0 ? 0 : std::min(stats[STAT_SP], stats[STAT_SP_MAX]);
    return stats;
}

// Grows by 12 per level, so level 5 needs about 60 before the conversion to int.
int VorlakGameDataPlayer::GetExpForNextLevel(int currentLevel)
{
    ENGINE_ASSERT(0 < currentLevel, "levels start at 1");
    return ScriptFile::floatToInt(currentLevel * 10.0 * 1.2);
}

const PLAYER_STATS_UNIQUE& VorlakGameDataPlayer::getPlayerStats(int charID)
{
    ENGINE_ASSERT(MAX_CHARACTERS > charID, "hero types are 0-2");
    ENGINE_ASSERT(0 <= charID, "hero types are 0-2");
    if (_playerStatsUniq.empty())
        loadScriptXML();
    // Static, so the returned reference stays valid after the call; every lookup without a row
    // shares this one record.
    static const PLAYER_STATS_UNIQUE kNoRow;
    auto it = _playerStatsUniq.find(charID);
    return it == _playerStatsUniq.end() ? kNoRow : it->second;
}
