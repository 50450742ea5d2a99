#pragma once

#include "menus/RankInfo.h"

#include "engine/scene/LayerColor.h"

#include <functional>
#include <string>
#include <vector>

class RESTInterface;
struct REST_RESULT;
namespace Json {
class Value;
}

/// The ranking list's rows inside its scroll view: holds the records of the last good reply (or
/// of the backup file) and draws 30 rows of them.
class RankScrollLayer : public engine::LayerColor {
public:
    static constexpr int kRows = 30;
    static constexpr float kRowHeight = 77;
    static constexpr float kWidth = 346;

    ENGINE_CREATE_FUNC(RankScrollLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Draws the rows; the content height.
    int refresh();
    void onReqRankingListCompleted(RESTInterface* sender, const REST_RESULT& result);
    /// Replaces "rankingBackup.json" in the writable folder (atomically).
    static bool writeBackupFile(const std::string& text);
    /// The records of "rankingBackup.json", replacing those held; false when it cannot be read.
    bool readFromBackupFile();
    static std::string backupPath();

    const std::vector<RANK_INFO>& getRecords() const { return records; }
    bool isUnavailable() const { return unavailable; }
    /// Told when the ranking turns unavailable or available again.
    void setStatusListener(std::function<void(bool unavailable)> listener) { statusListener = std::move(listener); }

private:
    RankScrollLayer() = default;
    void setUnavailable(bool value);

    std::string lastReply;
    bool busy = false;
    bool unavailable = false;
    std::vector<RANK_INFO> records;
    std::function<void(bool)> statusListener;
};
