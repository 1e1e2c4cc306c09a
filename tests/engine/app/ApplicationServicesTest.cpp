/*
 * Tests the application-wide services: opening URLs in an external program, the version, the
 * platform name and the clock. The URL tests install a small shell script as the opener and read
 * back the arguments it recorded. Because the script runs as a separate process, a test waits for
 * it before reading its file. Settings are shared through Application and return to their defaults
 * when a new Engine is built.
 */
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/driver/Engine.h"
#include "support/EngineTestKit.h"

namespace {

using namespace engine;
using enginetest::LogCapture;
using enginetest::ScratchFolder;

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writes how many arguments it got and each on a line of its own.
        folder.Write("opener",
                     "#!/bin/sh\nout=\"$(dirname \"$0\")/args\"\necho \"$#\" > \"$out\"\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n");
        ::chmod((folder.path() / "opener").c_str(), 0755);
        Application::SetUrlOpener((folder.path() / "opener").string());
    }
    Engine engine;
    ScratchFolder folder{"open-url"};
};

TEST_F(OpenUrlTest, UrlWithSemicolonsSpacesAndQuotesReachesTheProgramAsOneArgument) {
    const std::string url = "https://example.com/a b;touch pwned;$(id) 'q' \"dq\" `x` | & > *";
    ASSERT_TRUE(Application::OpenURL(url));
    // Waits for the script to finish, which must happen before its file is read, and yields one
    // exit status per program started.
    EXPECT_EQ(Application::WaitForUrlOpeners(), std::vector<int>{0});
    // A count of 1 followed by the unchanged text shows that no shell split or expanded the URL on
    // the way.
    EXPECT_EQ(folder.Read("args"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
}

TEST_F(OpenUrlTest, RefusesWhatTheOpenerWouldMisreadAndReportsAMissingProgram) {
    LogCapture log;
    // Covers an empty string, option-like text, control characters, schemes that are not accepted
    // and input without a scheme. Each of the ten gives one error.
    for (const char* bad :
         {"", "--help", "https://x/\nsecond line", "https://x/\x1b[2J", "file:///etc/passwd", "javascript:alert(1)",
          "ftp://example.com/", "intent://x#Intent;end", "example.com", "/usr/bin/xterm"})
        EXPECT_FALSE(Application::OpenURL(bad)) << bad;
    EXPECT_EQ(log.errors.size(), 10u);
    // No file means that the script was not started for any of them.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "args"));
    // The scheme is matched without regard to case, and mailto is accepted beside the web schemes.
    // The script overwrites its file on every run, so each read belongs to the current URL.
    for (const char* good : {"http://example.com/", "HTTPS://example.com/", "mailto:team@example.com"}) {
        EXPECT_TRUE(Application::OpenURL(good)) << good;
        EXPECT_EQ(Application::WaitForUrlOpeners(), std::vector<int>{0}) << good;
        EXPECT_EQ(folder.Read("args"), "1\n" + std::string(good) + "\n");
    }
    // Clears the last run's file; otherwise the final check would find it.
    std::filesystem::remove(folder.path() / "args");
    Application::SetUrlOpener((folder.path() / "no-such-program").string());
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(log.errors.size(), 11u);
    EXPECT_NE(log.errors.back().find("no-such-program"), std::string::npos) << log.errors.back();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "args"));
}

TEST(ApplicationServicesTest, VersionPlatformAndClock) {
    Engine engine;
    EXPECT_EQ(Application::version(), "1.0");
    Application::SetVersion("2.3.1");
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::platformName(), "Linux");

    const auto fixed = std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{21};
    Application::SetSystemTimeSource([fixed] { return fixed; });
    EXPECT_EQ(Application::systemTime(), fixed);
    // A null source switches back to the system clock. The five seconds below allow for the time
    // between the two readings.
    Application::SetSystemTimeSource(nullptr);
    EXPECT_LT(std::chrono::abs(Application::systemTime() - std::chrono::system_clock::now()), std::chrono::seconds(5));

    Engine next;  // a new run: defaults again
    EXPECT_EQ(Application::version(), "1.0");
}

}  // namespace
