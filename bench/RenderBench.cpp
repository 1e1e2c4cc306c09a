// What drawing costs a frame. Headless (the default) the renderer is at most
// installed, lazily, and never makes a context: a frame costs the same as
// without it. The offscreen frame is the price of a picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/driver/Engine.h"
#include "engine/render-state/MeshFilter.h"
#include "engine/render-state/Rendering.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"

namespace {

void FillScene(int objects) {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Thing");
        go->transform()->SetPosition({static_cast<float>(i % 10) - 5.f, static_cast<float>(i / 10 % 10) - 5.f, 20.f});
        go->AddComponent<engine::MeshFilter>()->primitive = engine::PrimitiveType::Cube;
        go->AddComponent<engine::Renderer>();
    }
}

// Arg 0: no renderer at all; arg 1: the game's headless default (a lazy
// renderer that is never asked for a picture).
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Engine engine;
    std::unique_ptr<engine::render::RenderService> service;
    if (state.range(0) == 1) service = std::make_unique<engine::render::RenderService>();
    FillScene(200);
    for (auto _ : state) engine.RunFrame(1.f / 60.f);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1);

void BM_OffscreenFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetResolution(640, 360);
    engine::render::RenderService service;
    std::string error;
    engine::render::SceneRenderer* renderer = service.Renderer(error);
    if (!renderer) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    FillScene(200);
    for (auto _ : state) {
        engine.RunFrame(1.f / 60.f);
        benchmark::DoNotOptimize(renderer->Render());
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
