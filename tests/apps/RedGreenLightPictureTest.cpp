// Red light, green light's head-up view as the player sees it, drawn headless
// on Mesa's software OpenGL: at each step of a seeded run on the bundled
// timeline the view's panel sits where the view puts it, in its own colour,
// with its text standing out on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/RenderService.h"
#include "support/GameProcess.h"

namespace {

using RedGreenPicturePixel = engine::render::Picture::Pixel;

// The share of the box's pixels that pass `test`.
double RedGreenPictureShare(const engine::render::Picture& picture, int x0, int y0, int x1, int y1,
                            const std::function<bool(const RedGreenPicturePixel&)>& test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            const RedGreenPicturePixel p{picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2],
                                         picture.rgba[at + 3]};
            if (test(p)) ++hits;
        }
    return all ? static_cast<double>(hits) / all : 0.0;
}

TEST(RedGreenLightPictureTest, EachStepOfTheViewShowsItsPanelWithItsTextOnIt) {
    const DrawnGameRun drawn =
        RunGameDrawing("red-green-light",
                       "--scene RedLightGreenLight --seed 3 --frames 700 --input " + std::string(ZEMT_SOURCE_DIR) +
                           "/data/InputTimelines/red-light-green-light.json",
                       10);
    if (drawn.NoOpenGL()) GTEST_SKIP() << "no OpenGL context can be made here: " << drawn.run.output;
    const GameRun& run = drawn.run;
    const std::filesystem::path& shots = drawn.shots;
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("is hard to read"), std::string::npos) << run.output;

    const auto dark = [](const RedGreenPicturePixel& p) { return p.r < 60 && p.g < 70 && p.b < 100; };
    const auto green = [](const RedGreenPicturePixel& p) { return p.g > p.r + 50 && p.g > p.b + 30; };
    const auto red = [](const RedGreenPicturePixel& p) { return p.r > p.g + 80 && p.r > p.b + 80; };
    const auto white = [](const RedGreenPicturePixel& p) { return p.r > 180 && p.g > 180 && p.b > 180; };
    const auto pinkText = [](const RedGreenPicturePixel& p) { return p.r > 180 && p.g < 150 && p.b < 150; };
    // The top panels sit over the middle of the screen's top, the shot
    // player's text in its middle (640 x 360 pixels).
    const struct {
        int frame;
        const char* step;
        int y0, y1;
        std::function<bool(const RedGreenPicturePixel&)> panel, text;
    } steps[] = {
        {60, "the tip", 45, 65, dark, white},
        {130, "the countdown's 3", 45, 65, dark, white},
        {400, "green light", 45, 65, green, white},
        {590, "red light", 45, 65, red, white},
        {690, "the shot player's text", 160, 200, dark, pinkText},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const std::string path = (shots / engine::render::FrameRecorder::FileName(s.frame)).string();
        engine::render::Picture picture;
        std::string error;
        ASSERT_TRUE(engine::render::ReadPng(path, picture, error)) << error;
        ASSERT_EQ(picture.width, 640);
        EXPECT_GT(RedGreenPictureShare(picture, 290, s.y0, 350, s.y1, s.panel), 0.5) << path;
        EXPECT_GT(RedGreenPictureShare(picture, 290, s.y0, 350, s.y1, s.text), 0.03) << path;
    }
}

}  // namespace
