// The game on a copy of the bundled content with one fault put in: it never
// hangs, and it stops with an error naming the file, the field and the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

struct ContentFault {
    const char* name;
    const char* file;  // under data/
    const char* from;  // a text of the file, replaced by `to`; the file is removed when both are empty
    const char* to;
    const char* error;  // the line the game stops with
};
void PrintTo(const ContentFault& c, std::ostream* os) { *os << c.name; }

class ContentFaultTest : public ::testing::TestWithParam<ContentFault> {};

TEST_P(ContentFaultTest, TheGameStopsWithTheFileAndTheFaultNamed) {
    const ContentFault& fault = GetParam();
    const TestSupport::ScratchFolder scratch(std::string("content-fault-") + fault.name);
    const fs::path data = scratch.path() / "data";
    fs::copy(fs::path(ZEMT_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    const fs::path file = data / fault.file;
    if (std::string(fault.from).empty()) {
        ASSERT_TRUE(fs::remove(file));
    } else {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        const auto at = body.find(fault.from);
        ASSERT_NE(at, std::string::npos) << fault.from;
        body.replace(at, std::string(fault.from).size(), fault.to);
        std::ofstream(file, std::ios::trunc) << body;
    }
    const GameRun run = RunGame("--seed 1 --frames 200 --data " + data.string(), "timeout 60");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(fault.error), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFaultTest,
    ::testing::Values(
        ContentFault{"StrategyLinkedToItself", "Strategies/BotStrategy.json",
                     R"("DebugMessage": "Bot: deciding"}, "links": {"Next": "roll"})",
                     R"("DebugMessage": "Bot: deciding"}, "links": {"Next": "decide"})",
                     "Strategies/BotStrategy.json: field \"nodes[1]\": node decide: its flow comes back to it "
                     "without a step that waits: decide -> decide"},
        ContentFault{"NoStrategyCatalogue", "Strategies.json", "", "",
                     R"(BluePrints/BotAI.json: field "fields.baseStrategy": no strategy )"
                     R"("BotStrategy": the strategy catalogue Strategies.json )"
                     "is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
