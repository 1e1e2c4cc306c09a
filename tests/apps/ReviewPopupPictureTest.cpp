// The store-review popup as the player sees it on the second launch, drawn
// headless on Mesa's software OpenGL: over the main menu, its white panel in
// the middle of the screen with the green Rate button on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/RenderService.h"
#include "support/GameProcess.h"

namespace {

using ReviewPicturePixel = engine::render::Picture::Pixel;

template <class Test>
double ReviewPictureShare(const engine::render::Picture& picture, int x0, int y0, int x1, int y1, Test test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            if (test(ReviewPicturePixel{picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2],
                                        picture.rgba[at + 3]}))
                ++hits;
        }
    return all ? static_cast<double>(hits) / all : 0.0;
}

TEST(ReviewPopupPictureTest, TheSecondLaunchShowsThePopupOverTheMenu) {
    const TestSupport::ScratchFolder home("review-popup");
    const std::filesystem::path shots = home.path() / "shots";
    const std::string env =
        "env LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true HOME=" + home.str() + " XDG_DATA_HOME=" + home.str();
    const GameRun first = RunGame("--seed 3 --frames 40", env);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output.find("the review popup opens"), std::string::npos) << first.output;
    // The menu comes at about frame 33; the story closes the popup 20 frames later.
    const GameRun second =
        RunGame("--seed 3 --frames 50 --screenshot-size 640x360 --screenshot-every 50 " + shots.string(), env);
    if (second.status != 0 && second.output.find("no offscreen OpenGL") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context can be made here: " << second.output;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("the review popup opens under MainCanvas"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("is hard to read"), std::string::npos) << second.output;

    engine::render::Picture picture;
    std::string error;
    const std::string path = (shots / engine::render::FrameRecorder::FileName(50)).string();
    ASSERT_TRUE(engine::render::ReadPng(path, picture, error)) << error;
    ASSERT_EQ(picture.width, 640);
    const auto white = [](const ReviewPicturePixel& p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    const auto green = [](const ReviewPicturePixel& p) { return p.g > p.r + 50 && p.g > p.b + 50; };
    // The panel's top edge, above its title, and the Rate button below it.
    EXPECT_GT(ReviewPictureShare(picture, 230, 112, 400, 120, white), 0.9) << path;
    EXPECT_GT(ReviewPictureShare(picture, 285, 192, 300, 208, green), 0.9) << path;
}

}  // namespace
