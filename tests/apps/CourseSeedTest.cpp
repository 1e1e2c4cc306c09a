// The game executable's --seed: the same seed builds the same course.
#include <gtest/gtest.h>

#include <sstream>

#include "support/GameProcess.h"

namespace {

// Keeps only the lines about course parts, so other output that differs between two runs does not
// affect the comparison.
std::string CourseLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, course;
    while (std::getline(in, line))
        if (line.find("[LevelManager] part") != std::string::npos) course += line + "\n";
    return course;
}

TEST(CourseSeedTest, TheSameSeedLogsTheSameCourse) {
    const std::string home = "HOME=" + std::string(ZEMT_BINARY_DIR) + "/course-seed-home XDG_DATA_HOME=";
    // Both runs use the same arguments and home folder, one after the other.
    const GameRun a = RunGame("--scene Course --seed 7 --frames 3", home);
    const GameRun b = RunGame("--scene Course --seed 7 --frames 3", home);
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    // Checked first because two runs that logged no parts would give two empty strings, which
    // compare equal.
    EXPECT_NE(CourseLines(a.output).find("[LevelManager] part 1:"), std::string::npos) << a.output;
    EXPECT_EQ(CourseLines(a.output), CourseLines(b.output));
    EXPECT_NE(a.output.find("random seed 7"), std::string::npos);
}

}  // namespace
