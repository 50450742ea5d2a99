/*
 * Tests two shared services: the notification center, which calls observers by name, and the file
 * lookup, which resolves names against search paths and a resource root. Both are reached through
 * getInstance and keep state between calls, so the fixtures remove their observers or reset the
 * root and the miss counter. The notification tests record callbacks in a log, while the lookup
 * tests build small folder trees and compare the resolved paths, contents and counts.
 */
#include "EngineFixture.h"

#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class NotificationTest : public EngineFixture {
protected:
    void TearDown() override
    {
        // The callbacks capture the test's locals and members by reference, so none may stay
        // registered once the test is over.
        for (const void* o : {static_cast<const void*>(&a), static_cast<const void*>(&b), static_cast<const void*>(&c)})
            center->removeAllObservers(o);
        EngineFixture::TearDown();
    }
    NotificationCenter* center = NotificationCenter::getInstance();
    // Only the addresses count: each serves as the identity of one observer.
    int a = 0, b = 0, c = 0;
    std::vector<std::string> log;
};

TEST_F(NotificationTest, DeliversTheObjectToObserversOfThatName)
{
    int seen = 0;
    center->addObserver(&a, "hit", [&](Ref* o) { seen = static_cast<Integer*>(o)->getValue(); });
    center->addObserver(&b, "miss", [&](Ref*) { log.push_back("wrong"); });
    // Same observer and same name as the first call, so this one is ignored: the first callback
    // stays and the count is 1.
    center->addObserver(&a, "hit", [&](Ref*) { log.push_back("duplicate"); });
    center->postNotification("hit", Integer::create(9));
    EXPECT_EQ(seen, 9);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(center->observerCount("hit"), 1);
}

TEST_F(NotificationTest, ObserversAddedOrRemovedDuringAPostAreSafe)
{
    // The callback goes on using its captures after removing itself, so the center has to keep it
    // alive until it returns.
    center->addObserver(&a, "go", [&](Ref*) {
        log.push_back("a");
        center->removeObserver(&a, "go");  // itself
        center->removeObserver(&b, "go");  // one still to come
        center->addObserver(&c, "go", [&](Ref*) { log.push_back("c"); });
    });
    center->addObserver(&b, "go", [&](Ref*) { log.push_back("b"); });
    // The first post runs only a: b is removed before its turn, and c, added during the post,
    // waits for the next one. The second post then finds c alone.
    center->postNotification("go");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    center->postNotification("go");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(center->observerCount("go"), 1);
}

class FileLookupTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        files = FileUtils::getInstance();
        files->setResourceRoot(dir.path());
        // Each file contains the name of its folder, so reading it tells which copy was picked.
        dir.write("both.txt", "root");
        dir.write("rootonly.txt", "root");
        dir.write("hd/both.txt", "hd");
        dir.write("hd/hdonly.txt", "hd");
        dir.write("sd/both.txt", "sd");
        dir.write("sd/sdonly.txt", "sd");
        // The counter belongs to the shared instance, so it is cleared for each test to count from
        // zero.
        files->clearMisses();
    }
    TempDir dir;
    TempDir outside;
    FileUtils* files = nullptr;
};

TEST_F(FileLookupTest, SearchPathsInOrderThenTheRoot)
{
    allowMissingFiles();
    std::string absolute = outside.write("abs/only.txt", "abs");
    // Relative entries are taken from the resource root, while the absolute one is used as it
    // stands.
    files->setSearchPaths({"hd", "sd", outside.path() + "/abs"});
    struct Case {
        const char* name;
        std::string expected;
    };
    // both.txt exists in three places and the first path, hd, wins. sdonly.txt falls through to
    // the second path, only.txt to the third, and rootonly.txt to the root after all of them.
    const std::vector<Case> cases = {
        {"both.txt", dir.path() + "/hd/both.txt"},
        {"sdonly.txt", dir.path() + "/sd/sdonly.txt"},
        {"only.txt", absolute},
        {"rootonly.txt", dir.path() + "/rootonly.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected);
    }
    EXPECT_EQ(files->getMissCount(), 0u);

    // A new list replaces the old one.
    files->setSearchPaths({"sd"});
    EXPECT_EQ(files->fullPathForFilename("both.txt"), dir.path() + "/sd/both.txt");
    // The file still exists under hd, but that folder is no longer searched, so the name comes
    // back as given.
    EXPECT_EQ(files->fullPathForFilename("hdonly.txt"), "hdonly.txt");
    EXPECT_EQ(files->getStringFromFile("both.txt"), "sd");
}

TEST_F(FileLookupTest, AbsolutePathsComeBackUnchangedAndMissesAreCounted)
{
    allowMissingFiles();
    std::string absolute = outside.write("x.txt", "x");
    EXPECT_EQ(files->fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files->getMissCount(), 0u);

    EXPECT_EQ(files->fullPathForFilename("nowhere.png"), "nowhere.png");
    EXPECT_EQ(files->fullPathForFilename("nowhere.png"), "nowhere.png");
    EXPECT_EQ(files->fullPathForFilename("gone/also.plist"), "gone/also.plist");
    // Three failed lookups but two names: asking for nowhere.png again does not count twice.
    EXPECT_EQ(files->getMissCount(), 2u);
    EXPECT_EQ(files->getMissedFiles().count("gone/also.plist"), 1u);
    EXPECT_EQ(files->findFile("nowhere.png"), "");
    EXPECT_EQ(files->getMissCount(), 2u);  // findFile does not count

    // Starts true so that false can only come from the call.
    bool ok = true;
    EXPECT_TRUE(files->getFileData("nowhere.png", &ok).empty());
    EXPECT_FALSE(ok);

    // A miss never falls back to the working folder.
    std::filesystem::path cwd = std::filesystem::current_path();
    // x.txt exists in this folder, so opening the bare relative name would succeed here.
    std::filesystem::current_path(outside.path());
    EXPECT_EQ(files->getStringFromFile("x.txt", &ok), "");
    EXPECT_FALSE(ok);
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(cwd);
}

} // namespace
