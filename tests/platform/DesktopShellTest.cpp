/*
 * Runs the built vorlak binary as a child process and judges it from outside, by exit code and by
 * the PNG it leaves behind.
 */
#include "EngineFixture.h"
#include "ShellCommand.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int runShell(const std::string& args)
{
    // The leading assignment changes the child's environment alone, and its output is dropped, so
    // the exit code is all a test gets back.
    std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + VORLAK_TEST_BINARY_DIR + "/vorlak " + args + " >/dev/null 2>&1";
    return exitCode(std::system(cmd.c_str()));
}

TEST(DesktopShellTest, OffscreenRunWritesTheLastFrame)
{
    TempDir dir;
    std::string shot = dir.path() + "/shot.png";
    ASSERT_EQ(runShell("--offscreen --size 1136x800 --frames 3 --screenshot " + shot), 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1136);
    EXPECT_EQ(s->h, 800);
    // Letterbox bars above and below the 640-high design area are black; the middle is not.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto px = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    // The 160 spare rows (800 - 640) split into two bars of 80, so row 10 is in the top bar and
    // row 400 at mid-height.
    const Uint8* bar = px(568, 10);
    EXPECT_EQ(bar[0] + bar[1] + bar[2], 0);
    const Uint8* middle = px(568, 400);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST(DesktopShellTest, BadArgumentsAreRefused)
{
    for (const char* args : {"--size 10x10", "--size nope", "--frames", "--frames ten", "--frames 3x", "--bogus"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(runShell(args), 64);
    }
}

} // namespace
