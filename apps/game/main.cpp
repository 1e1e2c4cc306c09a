// Boots the game headless on the bundled content: reads data/, builds the
// main scene (whose game controller starts the framework), runs frames at a
// fixed step and quits. A wrong content file stops the boot with an error
// naming the file and the field, and a non-zero exit status.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/base/ZEMTDebug.h"
#include "DunroFramework/DunroTypes.h"
#include "MorvaneFramework/GlobalData.h"
#include "MorvaneFramework/ScriptableAssets.h"
#include "MorvaneFramework/ScriptableBoot.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

constexpr int kDefaultFrames = 300;
constexpr float kFrameStep = 1.0f / 60.0f;

void Usage() {
    std::printf(
        "usage: game [--data DIR] [--frames N | --seconds S] [--scene KEY]\n"
        "  --data DIR     content folder (default: data)\n"
        "  --frames N     frames to run at a fixed 1/60 s step (default: %d)\n"
        "  --seconds S    run for S seconds of game time instead\n"
        "  --scene KEY    scene to start (default: Main)\n"
        "  --help         this text\n",
        kDefaultFrames);
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = "data";
    std::string sceneKey = "Main";
    int frames = kDefaultFrames;
    double seconds = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        double number = 0;
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--data") {
            data = value();
        } else if (a == "--scene") {
            sceneKey = value();
        } else if (a == "--frames") {
            if (!ParseNumber(value(), number) || number != static_cast<int>(number)) {
                std::fprintf(stderr, "game: --frames takes a whole number\n");
                return 2;
            }
            frames = static_cast<int>(number);
        } else if (a == "--seconds") {
            if (!ParseNumber(value(), number)) {
                std::fprintf(stderr, "game: --seconds takes a number\n");
                return 2;
            }
            seconds = number;
        } else {
            std::fprintf(stderr, "game: unknown option %s\n", a.c_str());
            Usage();
            return 2;
        }
    }

    engine::Engine engine;
    engine::Application::SetContentPath(data);
    engine::Log::Info("ZEMT framework starting; content folder: " + data);

    ZEMTFramework::Engine::ContentStore content;
    try {
        content.Load();
        // The scriptable framework's assets (variables, channels, timers, the
        // saver and the start-up set-up), enabled before the scene wakes.
        DunroFramework::RegisterDunroTypes();
        MorvaneFramework::ScriptableAssets::Current().Load();
        if (!content.HasScene(sceneKey))
            throw ZEMTFramework::Engine::ContentError("catalogue.json", "", "no scene \"" + sceneKey + "\"");
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        std::fprintf(stderr, "game: content error: %s\n", e.what());
        return 1;
    }
    content.RegisterAssets(engine.assets());

    int exitCode = 0;
    engine.scene().onBehaviourException = [&exitCode](const std::exception_ptr&) { exitCode = 1; };
    ZEMTFramework::Core::BaseGameController::ConfigureExecutionOrder();
    try {
        content.BuildScene(sceneKey, engine.scene());
        if (!MorvaneFramework::ScriptableBootSetup::Start(MorvaneFramework::ScriptableAssets::Current()))
            engine::Log::Info("no scriptable start-up set-up (\"GameInitializer\")");
        if (seconds >= 0)
            engine.RunFor(seconds, kFrameStep);
        else
            engine.RunFrames(frames, kFrameStep);
        engine::Application::Quit();
        engine.RunFrame(kFrameStep);
        engine::Log::Info("ran " + std::to_string(engine::Time::frameCount()) + " frames");
        engine.scene().Clear();
        MorvaneFramework::GlobalData::Reset();
        MorvaneFramework::ScriptableAssets::Reset();
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        std::fprintf(stderr, "game: content error: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    if (exitCode != 0) std::fprintf(stderr, "game: a behaviour failed; see the log\n");
    return exitCode;
}
