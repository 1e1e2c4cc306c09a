#pragma once
// Every simulated vendor SDK of the game in one place, set up from one JSON
// settings file (sdk/README.md lists its keys). The game reaches them the way
// it reaches a vendor's static SDK: through Current(), the one made last and
// still alive.
#include <string>
#include <string_view>

#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "sdk/analytics/DesignEventAnalytics.h"
#include "sdk/analytics/ParameterEventAnalytics.h"
#include "sdk/online/OnlineServices.h"
#include "sdk/review/ReviewManager.h"

namespace sdk {

class SimulatedSdks {
public:
    SimulatedSdks();
    ~SimulatedSdks();
    SimulatedSdks(const SimulatedSdks&) = delete;
    SimulatedSdks& operator=(const SimulatedSdks&) = delete;

    ads::AdMediation ads;
    analytics::AnalyticsRecorder analyticsLog;
    analytics::ParameterEventAnalytics parameterEvents{analyticsLog};
    analytics::DesignEventAnalytics designEvents{analyticsLog};
    review::ReviewManager review;
    online::OnlineServices onlineServices;

    // Applies a settings object. Paths in it are relative: the remote
    // configuration file to `contentFolder`, the analytics event log to
    // `persistentFolder`; a path that climbs out of its folder is refused.
    // Throws std::invalid_argument naming the bad key; nothing is applied then.
    void Configure(std::string_view jsonText, const std::string& contentFolder, const std::string& persistentFolder);

    // Null while none is alive.
    static SimulatedSdks* Current();

private:
    SimulatedSdks* previous_ = nullptr;
};

}  // namespace sdk
