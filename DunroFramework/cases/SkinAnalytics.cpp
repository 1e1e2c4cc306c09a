/*
 * Forwards design and resource events to the current simulated SDK set, looked up anew on each
 * call so that no pointer outlives it, and translates the local Flow into the SDK's own flow type.
 */
#include "DunroFramework/cases/SkinAnalytics.h"

#include "sdk/simulated/SimulatedSdks.h"

namespace DunroFramework::SkinAnalytics {

void DesignEvent(const std::string& eventName) {
    if (sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current()) sdks->designEvents.NewDesignEvent(eventName);
}

void ResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                   const std::string& itemId) {
    if (sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current())
        sdks->designEvents.NewResourceEvent(
            flow == Flow::Source ? sdk::analytics::ResourceFlowType::Source : sdk::analytics::ResourceFlowType::Sink,
            currency, amount, itemType, itemId);
}

}  // namespace DunroFramework::SkinAnalytics
