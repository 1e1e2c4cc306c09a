// Each mini-game mode started headless from the command line with a seed: a
// scripted player and the mode's bots play it to its end, and the same seed
// gives the same log.
#include <gtest/gtest.h>

#include <sstream>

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

TEST(ModeRunsTest, EachModeRunsToItsEndAndASeedRepeatsItsLog) {
    const std::string home = "HOME=" + std::string(ZEMT_BINARY_DIR) + "/mode-runs-home XDG_DATA_HOME=";
    const std::vector<ModeRun> runs = {
        {"RedLightGreenLight", "red-light-green-light", 760, {"] player killed", "] LoseWindow"}},
        {"ColorTower", "color-tower", 1000, {"] player finished", "[LevelEnd]", "earns 15 gems"}},
        {"ColorFinish", "color-finish", 600, {"] course of ", "] player fell"}},
    };
    for (const ModeRun& mode : runs) {
        const std::string args = std::string("--scene ") + mode.scene + " --seed 3 --frames " +
                                 std::to_string(mode.frames) + " --input " + ZEMT_SOURCE_DIR + "/data/InputTimelines/" +
                                 mode.timeline + ".json";
        const GameRun first = RunGame(args, home);
        const GameRun second = RunGame(args, home);
        ASSERT_EQ(first.status, 0) << mode.scene << "\n" << first.output;
        ASSERT_EQ(second.status, 0) << mode.scene << "\n" << second.output;
        const std::string log = ModeLines(first.output);
        for (const char* end : mode.ends)
            EXPECT_NE(log.find(end), std::string::npos) << mode.scene << ": " << end << "\n" << log;
        EXPECT_EQ(log, ModeLines(second.output)) << mode.scene;
        EXPECT_EQ(first.output.find("error"), std::string::npos) << mode.scene << "\n" << first.output;
    }
}

}  // namespace
