#include "EngineFixture.h"
#include "ShellCommand.h"

#include <cstdlib>
#include <string>

namespace {

bool have(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A real window on a virtual display: Ctrl+Q closes it through the clean shutdown, and a
// sanitizer build that leaks nothing of ours exits 0 (the system libraries' leaks are suppressed).
TEST(DesktopWindowTest, CtrlQQuitsCleanlyOnARealDisplay)
{
    if (!have("xvfb-run") || !have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    TempDir dir;
    const std::string vorlak = std::string(VORLAK_TEST_BINARY_DIR) + "/vorlak";
    std::string script = dir.write("ctrlq.sh",
                                   "\"$1\" &\n"
                                   "pid=$!\n"
                                   "win=$(xdotool search --sync --name Vorlak | head -1)\n"
                                   "xdotool windowfocus --sync \"$win\" 2>/dev/null\n"
                                   "sleep 1\n"
                                   "xdotool key --clearmodifiers ctrl+q\n"
                                   "wait $pid\n");
    std::string env = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ";
    int quit = std::system((env + "timeout 120 xvfb-run -a sh " + script + " " + vorlak + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(exitCode(quit), 0);
    int frames = std::system((env + "timeout 120 xvfb-run -a " + vorlak + " --frames 30 >/dev/null 2>&1").c_str());
    EXPECT_EQ(exitCode(frames), 0);
}

// The window backend's alpha-only write, checked by pixels on a virtual display (the engine test
// skips itself where there is no display, as in the headless runs).
TEST(DesktopWindowTest, WindowBackendWritesAlphaOnlyByPixels)
{
    if (!have("xvfb-run")) GTEST_SKIP() << "needs xvfb-run";
    const std::string tests = std::string(VORLAK_TEST_BINARY_DIR) + "/tests/engine_tests";
    std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a " + tests +
                      " --gtest_filter=WindowRenderTest.* 2>&1";
    CommandRun r = runCommand(cmd);
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("[  PASSED  ] 1 test"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("SKIPPED"), std::string::npos) << r.out;
}

} // namespace
