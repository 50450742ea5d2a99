/*
 * Shows a ranking as 30 fixed rows and fills them from two sources, the server and a backup file.
 * Entering the stage loads the backup if no records are held, then posts a request on a shared
 * client. The reply arrives in onReqRankingListCompleted, which either replaces the records and
 * writes the backup or falls back on what is held and reports the ranking unavailable; both paths
 * end in a redraw. Drawing reads only the held records, so it works the same without a connection.
 */
#include "menus/RankScrollLayer.h"

#include "Framework/CustomLabelBMFont.h"
#include "Framework/DeviceConfig.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "menus/RESTInterface.h"

#include "engine/base/Macros.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelTTF.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

Point dp(float x, float y)
{
    return Point(DeviceConfig::relativePixel(x), DeviceConfig::relativePixel(y));
}

CustomLabelBMFont* numberLabel(int value, int spacing)
{
    const std::string text = std::to_string(value);
    CustomLabelBMFont* label = CustomLabelBMFont::create(text.c_str(), "mainUI/font/number_b.fnt");
    label->setSpaceBTWLetters(static_cast<float>(spacing));
    label->setString(text.c_str());
    return label;
}

// For "KR" this gives "mainUI/nations/KR.png" if that file exists. The local buffer is copied into
// the returned string.
std::string flagImage(const std::string& country)
{
    char path[256];
    std::snprintf(path, sizeof path, "mainUI/nations/%s.png", country.c_str());
    // A country the game has no flag for shows the default one rather than a missing image.
    if (!FileUtils::getInstance()->isFileExist(path)) return "mainUI/nations/US.png";
    return path;
}

} // namespace

bool RankScrollLayer::init()
{
    // 30 rows of 77 dp make the layer 2310 dp high before scaling to pixels.
    return initWithColor(Color4B(0, 0, 0, 0), DeviceConfig::relativePixel(kWidth), DeviceConfig::relativePixel(kRowHeight * kRows));
}

void RankScrollLayer::onEnter()
{
    LayerColor::onEnter();
    // This only fills the records; the rows are drawn when the reply, good or failed, calls
    // refresh().
    if (records.empty()) readFromBackupFile();
    GameVorlakSystem::_restInterfaceRank.postReqRankingList(this, rest_selector(RankScrollLayer::onReqRankingListCompleted));
}

void RankScrollLayer::onExit()
{
    // The client does not retain its target, so a reply arriving after this layer is gone would
    // call into a dead object.
    GameVorlakSystem::_restInterfaceRank.cancelPost(REST_CMD_RANK);
    LayerColor::onExit();
}

void RankScrollLayer::setUnavailable(bool value)
{
    unavailable = value;
    // Runs on every reply, even when the value has not changed; the check is needed because
    // calling an empty std::function throws.
    if (statusListener) statusListener(value);
}

void RankScrollLayer::onReqRankingListCompleted(RESTInterface*, const REST_RESULT& result)
{
    if (!result.ok) {
        // A failed request keeps the rows we have and the backup as it is; the panel says so.
        ENGINE_LOG("ranking: unavailable (%s)", result.error.c_str());
        if (records.empty()) readFromBackupFile();
        setUnavailable(true);
        refresh();
        return;
    }
    lastReply = result.body;
    busy = true;
    // The result lives only during this call, so body and rows are copied. A valid reply without
    // entries also counts: it empties the records and replaces the backup.
    records = result.rows;
    writeBackupFile(lastReply);
    busy = false;
    setUnavailable(false);
    refresh();
}

std::string RankScrollLayer::backupPath()
{
    return FileUtils::getInstance()->getWritablePath() + "rankingBackup.json";
}

bool RankScrollLayer::writeBackupFile(const std::string& text)
{
    return CharacterData::writeFileData(backupPath(), text.c_str());
}

bool RankScrollLayer::readFromBackupFile()
{
    // No backup yet is the usual first start, not a missing file.
    if (!FileUtils::getInstance()->isFileExist(backupPath())) return false;
    bool ok = false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(backupPath(), &ok);
    if (!ok) return false;
    // Parsed into a local list through the same check as a live reply, so an unusable backup
    // leaves the held records untouched.
    std::vector<RANK_INFO> rows;
    std::string error;
    if (!RESTInterface::readRankList(text.data(), text.size(), rows, &error)) {
        ENGINE_LOG("ranking: the backup cannot be used (%s)", error.c_str());
        return false;
    }
    records = std::move(rows);
    return true;
}

int RankScrollLayer::refresh()
{
    busy = true;
    removeAllChildren();
    const float top = kRowHeight * kRows;
    for (int i = 0; i < kRows; ++i) {
        // The top edge of row i, counted down from the top of the layer: row 0 starts at 2310, row
        // 29 at 77.
        const float y = top - kRowHeight * static_cast<float>(i);
        // Placeholder values for rows beyond the end of the records.
        std::string country = "KR", name = "- - - -";
        int score = 0, hero = 1;
        if (i < static_cast<int>(records.size())) {
            const RANK_INFO& r = records[static_cast<size_t>(i)];
            country = r.country;
            name = r.name;
            score = r.score;
            // Picture files are numbered from 1, so heroes 0 to 2 become 1 to 3; the clamp keeps
            // the file name within that range.
            hero = std::clamp(r.hero, 0, 2) + 1;
        }
        Sprite* bar = Sprite::create("mainUI/rank/rank_bar_bg.png");
        bar->setPosition(dp(172, y - 38));
        addChild(bar);
        CustomLabelBMFont* rank = numberLabel(i + 1, 10);
        rank->setAnchorPoint(Point(0, 0));
        rank->setPosition(dp(14, y - 66));
        rank->setScale(1.8f);
        addChild(rank);
        Sprite* flag = Sprite::create(flagImage(country));
        flag->setPosition(dp(90, y - 38));
        addChild(flag);
        LabelTTF* label = LabelTTF::create(name, "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(10)));
        label->setAnchorPoint(Point(0, 0.5f));
        label->setPosition(dp(126, y - 26));
        addChild(label);
        CustomLabelBMFont* points = numberLabel(score, 5);
        points->setAnchorPoint(Point(0, 0.5f));
        points->setPosition(dp(140, y - 50));
        points->setScale(0.9f);
        addChild(points);
        char picture[64];
        std::snprintf(picture, sizeof picture, "mainUI/rank/ranking_char_%d.png", hero);
        Sprite* face = Sprite::create(picture);
        face->setPosition(dp(290, y - 36));
        addChild(face);
    }
    busy = false;
    // The height is in unscaled dp (2310), unlike the pixel size given in init().
    return static_cast<int>(top);
}
