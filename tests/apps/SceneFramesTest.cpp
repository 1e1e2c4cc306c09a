// The first frames of every bundled scene, drawn headless on Mesa's software
// OpenGL as `--screenshot-every` draws them: none is a black frame (a scene
// without a camera draws nothing but the clear colour), and the recorder
// finds no label whose text does not stand out from what is behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/RenderService.h"
#include "support/GameProcess.h"

namespace {

struct SceneFrames {
    const char* scene;
    int frames;
    int every;
};

void PrintTo(const SceneFrames& s, std::ostream* out) { *out << s.scene; }

// The share of the picture's pixels that are not the black of an empty clear.
double SceneFramesLitShare(const engine::render::Picture& picture) {
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        if (picture.rgba[i] > 8 || picture.rgba[i + 1] > 8 || picture.rgba[i + 2] > 8) ++lit;
    const std::size_t pixels = picture.rgba.size() / 4;
    return pixels ? static_cast<double>(lit) / static_cast<double>(pixels) : 0.0;
}

std::string SceneFramesLinesWith(const std::string& output, const std::string& needle) {
    std::istringstream in(output);
    std::string line, found;
    while (std::getline(in, line))
        if (line.find(needle) != std::string::npos) found += line + "\n";
    return found;
}

class SceneFramesTest : public ::testing::TestWithParam<SceneFrames> {};

TEST_P(SceneFramesTest, NoFrameIsBlackAndEveryLabelStandsOut) {
    const SceneFrames& s = GetParam();
    const DrawnGameRun drawn = RunGameDrawing(
        "scene-frames", std::string("--scene ") + s.scene + " --seed 3 --frames " + std::to_string(s.frames), s.every);
    if (drawn.NoOpenGL()) GTEST_SKIP() << "no OpenGL context can be made here: " << drawn.run.output;
    const GameRun& run = drawn.run;
    const std::filesystem::path& shots = drawn.shots;
    ASSERT_EQ(run.status, 0) << run.output;

    int pictures = 0;
    for (int frame = s.every; frame <= s.frames; frame += s.every) {
        const std::string path = (shots / engine::render::FrameRecorder::FileName(frame)).string();
        engine::render::Picture picture;
        std::string error;
        ASSERT_TRUE(engine::render::ReadPng(path, picture, error)) << error;
        ++pictures;
        EXPECT_EQ(picture.width, 640);
        EXPECT_EQ(picture.height, 360);
        EXPECT_GT(SceneFramesLitShare(picture), 0.5) << path << " is (nearly) black";
    }
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(SceneFramesLinesWith(run.output, "is hard to read"), "");
}

// The main scene reaches its menu at about frame 37; the others show their
// level from the first frame.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneFramesTest,
                         ::testing::Values(SceneFrames{"Main", 48, 16}, SceneFrames{"Course", 6, 3},
                                           SceneFrames{"RedLightGreenLight", 6, 3}, SceneFrames{"ColorTower", 6, 3},
                                           SceneFrames{"ColorFinish", 6, 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
