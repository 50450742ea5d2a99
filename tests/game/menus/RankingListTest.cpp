/*
 * Checks how the ranking panel turns server replies into rows, a backup file and a status text. A
 * fake HTTP server supplies the replies, and each test sets one before it creates a panel, since
 * creating and adding the panel is what leads to the request. The helper open() then steps frames
 * until the shared rank interface has nothing pending. Tests compare the panel's records with the
 * bytes of the backup file, which is how one panel's result reaches the next.
 */
#include "MenuFixture.h"

#include "FakeHttpServer.h"
#include "SettingsStub.h"

#include "app/PlatformServices.h"
#include "core/GameVorlakSystem.h"
#include "menus/LayerRanking.h"
#include "menus/RESTInterface.h"
#include "menus/RankScrollLayer.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

// Builds a reply with n entries whose scores fall from 1000 and whose char cycles through 0, 1 and
// 2. For n = 3 the names are p0, p1 and p2 with scores 1000, 999 and 998; for n = 0 the list is
// empty but still valid JSON.
std::string entries(int n)
{
    std::ostringstream out;
    out << R"({"rank":[)";
    for (int i = 0; i < n; ++i)
        out << (i ? "," : "") << R"({"char":)" << i % 3 << R"(,"country":"JP","name":"p)" << i << R"(","score":)" << 1000 - i << "}";
    out << "]}";
    return out.str();
}

class RankingListTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Has to precede any panel, because the stub carries the fake server's address.
        PlatformServices::set(std::make_unique<SettingsStub>(server.url("")));
        runEmptyScene();
    }
    void TearDown() override
    {
        // Panels leave the scene and a frame passes while the platform services are still set;
        // only then are they taken away.
        runningScene()->removeAllChildren();
        stepFrames(1);
        PlatformServices::set(nullptr);
        MenuFixture::TearDown();
    }
    /// Opens a ranking panel and waits for its request to be answered.
    LayerRanking* open()
    {
        LayerRanking* panel = LayerRanking::create();
        runningScene()->addChild(panel);
        // Waits at most 400 rounds of 5 ms, about two seconds, so an unanswered request ends in
        // failed expectations and not in a hang. Frames are stepped between the sleeps to keep the
        // engine running while the server thread answers.
        for (int i = 0; i < 400 && GameVorlakSystem::_restInterfaceRank.isPending(REST_CMD_RANK); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stepFrames(1);
        }
        stepFrames(1);
        return panel;
    }
    // Returns the file's exact bytes, or an empty string when there is no file.
    std::string backup()
    {
        std::ifstream in(RankScrollLayer::backupPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // As a member it exists before SetUp asks for its address and outlives TearDown.
    FakeHttpServer server;
};

} // namespace

// Good replies replace the rows and the backup; bad entries are skipped; 30 rows are drawn.
TEST_F(RankingListTest, RowsAndBackupFromReplies)
{
    struct Case {
        const char* name;
        std::string reply;
        size_t records;
        std::string firstName;
    };
    // In the last case two of four entries survive: the one whose name is a number and the bare
    // string are dropped. An out-of-range char of 9 does not cost the first entry its place, and
    // the control character is removed from its name, giving "ab".
    const Case cases[] = {
        {"empty list", R"({"rank":[]})", 0, ""},
        {"three", entries(3), 3, "p0"},
        {"fifty", entries(50), 50, "p0"},
        {"missing and hostile members",
         R"({"rank":[{"char":9,"score":5,"name":"a\u0001b","country":"zz"},{"name":3},"x",{"char":0,"score":1,"name":"ok","country":"KR"}]})",
         2, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("/rank", 200, c.reply, "application/json");
        LayerRanking* panel = open();
        RankScrollLayer* rows = panel->getContent();
        ASSERT_EQ(rows->getRecords().size(), c.records);
        if (c.records) {
            EXPECT_EQ(rows->getRecords()[0].name, c.firstName);
        }
        // The child count is the same for 0, 3 and 50 records, so unused rows are drawn too.
        EXPECT_EQ(rows->getChildrenCount(), static_cast<size_t>(RankScrollLayer::kRows * 6));
        EXPECT_FALSE(panel->getStatusText()->isVisible());
        // The reply is stored as received, so entries skipped for the rows are still in the file.
        EXPECT_EQ(backup(), c.reply) << "the backup holds the last good reply";
        panel->removeFromParent();
        stepFrames(1);
    }
}

// A failed request keeps the rows and the backup, and the panel says the ranking is unavailable;
// a new panel starts from the backup.
TEST_F(RankingListTest, FailureKeepsRowsAndBackup)
{
    server.answer("/rank", 200, entries(3), "application/json");
    LayerRanking* panel = open();
    ASSERT_EQ(panel->getContent()->getRecords().size(), 3u);
    panel->removeFromParent();
    stepFrames(1);

    // The body is valid JSON in both rounds, which leaves the status code as the sign of failure.
    for (int status : {500, 404}) {
        server.answer("/rank", status, "{}", "application/json");
        panel = open();
        EXPECT_EQ(panel->getContent()->getRecords().size(), 3u) << "rows from the backup, not an empty list";
        EXPECT_TRUE(panel->getStatusText()->isVisible());
        EXPECT_EQ(backup(), entries(3)) << "a failure never overwrites the backup";
        panel->removeFromParent();
        stepFrames(1);
    }
    // Here the status is 200, so the unreadable body alone has to count as a failure.
    server.answer("/rank", 200, "not json", "text/plain");
    panel = open();
    EXPECT_EQ(backup(), entries(3));
    EXPECT_TRUE(panel->getStatusText()->isVisible());
}

// Leaving before the reply arrives: no redraw, no backup written.
TEST_F(RankingListTest, LeavingDropsTheReply)
{
    server.answerSlowly("/rank", 200, 200, entries(3), "application/json");
    LayerRanking* panel = LayerRanking::create();
    runningScene()->addChild(panel);
    stepFrames(1);
    panel->removeFromParent();
    // The sleep lets the delayed reply arrive after the panel has gone, and the frames after it
    // give the engine a chance to deliver it.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    stepFrames(3);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(RankScrollLayer::backupPath()));
}

// A first failure with no usable backup: the empty rows are drawn, the panel says the ranking is
// unavailable, and a damaged backup is left as it was (it is not the panel's to repair or drop).
TEST_F(RankingListTest, FailureWithoutAUsableBackupShowsEmptyRowsAndSaysSo)
{
    struct Case {
        const char* name;
        bool present;
        std::string text;
    };
    const Case cases[] = {
        {"no backup yet", false, ""},
        {"cut off", true, R"({"rank":[{"char":0,)"},
        {"wrong root", true, R"([{"char":0,"score":1,"name":"a","country":"KR"}])"},
        {"rank not a list", true, R"({"rank":"many"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, so each case starts with exactly the file it
        // describes.
        std::remove(RankScrollLayer::backupPath().c_str());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the panel opens.
        if (c.present) std::ofstream(RankScrollLayer::backupPath(), std::ios::binary) << c.text;
        server.answer("/rank", 500, "{}", "application/json");
        LayerRanking* panel = open();
        EXPECT_TRUE(panel->getContent()->getRecords().empty());
        EXPECT_EQ(panel->getContent()->getChildrenCount(), static_cast<size_t>(RankScrollLayer::kRows * 6));
        EXPECT_TRUE(panel->getStatusText()->isVisible());
        // Checks both directions: a failure neither creates a missing backup nor deletes a damaged
        // one.
        EXPECT_EQ(FileUtils::getInstance()->isFileExist(RankScrollLayer::backupPath()), c.present);
        if (c.present) {
            EXPECT_EQ(backup(), c.text);
        }
        panel->removeFromParent();
        stepFrames(1);
    }
}
