#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VorlakMonster;
class VorlakObstacle;
class VorlakSpecialmon;

/// One row of the monster table.
struct MONSTER_STATS {
    int16_t id = 0;
    int16_t spd = 0;
    int16_t hp = 0;
    int16_t pow = 0;
    int16_t spawn = 0;
    int16_t bullet_spd = 0;
    std::string ai;
};

/// Monster names to type ids, the monster and spawn-group tables, and monster stats.
class VorlakGameDataMonster {
public:
    /// The type id of a monster, boss or trap name ("slime_03" is 1002); 0 (and a log line)
    /// for a name whose kind has no class or whose suffix is not 01-10.
    static int monsterID(const std::string& name);
    /// Loads "scripts/monster.xml", then "scripts/spawnGroup.xml".
    static void loadScriptXML();
    static bool loadMonsterBuffer(const char* data, size_t size);
    static bool loadSpawnGroupBuffer(const char* data, size_t size);
    /// Fills speed, HP, maximum HP, attack, bullet speed and spawn group from the row of the id.
    static void setStats(int type, int* stats);
    /// Copies the row of the id when there is one.
    static void getMonsterStats(int type, MONSTER_STATS& out);
    /// Replaces out with the group's entries when the group exists.
    static void getSpawnGroup(int group, std::vector<int>& out);
    /// Skeleton name the allocation table gives the id; empty when no class takes it.
    static std::string getSkeletonName(int type);

    static bool isMonster(int type) { return type >= 1000 && type <= 1079; }
    static bool isBoss(int type) { return type == 6000 || type == 6010 || type == 6020 || type == 6030 || type == 6040; }
    static bool isObstacle(int type) { return type >= 5000 && type <= 5019; }
    static bool isSpecialmon(int type) { return type >= 7000 && type <= 7002; }
    /// Whether an allocator has a class for the id.
    static bool hasClass(int type) { return isMonster(type) || isBoss(type) || isObstacle(type) || isSpecialmon(type); }

    /// The object of the allocation table's class for the id, retained once for the caller, with
    /// its skeleton name and type; null (and a log line) for an id the allocator has no class for.
    /// A fever monster (7001) and a merchant (7002) also take their slot in GameVorlakSystem.
    static VorlakMonster* allocMonster(int type);
    static VorlakObstacle* allocObstacle(int type);
    static VorlakSpecialmon* allocSpecialmon(int type);

    /// Empties both tables (tests).
    static void clearTables();

    static std::map<int, MONSTER_STATS> _monsterStatsList;
    static std::map<int, std::vector<int>> _spawnGroup;
};
