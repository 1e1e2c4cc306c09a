// Runs the game executable as a user would and reads what it prints.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

struct CommandLineCase {
    const char* name;
    const char* args;
    // In the cases below, 0 is a completed run, 1 a fault in content or files, 2 a refused command
    // line and 3 no display for a window.
    int status;
    // Matched as a substring of the whole output, so a case may give just the start of a message.
    const char* expected;  // a line the output must hold
    // Passed to RunGame apart from the arguments; the cases use it to run the game under env with
    // some variables removed. Left empty, the run keeps the environment as it is.
    const char* prefix = "";
};

// GoogleTest finds this by argument lookup and prints the case name in failures; without it, the
// struct would be shown as raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class GameCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(GameCommandLineTest, RunsOrRefusesWithAClearMessage) {
    const CommandLineCase& c = GetParam();
    const GameRun run = RunGame(c.args, c.prefix);
    // The status and the text are both checked, and the full output is attached, since a wrong
    // status alone would not say what the game complained about.
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

// At 60 steps a second, 0.05 seconds is 3 frames. 2147483648 is one more than a 32-bit int can
// hold, and 1e30 seconds is finite but gives far too many frames. The lambda at the end turns each
// case's name into its test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameCommandLineTest,
    ::testing::Values(CommandLineCase{"FramesAreExactlyTheCountGiven", "--frames 3 --verbose", 0, "ran 3 frames"},
                      CommandLineCase{"OneFrameBootsAndQuits", "--frames 1 --verbose", 0, "ran 1 frames"},
                      CommandLineCase{"SecondsBecomeFramesAtTheFixedStep", "--seconds 0.05 --verbose", 0,
                                      "ran 3 frames"},
                      CommandLineCase{"ZeroFrames", "--frames 0", 2, "error: --frames takes a whole number"},
                      CommandLineCase{"FractionalFrames", "--frames 2.5", 2, "error: --frames"},
                      CommandLineCase{"FramesPastTheLargestCount", "--frames 2147483648", 2, "error: --frames"},
                      CommandLineCase{"InfiniteSeconds", "--seconds inf", 2, "error: --seconds takes a finite number"},
                      CommandLineCase{"NotANumberSeconds", "--seconds nan", 2, "error: --seconds"},
                      CommandLineCase{"SecondsPastTheLargestFrameCount", "--seconds 1e30", 2, "error: --seconds"},
                      CommandLineCase{"NegativeSeconds", "--seconds -1", 2, "error: --seconds"},
                      CommandLineCase{"FramesAndSecondsTogether", "--frames 3 --seconds 1", 2,
                                      "error: --frames and --seconds cannot be given together"},
                      CommandLineCase{"OptionWithoutItsValue", "--frames", 2, "error: --frames needs a value"},
                      CommandLineCase{"UnknownOption", "--bogus", 2, "error: unknown option --bogus"},
                      CommandLineCase{"MissingScene", "--scene Nowhere --frames 1", 1, "error: content error"},
                      // The later --data wins; the error says which fault and where it looked.
                      CommandLineCase{"NoContentFolder", "--data /nonexistent/zemt --frames 1", 1,
                                      "catalogue.json: missing: no regular file at /nonexistent/zemt/catalogue.json"},
                      CommandLineCase{"HeadlessNeedsNoDisplay", "--frames 2 --verbose", 0, "ran 2 frames",
                                      "env -u DISPLAY -u WAYLAND_DISPLAY"},
                      CommandLineCase{"WindowWithoutADisplay", "--window --frames 2", 3,
                                      // SDL_VIDEODRIVER=offscreen (the window tests' setting) opens a window anyway.
                                      "error: no display to open a window on",
                                      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
                      CommandLineCase{"InputTimelineIsAFolder", "--frames 1 --input " ZEMT_SOURCE_DIR "/data", 1,
                                      ZEMT_SOURCE_DIR "/data is a folder, not a file"},
                      CommandLineCase{"ScreenshotsWithoutTheirFolder", "--frames 2 --screenshot-every 5", 2,
                                      "error: --screenshot-every takes a whole number of frames from 1 and a folder"},
                      CommandLineCase{"ScreenshotsEveryZeroFrames", "--frames 2 --screenshot-every 0 shots", 2,
                                      "error: --screenshot-every"},
                      CommandLineCase{"ScreenshotSizeWithoutItsHeight", "--frames 1 --screenshot-size 640", 2,
                                      "error: --screenshot-size takes WxH"},
                      CommandLineCase{"ScreenshotSizeTooSmall", "--frames 1 --screenshot-size 8x8", 2,
                                      "error: --screenshot-size takes WxH"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

TEST(GameCommandLineQuitTest, QuittingAfterOneFrameLogsNoErrorAndNoMangledTypeName) {
    // Loads still running when the game quits are cancelled, not failed.
    const GameRun run = RunGame("--frames 1 --verbose");
    // Stops here on a failed run, since scanning the lines of a broken one would only bury the
    // cause.
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    // Lines are checked one by one so that a failure prints just the offending line. The match on
    // "error" is case-sensitive.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        // The namespace name survives inside a mangled C++ type name, so finding it means that a
        // raw type name reached the log.
        EXPECT_EQ(line.find("ZEMTFramework"), std::string::npos) << line;
    }
}

TEST(GameScreenshotsTest, EveryNthFrameIsWrittenHeadless) {
    namespace fs = std::filesystem;
    // Removed however the test ends (a skip included).
    const TestSupport::ScratchFolder shots("game-shots");
    const fs::path dir = shots.path();
    // The option takes two values, the interval and the folder to write into.
    const GameRun run = RunGame("--frames 5 --screenshot-every 2 " + dir.string(),
                                "env -u DISPLAY LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true");
    // Only this exact failure is skipped, because it depends on the machine. Any other non-zero
    // status fails at the check below.
    if (run.status == 1 && run.output.find("no offscreen OpenGL") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context can be made here: " << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    // With 5 frames and an interval of 2, frames 2 and 4 are written. Frame 5 is the last but not
    // a multiple of 2, so it must be absent. Numbers are padded to six digits.
    EXPECT_TRUE(fs::exists(dir / "frame_000002.png")) << run.output;
    EXPECT_TRUE(fs::exists(dir / "frame_000004.png")) << run.output;
    EXPECT_FALSE(fs::exists(dir / "frame_000005.png"));
}

}  // namespace
