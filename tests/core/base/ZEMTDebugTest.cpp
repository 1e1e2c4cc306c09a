/*
 * Checks where log calls end up and in what form. ZEMTDebug is a static front that passes text to
 * whichever implementation Init installed: the fallback writes to stdout, the engine side to the
 * engine log. DebugDispatcher skips that choice and writes to the engine log directly. The fixture
 * collects engine log lines through a sink, so tests can compare level and text together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/DebugDispatcher.h"
#include "core/base/ZEMTDebug.h"
#include "core/base/ZEMTDebugEngineSide.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

using ZEMTFramework::Core::ZEMTDebug;

namespace {

struct LogLine {
    engine::LogLevel level;
    std::string text;
    // The defaulted comparison lets whole vectors of lines be compared with EXPECT_EQ.
    bool operator==(const LogLine&) const = default;
};

// Captures the engine log for the life of the fixture.
class EngineLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        // The text arrives as a view and is copied because the lines are read later.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        // The installed implementation, console level and time are static and would otherwise
        // carry over into the next test.
        ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
        engine::Time::Reset();
    }
    std::vector<LogLine> lines;
};

}  // namespace

TEST_F(EngineLogTest, FallbackWritesPlainLinesToStdout) {
    ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    testing::internal::CaptureStdout();
    ZEMTDebug::Log("hello");
    // A value that is not text is written in its text form, here "42".
    ZEMTDebug::LogError(42);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n42\n");
    EXPECT_TRUE(lines.empty());
}

// Before the controller starts, the fallback is the console: it hides what
// the engine console hides and shows the text without its rich-text tags.
TEST_F(EngineLogTest, FallbackFollowsTheConsoleLevelWithoutRichText) {
    ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    // At Notice, plain and debug messages are dropped while warnings and errors pass, so two of
    // the four calls below appear.
    engine::Log::SetConsoleLevel(engine::LogLevel::Notice);
    testing::internal::CaptureStdout();
    ZEMTDebug::Log("Skin name: Cap Rarity: COMMON");
    ZEMTDebug::LogDebug("detail");
    ZEMTDebug::LogWarning("<color=yellow>low</color> fuel");
    ZEMTDebug::LogError("<b>lost</b>");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "low fuel\nlost\n");
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    testing::internal::CaptureStdout();
    ZEMTDebug::Log("<i>Skin</i> name: Cap");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Skin name: Cap\n");
}

TEST_F(EngineLogTest, EngineSideCarriesTheFrameCountAtEachLevel) {
    ZEMTDebug::Init(std::make_shared<ZEMTFramework::Engine::ZEMTDebugEngineSide>());
    engine::Time::BeginFrame(0.02f);
    engine::Time::BeginFrame(0.02f);
    // Read instead of assumed, so the expected lines depend on one more BeginFrame and not on
    // where counting starts.
    const int frame = engine::Time::frameCount();
    ZEMTDebug::Log("started");
    // Leaves no line at all, which the exact comparison below confirms.
    ZEMTDebug::LogDebug("ignored");
    engine::Time::BeginFrame(0.02f);
    ZEMTDebug::LogWarning("slow");
    ZEMTDebug::LogError(std::string("broken"));
    const auto f = [](int n) { return "[" + std::to_string(n) + "] "; };
    EXPECT_EQ(lines, (std::vector<LogLine>{{engine::LogLevel::Info, f(frame) + "started"},
                                           {engine::LogLevel::Warning, f(frame + 1) + "slow"},
                                           {engine::LogLevel::Error, f(frame + 1) + "broken"}}));
}

TEST_F(EngineLogTest, MissingTextsAndAssertions) {
    // A typed null pointer, so the call picks the text overload and must throw instead of logging.
    const char* missing = nullptr;
    EXPECT_THROW(ZEMTDebug::Log(missing), ZEMTFramework::Core::ArgumentNullException);
    EXPECT_THROW(ZEMTDebug::AssertIsTrue(false, "must hold"), ZEMTFramework::Core::AssertionException);
    EXPECT_THROW(ZEMTDebug::AssertNotNull(nullptr), ZEMTFramework::Core::AssertionException);
    EXPECT_NO_THROW(ZEMTDebug::AssertNotNull(this));
}

TEST_F(EngineLogTest, HelpersLoggerWritesStraightToTheEngineLog) {
    using SelmFrameWork::Engine::Debug::DebugDispatcher;
    DebugDispatcher::Log("plain");
    // The second argument names the source and goes in front: "Car: low fuel". It need not be
    // text, as the 7 below shows.
    DebugDispatcher::LogWarning("low fuel", std::string("Car"));
    // Here a null text is logged as an empty line, unlike ZEMTDebug::Log, which throws.
    DebugDispatcher::LogError(static_cast<const char*>(nullptr));
    DebugDispatcher::LogError("lost", 7);
    EXPECT_EQ(lines, (std::vector<LogLine>{{engine::LogLevel::Info, "plain"},
                                           {engine::LogLevel::Warning, "Car: low fuel"},
                                           {engine::LogLevel::Error, ""},
                                           {engine::LogLevel::Error, "7: lost"}}));
}
