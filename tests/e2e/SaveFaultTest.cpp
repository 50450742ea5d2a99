// A process saving the profile over and over, killed at random moments: every time, the next start
// reads a whole profile, the last save that completed or the one that was completing.

#include "EngineFixture.h"

#include "core/CharacterData.h"

#include "engine/Engine.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 1000;

class SaveFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(VORLAK_TEST_RESOURCE_DIR);
        files->setSearchPaths({});
        files->setWritablePath(folder.path());
        CharacterData::purgeSharedCharacterData();
    }
    void TearDown() override
    {
        CharacterData::purgeSharedCharacterData();
        engine::purgeEngine();
    }
    /// What the next start of the game reads.
    int goldAtNextStart()
    {
        CharacterData::purgeSharedCharacterData();
        return CharacterData::sharedCharacterData()->gold;
    }
    /// Files beside the save other than the save and its temporary: a damaged save moved aside.
    std::vector<std::string> asideFiles() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            const std::string name = e.path().filename().string();
            if (name != "player.json" && name != "player.json.tmp") out.push_back(name);
        }
        return out;
    }
    /// Saves gold = first, first + 1, ... for ever, telling `report` of each save that completed.
    [[noreturn]] static void saveForEver(int first, int report)
    {
        CharacterData* p = CharacterData::sharedCharacterData();
        for (int32_t n = first;; ++n) {
            p->gold = n;
            // Saves of different lengths, some large enough to be caught half-written.
            p->userName = std::string(static_cast<size_t>(n % 5 == 0 ? 6000 : 3 + n % 40), static_cast<char>('a' + n % 26));
            if (p->saveScriptPlayerData() && write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
        }
    }

    TempDir folder;
};

} // namespace

TEST_F(SaveFaultTest, KilledAtRandomMomentsTheProfileIsTheLastSaveOrTheOneCompleting)
{
    ASSERT_TRUE(CharacterData::sharedCharacterData()->saveScriptPlayerData());
    int gold = goldAtNextStart();
    std::mt19937 rng(1999);
    int unfinished = 0;  // kills that caught a save before it was reported
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const int first = gold + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            saveForEver(first, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(50, 3000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself, status " << status;
        int last = gold;  // the last save reported complete; the one before this round if none was
        int32_t n = 0;
        while (read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
        close(pipeEnds[0]);

        const int loaded = goldAtNextStart();
        ASSERT_TRUE(loaded == last || loaded == last + 1)
            << "kill " << kill << ": the profile holds gold " << loaded << ", the last completed save " << last;
        if (loaded != last) ++unfinished;
        gold = loaded;
    }
    EXPECT_TRUE(asideFiles().empty()) << "no save was ever found damaged: " << asideFiles().front();
    EXPECT_GT(gold, kKills) << "the kills came while saves completed, not before the first";
    std::printf("saves: %d kills, %d saves in all, %d caught completing\n", kKills, gold, unfinished);
}
