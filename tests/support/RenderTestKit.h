#pragma once
// Tests that draw: an engine, a small screen and an offscreen renderer on
// Mesa's software OpenGL. A machine where no OpenGL context can be made at
// all skips them with the reason.
#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>
#include <string>

#include "engine/app/Screen.h"
#include "engine/driver/Engine.h"
#include "engine/render/RenderService.h"
#include "engine/render/SceneRenderer.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void SetUp() override {
        // The software rasteriser draws on the test's own thread and keeps
        // no shader cache thread, so no thread of Mesa's runs while the
        // sanitizers check the process at exit.
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        engine::Screen::SetResolution(kWidth, kHeight);
        service = std::make_unique<engine::render::RenderService>();
        std::string error;
        renderer = service->Renderer(error);
        if (!renderer) GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    }
    void TearDown() override {
        service.reset();
        engine::Screen::Reset();
    }

    engine::Engine engine;
    std::unique_ptr<engine::render::RenderService> service;
    engine::render::SceneRenderer* renderer = nullptr;
};

// Channels as bytes, for messages.
inline std::string Describe(const engine::render::Picture::Pixel& p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

}  // namespace rendertest
