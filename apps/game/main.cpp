// Boots the game headless on the bundled content: reads data/, builds the
// main scene (whose game controller starts the framework), runs frames at a
// fixed step and quits. On the main scene the run is a game: the boot to the
// menu, the scripted player's pick of the main mode, a level played by the
// scripted player (or from an input timeline), and a story of it in the log. A wrong
// content file stops the boot with an error naming the file and the field,
// and a non-zero exit status.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "DunroFramework/boot/GameBoot.h"
#include "DunroFramework/services/GameSession.h"
#include "GameView.h"
#include "RunStory.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"

namespace {

constexpr int kDefaultFrames = 300;
// The main scene's own run: it quits a little after its story is told, and
// at this many frames at the latest.
constexpr int kStoryFrameLimit = 12000;
constexpr int kStoryQuitAfterEvent = 90;
constexpr const char* kMainScene = "Main";
constexpr float kFrameStep = 1.0f / 60.0f;

void Usage() {
    std::printf(
        "usage: game [--data DIR] [--frames N | --seconds S] [--scene KEY] [--input FILE] [--window]\n"
        "            [--screenshot-every N DIR] [--seed N] [--verbose]\n"
        "  --data DIR     content folder (default: data)\n"
        "  --frames N     frames to run at a fixed 1/60 s step, the last one quits (default: %d; the main\n"
        "                 scene plays until its story is told, at most %d)\n"
        "  --seconds S    run for S seconds of game time instead\n"
        "  --scene KEY    scene to start (default: Main, the game itself)\n"
        "%s"
        "                 (default on the main scene: the scripted player plays the level)\n"
        "  --window       play in a window in real time until it is closed (keyboard, mouse, touch and\n"
        "                 gamepad; with --input the timeline plays and the run ends as headless)\n"
        "  --screenshot-every N DIR  write every N-th frame as DIR/frame_000N.png\n"
        "  --screenshot-size WxH     draw those pictures W x H pixels (default: the screen's size)\n"
        "  --seed N       seed the random source (0 to 4294967295), so a run repeats its course\n"
        "  --verbose      show every log line; without it the main scene's headless run shows only its\n"
        "                 story ([Run] lines), warnings and errors (other scenes show every line anyway)\n"
        "  --help         this text\n",
        kDefaultFrames, kStoryFrameLimit, DunroFramework::GameSession::InputFlagHelp);
}

// Before the engine's log exists, problems go to standard error.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "game: error: %s\n", message.c_str());
    return status;
}

// A whole number of frames from 1 to the largest frame count.
bool ParseFrames(const char* text, int& out) {
    if (!*text) return false;
    for (const char* c = text; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno == ERANGE || value < 1 || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// Seconds become frames at the fixed step, so a run of S seconds is bounded
// like a run of frames; infinity and NaN are refused.
bool ParseSeconds(const char* text, int& frames) {
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(seconds) || seconds <= 0) return false;
    const double count = std::ceil(seconds / kFrameStep - 1e-6);
    if (count > std::numeric_limits<int>::max()) return false;
    frames = count < 1 ? 1 : static_cast<int>(count);
    return true;
}

// A seed is a whole number that fits the random source's 32 bits.
bool ParseSeed(const char* text, std::uint32_t& out) {
    if (!*text) return false;
    for (const char* c = text; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
    errno = 0;
    const unsigned long long value = std::strtoull(text, nullptr, 10);
    if (errno == ERANGE || value > std::numeric_limits<std::uint32_t>::max()) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// What the command line asks for.
struct RunOptions {
    std::string data = "data";
    std::string sceneKey = "Main";
    std::string inputTimeline;
    int frames = kDefaultFrames;
    bool framesGiven = false;
    bool secondsGiven = false;
    bool verbose = false;
    std::optional<std::uint32_t> seed;
    game::ViewOptions view;
    // The main scene is the game: the scripted player plays it unless a
    // timeline does. In a window a person plays, unless a timeline is given.
    bool Story() const { return sceneKey == kMainScene && (!view.window || !inputTimeline.empty()); }
};

// Reads the options; an exit status when the run must stop before it starts
// (a wrong option, or --help).
std::optional<int> ReadCommandLine(int argc, char** argv, RunOptions& run) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--data" || a == "--scene" || a == "--frames" || a == "--seconds" ||
                                a == "--seed" || a == DunroFramework::GameSession::InputFlag;
        if (takesValue && i + 1 >= argc) return Fail(2, a + " needs a value");
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--data") {
            run.data = argv[++i];
        } else if (a == "--scene") {
            run.sceneKey = argv[++i];
        } else if (a == DunroFramework::GameSession::InputFlag) {
            run.inputTimeline = argv[++i];
        } else if (a == "--frames") {
            if (!ParseFrames(argv[++i], run.frames))
                return Fail(
                    2, "--frames takes a whole number from 1 to " + std::to_string(std::numeric_limits<int>::max()));
            run.framesGiven = true;
        } else if (a == "--seed") {
            std::uint32_t value = 0;
            if (!ParseSeed(argv[++i], value)) return Fail(2, "--seed takes a whole number from 0 to 4294967295");
            run.seed = value;
        } else if (a == "--verbose") {
            run.verbose = true;
        } else if (a == "--window") {
            run.view.window = true;
        } else if (a == "--screenshot-every") {
            if (i + 2 >= argc || !ParseFrames(argv[i + 1], run.view.screenshotEvery) || !*argv[i + 2])
                return Fail(2, "--screenshot-every takes a whole number of frames from 1 and a folder");
            run.view.screenshotDir = argv[i + 2];
            i += 2;
        } else if (a == "--screenshot-size") {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            if (i + 1 >= argc || std::sscanf(argv[i + 1], "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 16 ||
                h < 16 || w > 8192 || h > 8192)
                return Fail(2, "--screenshot-size takes WxH, each from 16 to 8192 pixels");
            run.view.screenshotWidth = w;
            run.view.screenshotHeight = h;
            ++i;
        } else if (a == "--seconds") {
            if (!ParseSeconds(argv[++i], run.frames))
                return Fail(2, "--seconds takes a finite number of seconds above 0 that fits in " +
                                   std::to_string(std::numeric_limits<int>::max()) + " frames");
            run.secondsGiven = true;
        } else {
            Usage();
            return Fail(2, "unknown option " + a);
        }
    }
    if (run.framesGiven && run.secondsGiven) return Fail(2, "--frames and --seconds cannot be given together");
    if (run.Story() && !run.framesGiven && !run.secondsGiven) run.frames = kStoryFrameLimit;
    return std::nullopt;
}

// Steps the booted game: in real time in a window, else at the fixed step
// for exactly `frames` frames, the last of which quits.
void RunTheFrames(engine::Engine& engine, const RunOptions& run) {
    if (run.view.window) {
        // Real time until the window closes, or for the frames asked for
        // (the last one quits, as headless), or as long as a story may run.
        if (run.framesGiven || run.secondsGiven || run.Story())
            engine.endOfFrame().Add([frames = run.frames] {
                if (engine::Time::frameCount() >= frames) engine::Application::Quit();
            });
        engine::SteadyClock clock;
        engine.RunRealtime(clock, 0, kFrameStep);
        return;
    }
    engine.RunFrames(run.frames - 1, kFrameStep);
    if (!engine::Application::isQuitRequested()) {
        engine::Application::Quit();
        engine.RunFrame(kFrameStep);
    }
}

// Boots the game on the content and plays the run; the process's exit status.
int Play(const RunOptions& run) {
    const bool story = run.Story();
    // A run that tells a story keeps its console to the story; other scenes
    // tell theirs in ordinary information lines.
    engine::Log::SetConsoleLevel(story && !run.verbose ? engine::LogLevel::Notice : engine::LogLevel::Info);

    engine::Engine engine;
    engine::Application::SetContentPath(run.data);
    std::string viewError;
    const auto gameView = game::GameView::Open(engine, run.view, viewError);
    if (!gameView) return Fail(run.view.window ? 3 : 1, viewError);
    engine::Log::Info("ZEMT framework starting; content folder: " + run.data);

    int exitCode = 0;
    engine.scene().onBehaviourException = [&exitCode](const std::exception_ptr&) { exitCode = 1; };
    try {
        std::optional<DunroFramework::GameBoot> boot(
            std::in_place, engine,
            DunroFramework::GameBootOptions{.data = run.data, .sceneKey = run.sceneKey, .seed = run.seed});
        boot->Run();
        // A bad timeline stops the run.
        if (!run.inputTimeline.empty()) boot->session().LoadInputTimeline(run.inputTimeline);
        std::optional<game::RunStory> runStory;
        if (story)
            runStory.emplace(engine,
                             game::StoryOptions{
                                 .menuPickFrames = 30,
                                 .quitAfterEventFrames = run.framesGiven || run.secondsGiven ? 0 : kStoryQuitAfterEvent,
                                 .autopilot = run.inputTimeline.empty()});
        RunTheFrames(engine, run);
        engine::Log::Info("ran " + std::to_string(engine::Time::frameCount()) + " frames");
        if (runStory) runStory->Summary();
        runStory.reset();
        boot.reset();
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        return Fail(1, std::string("content error: ") + e.what());
    } catch (const std::exception& e) {
        return Fail(1, e.what());
    }
    if (exitCode != 0) std::fprintf(stderr, "game: error: a behaviour failed; see the log\n");
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions run;
    if (const std::optional<int> stop = ReadCommandLine(argc, argv, run)) return *stop;
    return Play(run);
}
