// The bundled course run: a booster takes part, starting and ending.
#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

TEST(BoosterCourseRunTest, ABoosterStartsAndEndsInTheCourseRun) {
    // HOME points into the build tree, keeping the run out of the user's own home folder.
    const std::string home = "HOME=" + std::string(ZEMT_BINARY_DIR) + "/booster-course-home XDG_DATA_HOME=";
    const GameRun run = RunGame("--scene Course --seed 7 --frames 600", home);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto started = run.output.find("[Booster] SpeedBooster started (Temporary)");
    const auto ended = run.output.find("[Booster] SpeedBooster ended");
    // A failed find returns npos, the largest value, so without these two checks a missing end
    // line would still pass the order comparison below.
    ASSERT_NE(started, std::string::npos) << run.output;
    ASSERT_NE(ended, std::string::npos) << run.output;
    EXPECT_LT(started, ended);
}

}  // namespace
