#include "EngineFixture.h"
#include "ShellCommand.h"

#include <string>

namespace {

CommandRun shell(const std::string& env, const std::string& args)
{
    return runCommand("SDL_AUDIODRIVER=dummy " + env + " timeout 20 " + VORLAK_TEST_BINARY_DIR + "/vorlak " + args +
                      " 2>&1");
}

int lines(const std::string& s)
{
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// Rule: a refused argument is named; --help is not an error.
TEST(DesktopShellArgsTest, RefusedArgumentIsNamedAndHelpExitsZero)
{
    for (const char* arg : {"--bogus", "--size 10x10", "--frames ten", "--size 100x100junk"}) {
        SCOPED_TRACE(arg);
        CommandRun r = shell("", arg);
        EXPECT_EQ(r.rc, 64);
        std::string first = std::string(arg).substr(0, std::string(arg).find(' '));
        EXPECT_NE(r.out.find(first), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << r.out;
    }
    CommandRun help = shell("", "--help");
    EXPECT_EQ(help.rc, 0);
    EXPECT_EQ(help.out.rfind("usage: vorlak", 0), 0u) << help.out;
}

// Rule: a screenshot that cannot be written is refused before any frame runs.
TEST(DesktopShellArgsTest, UnwritableScreenshotIsRefusedAtOnce)
{
    TempDir dir;
    for (std::string path : {std::string("/no/such/folder/shot.png"), dir.path()}) {
        SCOPED_TRACE(path);
        CommandRun r = shell("", "--offscreen --frames 100000000 --screenshot " + path);
        EXPECT_EQ(r.rc, 64);  // not the time-out's 124: no frame ran
        EXPECT_NE(r.out.find(path + ": cannot write"), std::string::npos) << r.out;
    }
}

// Rule: without a real display the windowed shell says so in one line and exits 2 at once.
TEST(DesktopShellArgsTest, NoDisplayGivesOneLineHintAndExitTwo)
{
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        CommandRun r = shell(std::string("SDL_VIDEODRIVER=") + driver, "--frames 100000000");
        EXPECT_EQ(r.rc, 2) << r.out;
        EXPECT_EQ(lines(r.out), 1) << r.out;
        EXPECT_NE(r.out.find("--offscreen"), std::string::npos) << r.out;
    }
}

} // namespace
