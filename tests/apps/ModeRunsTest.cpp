// Each mini-game mode started headless from the command line with a seed: a
// scripted player and the mode's bots play it to its end, and the same seed
// gives the same log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

std::string ModeLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, mode;
    while (std::getline(in, line))
        for (const char* source : {"[RedGreenLight]", "[ColorTower]", "[ColorFinish]", "[ColorBot]", "[LevelEnd]"})
            if (line.rfind(source, 0) == 0) mode += line + "\n";
    return mode;
}

struct ModeRun {
    const char* scene;
    const char* timeline;
    int frames;
    std::vector<const char*> ends;  // what the end of the mode logs
};

void PrintTo(const ModeRun& mode, std::ostream* out) { *out << mode.scene; }

class ModeRunsTest : public ::testing::TestWithParam<ModeRun> {};

// One mode a case, so the slow ones run side by side.
TEST_P(ModeRunsTest, RunsToItsEndAndASeedRepeatsItsLog) {
    const ModeRun& mode = GetParam();
    const std::string home =
        "HOME=" + std::string(ZEMT_BINARY_DIR) + "/mode-runs-home-" + mode.scene + " XDG_DATA_HOME=";
    const std::string args = std::string("--scene ") + mode.scene + " --seed 3 --frames " +
                             std::to_string(mode.frames) + " --input " + ZEMT_SOURCE_DIR + "/data/InputTimelines/" +
                             mode.timeline + ".json";
    const GameRun first = RunGame(args, home);
    const GameRun second = RunGame(args, home);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string log = ModeLines(first.output);
    for (const char* end : mode.ends) EXPECT_NE(log.find(end), std::string::npos) << end << "\n" << log;
    EXPECT_EQ(log, ModeLines(second.output));
    EXPECT_EQ(first.output.find("error"), std::string::npos) << first.output;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeRunsTest,
    ::testing::Values(ModeRun{"RedLightGreenLight", "red-light-green-light", 860, {"] player killed", "] LoseWindow"}},
                      ModeRun{"ColorTower", "color-tower", 1000, {"] player finished", "[LevelEnd]", "earns 15 gems"}},
                      ModeRun{"ColorFinish", "color-finish", 600, {"] course of ", "] player fell"}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
