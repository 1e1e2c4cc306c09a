// The analytics events of a real boot, as the executable boots the bundled
// game: every event the boot states send reaches both analytics sinks once,
// in the order sent, the ones sent before the sinks' entity is set up too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/records/AnalyticsEventNames.h"
#include "game/analytics/HeldAnalyticsEvents.h"
#include "sdk/analytics/DesignEventAnalytics.h"
#include "sdk/analytics/ParameterEventAnalytics.h"
#include "support/BootedGameKit.h"

namespace {

namespace Names = Commands::AnalyticsEventNames;

class BootAnalyticsTest : public TestSupport::BootedGame {
protected:
    // The named events one sink recorded, in order.
    std::vector<std::string> Recorded(const std::string& sink) const {
        std::vector<std::string> names;
        for (const auto& r : boot->sdks.analyticsLog.records())
            if (r.sink == sink && (r.kind == "event" || r.kind == "design")) names.push_back(r.name);
        return names;
    }
};

TEST_F(BootAnalyticsTest, EveryBootStateEventReachesBothSinksOnceAndInOrder) {
    // The boot states' events, in the order the boot sends them.
    const std::vector<std::string> boot{
        std::string(Names::EnterInitAnalyticsSDKStateSystem), std::string(Names::ExitInitAnalyticsSDKStateSystem),
        std::string(Names::ExitLoadRemoteConfigState),        std::string(Names::EnterInitLegacyServicesState),
        std::string(Names::ExitInitLegacyServicesState),      std::string(Names::EnterMainMenuState)};
    EXPECT_EQ(Systems::HeldAnalyticsEvents::HeldCount(0), 0u) << "nothing is left waiting for a sink";
    for (const char* sink :
         {sdk::analytics::ParameterEventAnalytics::SinkName, sdk::analytics::DesignEventAnalytics::SinkName}) {
        const std::vector<std::string> recorded = Recorded(sink);
        std::vector<std::string> seen;
        for (const std::string& name : recorded)
            if (std::find(boot.begin(), boot.end(), name) != boot.end()) seen.push_back(name);
        EXPECT_EQ(seen, boot) << sink;
    }
}

}  // namespace
