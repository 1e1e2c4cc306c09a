#pragma once
// What the cosmetics report straight to the design-event analytics SDK (the
// one alive now; nothing when none is): design events and resource flows.
#include <string>

namespace DunroFramework::SkinAnalytics {

enum class Flow { Source = 1, Sink = 2 };

void DesignEvent(const std::string& eventName);
void ResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                   const std::string& itemId);

}  // namespace DunroFramework::SkinAnalytics
