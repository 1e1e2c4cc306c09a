// The README's run shows interstitials and a rewarded ad: every show is paid
// for once and recorded once by the design-event analytics, however many of
// the game's start-up paths set that analytics up.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

int CountLines(const std::string& text, const std::string& part) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

TEST(AdImpressionsRunTest, EachAdShownInTheRunIsOneImpressionRecord) {
    const TestSupport::ScratchFolder home("ad-impressions-run");
    const GameRun run = RunGame("--seed 1", "HOME=" + home.str() + " XDG_DATA_HOME=" + home.str());
    ASSERT_EQ(run.status, 0) << run.output;
    const int interstitials = CountLines(run.output, "[Run] an interstitial ad is shown (");
    const int rewarded = CountLines(run.output, "[Run] the rewarded ad played to its end");
    ASSERT_GT(interstitials, 1) << run.output;
    ASSERT_EQ(rewarded, 1) << run.output;

    std::ifstream log(home.path() / "zemt" / "analytics.jsonl");
    ASSERT_TRUE(log) << "no analytics log";
    std::map<std::string, int> impressions;
    std::string line;
    while (std::getline(log, line)) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        if (record.value("sink", "") == "DesignEvents" && record.value("kind", "") == "impression")
            ++impressions[record.value("name", "")];
    }
    EXPECT_EQ(impressions["INTER"], interstitials);
    EXPECT_EQ(impressions["REWARDED"], rewarded);
    EXPECT_EQ(impressions.size(), 2u);  // the run shows no banner
}

}  // namespace
