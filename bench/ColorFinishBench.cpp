// Frames of the colour finish race as the game boots it from data/: the
// bundled scene (rows of eight tiles, twelve bots, the player on its
// timeline), built afresh for each run of frames. Each argument is a row
// count (the scene itself draws 20 to 79); the counters give the median and
// the 99th percentile of single frames over the whole measurement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "DunroFramework/boot/GameBoot.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/modes/ColorFinishRace.h"

namespace {

constexpr float kRaceStep = 1.f / 60.f;
// The bundled timeline sets off at frame 240, after the bots' wait and the
// countdown; a run of frames spans the start and the race that follows.
constexpr int kRaceFramesPerBoot = 600;

struct ColorFinishRaceScene {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zemt-race-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;
    std::optional<DunroFramework::GameBoot> boot;
    int frames = 0;

    explicit ColorFinishRaceScene(int rows) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string data = std::string(ZEMT_SOURCE_DIR) + "/data";
        engine = std::make_unique<engine::Engine>();
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        boot.emplace(*engine, DunroFramework::GameBootOptions{
                                  .data = data, .sceneKey = "ColorFinish", .saveFolder = folder.string(), .seed = 3});
        boot->Run();
        // The course is built on the first frame, so the row count set now holds.
        if (engine::GameObject* root = engine->scene().Find("ColorFinish"))
            if (auto* manager = root->GetComponent<ColorModes::ColorFinishManager>()) manager->rows = rows;
        boot->session().LoadInputTimeline(data + "/InputTimelines/color-finish.json");
    }
    ~ColorFinishRaceScene() {
        boot.reset();
        Game::ServiceLocator::Reset();
        engine.reset();
        engine::Log::SetSink({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Frame() {
        engine->RunFrame(kRaceStep);
        ++frames;
    }
};

void BM_ColorFinishRaceFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto race = std::make_unique<ColorFinishRaceScene>(rows);
    std::vector<double> frameMicros;
    for (auto _ : state) {
        if (race->frames == kRaceFramesPerBoot) {
            state.PauseTiming();
            race.reset();
            race = std::make_unique<ColorFinishRaceScene>(rows);
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        race->Frame();
        frameMicros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    if (frameMicros.empty()) return;
    std::sort(frameMicros.begin(), frameMicros.end());
    state.counters["rows"] = rows;
    state.counters["median_us"] = frameMicros[frameMicros.size() / 2];
    state.counters["p99_us"] = frameMicros[std::min(frameMicros.size() - 1, frameMicros.size() * 99 / 100)];
}
// Whole boots of frames, so every measurement covers the same mix of the
// wait, the countdown and the race.
BENCHMARK(BM_ColorFinishRaceFrame)->Arg(20)->Arg(79)->Iterations(2 * kRaceFramesPerBoot)->Unit(benchmark::kMicrosecond);

}  // namespace
