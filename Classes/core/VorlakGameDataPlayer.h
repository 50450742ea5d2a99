#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

class HeroGaugeListener;
class VorlakPlayer;

/// One row of the hero table.
struct PLAYER_STATS_UNIQUE {
    int16_t hp = 0;
    int16_t sp = 0;
    int16_t sp_recover = 0;
    int16_t coin_drop = 0;
    int16_t portion_drop = 0;
    int16_t fever = 0;
    int16_t spd = 0;
    int16_t atk = 0;
    int16_t ages = 0;
};

/// The hero table "scripts/player.xml" and the hero's stat operations.
class VorlakGameDataPlayer {
public:
    static constexpr int MAX_CHARACTERS = 3;

    static void loadScriptXML();
    static bool loadScriptBuffer(const char* data, size_t size);
    /// The hero's twelve stats from its row and the profile's bonuses; unchanged without a row.
    static void setStats(int type, int* stats, bool unused);
    /// stats[index] = value, kept within the maxima; moves the HP gauge when asked.
    static void setValue(int index, int* stats, int value, bool updateHud);
    /// stats[index] += delta, kept within the maxima; moves the HP or SP gauge when asked.
    static void addValue(int index, int* stats, int delta, bool updateHud);
    /// stats[index]; 0 for an index outside the stats.
    static int getValue(int index, const int* stats);
    /// HP and SP kept between 0 and their maxima.
    static int* minmax(int* stats);
    /// A new hero of the type, retained once for the caller, with its entity and stats; null for
    /// a type that is not a hero.
    static VorlakPlayer* allocPlayer(int type);
    static int GetExpForNextLevel(int currentLevel);
    /// The row of a hero type (0-2); a type without a row reads as zeros and adds no row.
    static const PLAYER_STATS_UNIQUE& getPlayerStats(int charID);

    /// The HUD registers its gauges for the battle and clears them after; none means no gauge moves.
    static void setGaugeListener(HeroGaugeListener* listener) { gauges = listener; }
    static HeroGaugeListener* getGaugeListener() { return gauges; }

    static std::map<int, PLAYER_STATS_UNIQUE> _playerStatsUniq;

private:
    static HeroGaugeListener* gauges;  // not owned
};
