#pragma once

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

/// Lobby upgrade levels and the bonus each gives.
struct LOBBY_UPGRADE_ITEM {
    int16_t plus_hp = 0;
    int16_t plus_sp = 0;
    int16_t plus_sprecover = 0;
    int16_t plus_fever = 0;
    int16_t plus_dropportion = 0;
    int16_t plus_dropcoin = 0;
    int16_t plus_hp_value = 0;
    int16_t plus_sp_value = 0;
    int16_t plus_sprecover_value = 0;
    int16_t plus_fever_value = 0;
    int16_t plus_dropportion_value = 0;
    int16_t plus_dropcoin_value = 0;
};

/// The player profile: everything that outlives a battle, saved whole as "player.json".
class CharacterData {
public:
    static constexpr int ITEM_MAX = 5;
    static constexpr int CHARACTER_MAX = 3;
    static constexpr int TUTORIAL_MAX = 9;
    static constexpr int PLAYSHOP_MAX = 15;
    static constexpr int STAGE_MAX = 6;
    static constexpr int LANGUAGE_MAX = 3;

    /// The profile; the first call loads the save file and the level table.
    static CharacterData* sharedCharacterData();
    /// Drops the profile so the next sharedCharacterData reloads it from disk (tests).
    static void purgeSharedCharacterData();
    /// A profile with the initial values that touches no file (fuzzing, benchmarks).
    static std::unique_ptr<CharacterData> createDetached();

    virtual ~CharacterData();
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    virtual int getExp() const { return exp; }
    virtual void setExp(int value) { exp = value; }

    void loadScript();
    void loadScriptPlayerData();
    /// Writes the whole profile atomically; false when it could not be written.
    bool saveScriptPlayerData();
    void clearPlayshop();
    void loadScriptExp();
    /// Adds experience and levels up; gain 0 only reports level, experience and gauge percent.
    void addExp(int gain, int& outLevel, int& outExp, int& outPercent);

    /// Replaces the file at path with text: a temporary file in the same folder, flushed and
    /// synced, then renamed over it, so a crash leaves the old or the new contents.
    static bool writeFileData(const std::string& path, const char* text);

    /// Takes the profile's keys from a parsed save (wrong types converted, values clamped).
    void readProfile(const Json::Value& root);
    /// Parses save text and reads it; false (profile untouched) when it is not a JSON object.
    bool readProfileBuffer(const char* data, size_t size);
    Json::Value buildProfile() const;
    /// Level-table rows from a buffer; false when it does not parse.
    bool loadExpTableBuffer(const char* data, size_t size);

    std::string getSavePath() const;

    int currentStage = 0;
    int selectedCharacter = 0;
    bool character_opened[CHARACTER_MAX] = {};
    int last_stage = 0;
    int level = 1;
    int cash = 0;
    int gold = 0;
    int tutorials[TUTORIAL_MAX] = {};
    int playshop[PLAYSHOP_MAX] = {};
    bool openTutorial = false;
    int language = 0;
    LOBBY_UPGRADE_ITEM lobbyUpgrade;
    int items[ITEM_MAX] = {};
    std::string userName;
    int exp = 0;
    /// Seconds since the epoch when the free card returns; 0 while it is available.
    int64_t timeBonus = 0;
    bool readyBonus = false;
    std::map<int, int> expTable;
    bool prologueAlready = false;
    bool replayPrologue = false;

private:
    CharacterData() = default;
    /// Moves a save that does not parse aside; false when that failed.
    bool keepDamagedSave(const std::string& path);
    void readExpRows(const pugi::xml_document& doc);
};
