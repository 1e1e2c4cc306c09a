// The first frames of every bundled scene, drawn headless on Mesa's software
// OpenGL as `--screenshot-every` draws them: none is a black frame (a scene
// without a camera draws nothing but the clear colour), and the recorder
// finds no label whose text does not stand out from what is behind it.
// Then the screens a player meets, drawn all along the scripted story and
// the mini-games played to their ends: no label is hard to read or spills
// out of its box.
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

// A run drawn every `every` frames (often enough to catch each screen of the
// tour, which stays up at least 21 frames), and what it must have shown.
struct DrawnStory {
    const char* name;
    const char* args;
    int every;
    std::vector<const char*> shown;
};

void PrintTo(const DrawnStory& s, std::ostream* out) { *out << s.name; }

class ScreensReadTest : public ::testing::TestWithParam<DrawnStory> {};

TEST_P(ScreensReadTest, NoLabelIsHardToReadOrOverflowsItsBox) {
    const DrawnStory& s = GetParam();
    std::string args = s.args;
    for (std::size_t at; (at = args.find("TIMELINES/")) != std::string::npos;)
        args.replace(at, 10, std::string(ZEMT_SOURCE_DIR) + "/data/InputTimelines/");
    const DrawnGameRun drawn = RunGameDrawing(std::string("screens-") + s.name, args, s.every);
    if (drawn.NoOpenGL()) GTEST_SKIP() << "no OpenGL context can be made here: " << drawn.run.output;
    const GameRun& run = drawn.run;
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line : s.shown) EXPECT_NE(run.output.find(line), std::string::npos) << "never shown: " << line;
    EXPECT_EQ(SceneFramesLinesWith(run.output, "is hard to read"), "");
    EXPECT_EQ(SceneFramesLinesWith(run.output, "overflows its box"), "");
}

// The main story to the end of the menu tour: the level with its HUD, the
// fall, the victory and win windows, and every menu screen, the wheel and
// the case's result among them (the first ad break comes later, while the
// player waits for the playtime reward). The mini-games to their ends.
INSTANTIATE_TEST_SUITE_P(
    Stories, ScreensReadTest,
    ::testing::Values(DrawnStory{"MainTour",
                                 "--seed 1 --frames 2200",
                                 7,
                                 {"] [Run] the player fell off the course", "] [Run] the win window opens",
                                  "] [Run] the victory screen says", "] [Run] the playtime rewards screen is open",
                                  "] [Run] the wheel of fortune is open", "] [Run] the trail shop is open",
                                  "] [Run] the settings screen is open", "] [Run] the language is now Russian",
                                  "] [Run] the skins screen is open", "] [Run] the case opens",
                                  "] [Run] the shop screen is open", "] [Run] the leaderboard is open",
                                  "] [Run] the in-development notice is open"}},
                      DrawnStory{"RedLightGreenLight",
                                 "--scene RedLightGreenLight --seed 3 --frames 900 --input "
                                 "TIMELINES/red-light-green-light.json",
                                 10,
                                 {"] LoseWindow"}},
                      DrawnStory{"ColorTower",
                                 "--scene ColorTower --seed 3 --frames 1000 --input TIMELINES/color-tower.json",
                                 20,
                                 {"[LevelEnd]"}},
                      DrawnStory{"ColorFinish",
                                 "--scene ColorFinish --seed 3 --frames 600 --input TIMELINES/color-finish.json",
                                 20,
                                 {"] player fell"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
