// The console the engine log writes to by default: the levels it shows, the
// rich-text tags it strips, and a replaced sink that still hears every line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RichText.h"

namespace {

// One input with the text expected after stripping; name becomes the suffix of the generated test.
struct RichTextCase {
    const char* name;
    const char* text;
    const char* shown;
};

void PrintTo(const RichTextCase& c, std::ostream* os) { *os << c.name; }

class RichTextStripTest : public ::testing::TestWithParam<RichTextCase> {};

TEST_P(RichTextStripTest, RemovesOnlyTheDecorationTags) {
    const RichTextCase& c = GetParam();
    EXPECT_EQ(engine::StripRichText(c.text), c.shown);
}

// Tags are judged one at a time, without pairing, so a lone opening or closing tag goes too. Those
// removed are b and i without a value, color and size with a non-empty one, and their closing
// forms. Anything else stays as text. In "<color=red<b>x" the value runs into another "<", so that
// part stays while "<b>" goes, giving "<color=redx". In "<<b>>" the inner tag goes and the outer
// brackets remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextStripTest,
    ::testing::Values(RichTextCase{"Plain", "nothing to strip", "nothing to strip"},
                      RichTextCase{"GamePhaseLine",
                                   "<color=#CC3FF1><b> GamePhasesSystem: </b></color> loaded Player -> InitAdsSDKState"
                                   "<color=#00bc00>  </color>",
                                   " GamePhasesSystem:  loaded Player -> InitAdsSDKState  "},
                      RichTextCase{"Nested", "<size=20><i>big <color=yellow>news</color></i></size>!", "big news!"},
                      RichTextCase{"Utf8Kept", "нет <b>файла</b> сохранения", "нет файла сохранения"},
                      RichTextCase{"LessThanInProse", "a < b and b > c, x<y", "a < b and b > c, x<y"},
                      RichTextCase{"UnknownTagsStay", "<u>under</u> <sprite=3> <bold> <b=1> <colour=red>",
                                   "<u>under</u> <sprite=3> <bold> <b=1> <colour=red>"},
                      RichTextCase{"OpenedNeverClosed", "<b>bold to the end", "bold to the end"},
                      RichTextCase{"ClosedNeverOpened", "done</color></b>", "done"},
                      RichTextCase{"TagWithoutItsEnd", "<color=red never ends", "<color=red never ends"},
                      RichTextCase{"CutAtTheEnd", "tail </b", "tail </b"},
                      RichTextCase{"TagsWithoutValue", "<color>x</color><size=>y", "<color>x<size=>y"},
                      RichTextCase{"ValueRunsIntoATag", "<color=red<b>x", "<color=redx"},
                      RichTextCase{"BracketsAroundATag", "<<b>>", "<>"}),
    [](const ::testing::TestParamInfo<RichTextCase>& info) { return std::string(info.param.name); });

// Restores the default console and sink after each case.
class LogConsoleTest : public ::testing::Test {
protected:
    // Level and sink belong to the whole process, so a test that ends at level Error would hide
    // lines from the next one. The sink set in the last test also refers to that test's local
    // vector and must not stay installed once the test is over.
    void TearDown() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        engine::Log::SetSink(nullptr);
    }
    // What the console printed for one line of each level, on stdout and stderr.
    static std::pair<std::string, std::string> WriteEachLevel() {
        // Both streams are captured before the first line is logged. Fetching the text ends the
        // capture, so the helper can be called again, as the level loop does.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        engine::Log::Info("[3] Bot: deciding");
        engine::Log::Notice("[3] [Run] coin collected (1)");
        engine::Log::Warning("[4] slow");
        engine::Log::Error("[5] broken");
        std::string out = testing::internal::GetCapturedStdout();
        return {out, testing::internal::GetCapturedStderr()};
    }
};

TEST_F(LogConsoleTest, ShowsEveryLevelUntilToldOtherwise) {
    // Relies on no level having been set, or on TearDown having put Info back, whichever order the
    // tests run in.
    EXPECT_EQ(engine::Log::consoleLevel(), engine::LogLevel::Info);
    const auto [out, err] = WriteEachLevel();
    // Info and Notice go to stdout without a prefix; the two upper levels go to stderr with
    // theirs.
    EXPECT_EQ(out, "[3] Bot: deciding\n[3] [Run] coin collected (1)\n");
    EXPECT_EQ(err, "warning: [4] slow\nerror: [5] broken\n");
}

struct ConsoleLevelCase {
    engine::LogLevel level;
    const char* out;
    const char* err;
};

TEST_F(LogConsoleTest, ShowsTheLinesFromItsLevelUp) {
    // The order counts: the last case lowers the level again straight after Error, so it fails if
    // a raised level could not be undone.
    for (const ConsoleLevelCase& c : {
             ConsoleLevelCase{engine::LogLevel::Notice, "[3] [Run] coin collected (1)\n",
                              "warning: [4] slow\nerror: [5] broken\n"},
             ConsoleLevelCase{engine::LogLevel::Warning, "", "warning: [4] slow\nerror: [5] broken\n"},
             ConsoleLevelCase{engine::LogLevel::Error, "", "error: [5] broken\n"},
             // Back down: what was hidden is shown again.
             ConsoleLevelCase{engine::LogLevel::Info, "[3] Bot: deciding\n[3] [Run] coin collected (1)\n",
                              "warning: [4] slow\nerror: [5] broken\n"},
         }) {
        engine::Log::SetConsoleLevel(c.level);
        const auto [out, err] = WriteEachLevel();
        // The number identifies the failing case, since these cases have no name.
        EXPECT_EQ(out, c.out) << static_cast<int>(c.level);
        EXPECT_EQ(err, c.err) << static_cast<int>(c.level);
    }
}

TEST_F(LogConsoleTest, StripsRichTextWhileAReplacedSinkHearsEveryLineAsWritten) {
    // The spaces inside and after the tags are ordinary text. Once the tags are gone, the one
    // after the colon meets the one before "loaded", hence the double space in the expected
    // output.
    const std::string marked = "<color=#CC3FF1><b> GamePhasesSystem: </b></color> loaded Level";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    engine::Log::Info(marked);
    engine::Log::Warning("<color=yellow>careful</color>");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " GamePhasesSystem:  loaded Level\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: careful\n");

    // The console's level is no filter for a listener.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::vector<std::pair<engine::LogLevel, std::string>> heard;
    // The text arrives as a view and is stored as a string, so what was heard does not depend on
    // the caller's buffer.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) { heard.emplace_back(level, text); });
    testing::internal::CaptureStdout();
    engine::Log::Info(marked);
    engine::Log::Notice("[Run] summary");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The tags are still there, so stripping belongs to the default console output and not to the
    // step that hands lines to a sink.
    EXPECT_EQ(heard, (std::vector<std::pair<engine::LogLevel, std::string>>{
                         {engine::LogLevel::Info, marked}, {engine::LogLevel::Notice, "[Run] summary"}}));
}

}  // namespace
