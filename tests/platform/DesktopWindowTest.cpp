#include "EngineFixture.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

bool have(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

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

} // namespace
