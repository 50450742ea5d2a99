// Desktop shell: a window (or an offscreen surface) driving the same entry the Android shell calls.

#include "app/AppEntry.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

// Defaults stand for options that were not given. An empty screenshot name means none is saved,
// and a negative frame count means no count was asked for: the window then runs until it is closed
// or the director ends, and the offscreen run falls back to its own count.
struct Options {
    int width = 1136, height = 640;
    bool offscreen = false;
    bool help = false;
    long frames = -1;
    std::string screenshot;
};

const char* const kUsage =
    "usage: vorlak [--size WxH] [--offscreen] [--frames N] [--screenshot FILE.png] [--ranking-url URL] [--help]\n";

/// Empty when the arguments are fine; otherwise what was refused.
std::string parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Consumes the following argument by advancing the loop's own index, so a value is never
        // examined as an option itself. Null when the option came last.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // A null value is left out of the message: "--size" alone gives "--size: wants WxH...",
        // while "--size 10x10" gives "--size 10x10: wants WxH...".
        auto refuse = [&](const char* value, const char* why) {
            return value ? a + " " + value + ": " + why : a + ": " + why;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--size") {
            const char* v = next();
            char tail = 0;
            // The trailing %c detects leftovers: "800x600" converts two items and passes,
            // "800x600a" converts three and is refused. The numbers go straight into the options,
            // so after a refusal these may hold rejected values and must not be used.
            if (!v || std::sscanf(v, "%dx%d%c", &o.width, &o.height, &tail) != 2 || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192)
                return refuse(v, "wants WxH, each from 64 to 8192");
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v) return refuse(v, "wants a number of frames");
            char* end = nullptr;
            // strtol sets errno on overflow but never clears it, so a stale ERANGE would refuse a
            // good number.
            errno = 0;
            o.frames = std::strtol(v, &end, 10);
            // No digits leaves end at v, and "12x" leaves it on the x; both are refused. Zero is
            // accepted and runs no frames.
            if (end == v || *end != '\0' || o.frames < 0 || errno == ERANGE)
                return refuse(v, "wants a number of frames");
        } else if (a == "--screenshot") {
            const char* v = next();
            if (!v || !*v) return refuse(v, "wants a file name");
            o.screenshot = v;
        } else if (a == "--ranking-url") {
            const char* v = next();
            if (!v || !*v) return refuse(v, "wants a URL");
            // Replaces any value already in the environment. Parsing finishes before either run
            // function calls vorlakInit, so code reading the variable from then on sees this one.
            setenv("RANKING_SERVER_URL", v, 1);
        } else {
            return a + ": unknown argument";
        }
    }
    return "";
}

/// Whether a screenshot can be written there, found out before any frame runs.
bool canWrite(const std::string& path)
{
    namespace fs = std::filesystem;
    // The error_code overloads report file system trouble through ec instead of throwing.
    std::error_code ec;
    bool existed = fs::exists(path, ec);
    if (fs::is_directory(path, ec)) return false;
    // Append mode creates a missing file yet leaves the contents of an existing one alone, which
    // "wb" would truncate.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    // Takes away the empty file the probe has just created. This depends on existed being read
    // before the fopen.
    if (!existed) fs::remove(path, ec);
    return true;
}

int runOffscreen(const Options& o)
{
    auto renderer = OffscreenRenderer::create(o.width, o.height);
    if (!renderer) return 1;
    // Taken before the move below empties the unique_ptr; the screenshot still needs the concrete
    // renderer.
    OffscreenRenderer* r = renderer.get();
    Director::getInstance()->setRenderer(std::move(renderer));
    vorlakInit(o.width, o.height);
    long frames = o.frames < 0 ? 60 : o.frames;
    for (long i = 0; i < frames && !Director::getInstance()->isEnded(); ++i) Director::getInstance()->stepFrame();
    int rc = 0;
    if (!o.screenshot.empty()) {
        if (r->saveScreenshot(o.screenshot))
            std::printf("vorlak: wrote %s\n", o.screenshot.c_str());
        else
            rc = 1;
    }
    // Comes after the screenshot, which needs the renderer and the last frame still in place.
    vorlakShutdown();
    return rc;
}

// Window pixels of a mouse or finger, in design coordinates.
Point toDesign(WindowRenderer* r, float windowX, float windowY)
{
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(r->getWindow(), &ww, &wh);
    r->getOutputSize(ow, oh);
    // Window units and output pixels differ on high-density displays: with a window 1136 wide and
    // an output 2272 wide, a mouse x of 100 becomes 200 before the view maps it to design
    // coordinates.
    return GLView::sharedOpenGLView()->convertToDesign(Point(windowX * ow / ww, windowY * oh / wh));
}

int runWindow(const Options& o)
{
    std::string whyNot;
    auto renderer = WindowRenderer::create("Vorlak", o.width, o.height, &whyNot);
    if (!renderer) {
        std::fprintf(stderr, "vorlak: %s; run offscreen instead: vorlak --offscreen --frames 120 --screenshot shot.png\n",
                     whyNot.c_str());
        return 2;
    }
    WindowRenderer* r = renderer.get();
    // Typing reaches the game only while a text field has the keyboard.
    SDL_StopTextInput();
    int ow = o.width, oh = o.height;
    // The game is started with the real output size in pixels, which may differ from the window
    // size asked for.
    r->getOutputSize(ow, oh);
    Director* director = Director::getInstance();
    director->setRenderer(std::move(renderer));
    vorlakInit(ow, oh);

    bool mouseDown = false;
    bool minimised = false;  // restore also follows un-maximising; only a real minimise went to the background
    bool quit = false;
    long frame = 0;
    while (!quit && !director->isEnded() && (o.frames < 0 || frame < o.frames)) {
        // Measured before the events, so that handling them counts against the frame's time budget
        // too.
        Uint64 start = SDL_GetTicks64();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            TouchDispatcher* touches = director->getTouchDispatcher();
            switch (e.type) {
            // Only raises the flag: the remaining events are still handled and one more tick runs
            // before the outer loop stops.
            case SDL_QUIT: quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    r->getOutputSize(ow, oh);
                    GLView::sharedOpenGLView()->setFrameSize(float(ow), float(oh));
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                    minimised = true;
                    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                    minimised = false;
                    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id; without the check one
                // finger would arrive as two touches.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown = true;
                touches->touchesBegan({{0, toDesign(r, float(e.button.x), float(e.button.y))}});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
                touches->touchesMoved({{0, toDesign(r, float(e.motion.x), float(e.motion.y))}});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release is passed on only if its press was, so every touchesEnded for id 0
                // follows a touchesBegan.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                mouseDown = false;
                touches->touchesEnded({{0, toDesign(r, float(e.button.x), float(e.button.y))}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(r->getWindow(), &ww, &wh);
                // Finger positions come as fractions of the window, so 0.5 in a window 1136 wide
                // is 568. Ids start at 1 because the mouse uses 0.
                TouchPoint p{1 + int(e.tfinger.fingerId & 0xFFFF), toDesign(r, e.tfinger.x * ww, e.tfinger.y * wh)};
                if (e.type == SDL_FINGERDOWN)
                    touches->touchesBegan({p});
                else if (e.type == SDL_FINGERMOTION)
                    touches->touchesMoved({p});
                else
                    touches->touchesEnded({p});
                break;
            }
            case SDL_TEXTINPUT:
                // The length is in bytes of UTF-8, not characters.
                IMEDispatcher::getInstance()->dispatchInsertText(e.text.text, std::strlen(e.text.text));
                break;
            case SDL_KEYDOWN:
                // Ctrl+Q leaves like closing the window, through the same shutdown.
                if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) {
                    quit = true;
                    break;
                }
                // Backspace and Return produce no SDL_TEXTINPUT event, so they are forwarded from
                // here, and only while text input is active.
                if (!SDL_IsTextInputActive()) break;
                if (e.key.keysym.sym == SDLK_BACKSPACE)
                    IMEDispatcher::getInstance()->dispatchDeleteBackward();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    IMEDispatcher::getInstance()->dispatchInsertText("\n", 1);
                break;
            default: break;
            }
        }
        director->tick();
        ++frame;
        Uint64 spent = SDL_GetTicks64() - start;
        // Seconds to whole milliseconds, rounded down: an interval of 1/60 gives 16.
        Uint64 budget = Uint64(director->getAnimationInterval() * 1000);
        // The comparison also protects the unsigned subtraction, which would wrap to a huge delay
        // after a slow frame.
        if (spent < budget) SDL_Delay(Uint32(budget - spent));
    }
    if (!o.screenshot.empty()) director->getRenderer()->saveScreenshot(o.screenshot);
    vorlakShutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    std::string refused = parse(argc, argv, o);
    if (!refused.empty()) {
        std::fprintf(stderr, "vorlak: %s\n%s", refused.c_str(), kUsage);
        return 64;
    }
    // Checked after refusals, so --help beside an unknown argument still ends with 64.
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!o.screenshot.empty() && !canWrite(o.screenshot)) {
        std::fprintf(stderr, "vorlak: --screenshot %s: cannot write there\n%s", o.screenshot.c_str(), kUsage);
        return 64;
    }
    int rc = o.offscreen ? runOffscreen(o) : runWindow(o);
    // Runs once the run function has returned, after its vorlakShutdown on the paths that started
    // the game.
    SDL_Quit();
    return rc;
}
