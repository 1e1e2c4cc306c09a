// Cost of a frame of many running tweens and of input actions being updated.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/driver/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_TweenFrame(benchmark::State& state) {
    Engine engine;
    // Sized once and never resized, because the tweens' lambdas hold references to its elements.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& v : values)
        Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    // The tweens last one second and loop back and forth, so they are still running however many
    // frames are measured.
    for (auto _ : state) {
        engine.RunFrame(1.f / 60.f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_InputActionsFrame(benchmark::State& state) {
    Engine engine;
    InputActionMap map("Player");
    for (int i = 0; i < state.range(0); ++i) {
        InputAction& a = map.AddAction("A" + std::to_string(i), InputActionType::Value);
        // Every action gets the same bindings, so the single key queued below concerns all of
        // them.
        a.AddVector2Composite("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d")
            .AddBinding("<Gamepad>/leftStick");
    }
    map.Enable();
    bool down = false;
    for (auto _ : state) {
        // Flipping the state each time gives every frame a real change to process: a press, then a
        // release, and so on.
        down = !down;
        engine.input().QueueButton("<Keyboard>/w", down);
        engine.RunFrame(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InputActionsFrame)->Arg(20)->Arg(200);

}  // namespace
