// The headless game driven by a scripted input timeline: the player's input
// values follow the script in the log, and a bad timeline stops the run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameProcess.h"

namespace {

// Runs the game as a separate process with input timelines and judges it by its exit status and
// printed output. One test plays the bundled script and looks for frame-stamped input lines; the
// other feeds in broken timelines, a missing path and an incomplete command line. Timeline writes
// the broken scripts into the build folder, and the path it returns goes into the --input
// argument.
std::string Timeline(const std::string& name, const std::string& text) {
    const std::string path = std::string(ZEMT_BINARY_DIR) + "/" + name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts; an older file of that name is overwritten.
    std::ofstream(path) << text;
    return path;
}

TEST(InputTimelineRunTest, TheBundledTimelineMovesThePlayersInputAsScripted) {
    const GameRun run = RunGame("--frames 60 --verbose --input " + std::string(ZEMT_SOURCE_DIR) +
                                "/data/InputTimelines/walk-and-jump.json");
    ASSERT_EQ(run.status, 0) << run.output;
    // Each search starts from the beginning of the output, so the frame number in the brackets
    // pins the timing, not the order of the matches.
    for (const char* line :
         {"[10] [Input] performed Move (0.00, 1.00)", "[20] [Input] started Jump", "[24] [Input] ended Jump",
          "[30] [Input] held Move (0.60, 0.80)", "[40] [Input] ended Move", "[45] [Input] performed Interact"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    // Nothing is heard before the script says so.
    EXPECT_EQ(run.output.find("[9] [Input]"), std::string::npos) << run.output;
}

TEST(InputTimelineRunTest, ABadTimelineStopsTheRunNamingTheFileAndTheStep) {
    const std::string unknown =
        Timeline("timeline-unknown-action.json", R"({"steps": [{"frame": 2, "do": "press", "action": "Fly"}]})");
    GameRun run = RunGame("--frames 5 --input " + unknown);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("steps[0].action: no input action \"Fly\""), std::string::npos) << run.output;

    // The frame is a string instead of a number, while the rest of the step keeps the usual shape.
    const std::string badFrame = Timeline(
        "timeline-bad-frame.json", R"({"steps": [{"frame": "soon", "do": "press", "control": "<Keyboard>/space"}]})");
    run = RunGame("--frames 5 --input " + badFrame);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("timeline-bad-frame.json"), std::string::npos) << run.output;

    run = RunGame("--frames 5 --input " + std::string(ZEMT_BINARY_DIR) + "/no-such-timeline.json");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot be read"), std::string::npos) << run.output;

    // An option without its value is a usage error with status 2, apart from the 1 of a bad
    // timeline.
    run = RunGame("--input");
    EXPECT_EQ(run.status, 2) << run.output;
    run = RunGame("--help");
    EXPECT_NE(run.output.find("--input FILE"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--verbose"), std::string::npos) << run.output;
}

}  // namespace
