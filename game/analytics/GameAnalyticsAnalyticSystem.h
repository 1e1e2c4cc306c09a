/*
 * Sits between the command bus and one analytics SDK in both directions: commands go out as
 * events, and requests bring configuration values back. Between InitSystem and Dispose it also
 * keeps a listener on the SDK's configuration update event, identified by the two private fields.
 * Readiness and values are read from the SDK at each request, so nothing is cached here.
 */
#pragma once
// Forwards named events, impressions, ad closes and rewards, and error events
// to the design-event analytics SDK, and answers the remote-configuration
// requests, since that SDK delivers the remote configuration.
#include <cstdint>
#include <string>

#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/RequestProvider.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"

namespace sdk {
// A declaration is enough for the pointer member and keeps the SDK header out of this one.
class SimulatedSdks;
}

namespace Systems {

ZEMT_DOC(Doc::Analytics, "sends analytics events to GameAnalytics")
ZEMT_SYSTEM
class GameAnalyticsAnalyticSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdImpressionCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdImpressionCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdClosedCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdCompletedCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsErrorEventCommand>,
      public ZEMTFramework::Core::IRequestProvider<bool, Commands::RequestIsRemoteConfigReadyCommand>,
      public ZEMTFramework::Core::IRequestProvider<std::string, Commands::RequestRemoteConfigCommand> {
public:
    void InitSystem() override;
    // Must run before destruction, because the SDK's listener calls back into this object.
    void Dispose() override;

    void CommandGlobalReact(const Commands::AnalyticsEventCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdImpressionCommand& command) override;
    void CommandGlobalReact(const Commands::RewardedAdImpressionCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdClosedCommand& command) override;
    void CommandGlobalReact(const Commands::RewardedAdCompletedCommand& command) override;
    void CommandGlobalReact(const Commands::AnalyticsErrorEventCommand& command) override;
    bool Request(const Commands::RequestIsRemoteConfigReadyCommand& command) override;
    std::string Request(const Commands::RequestRemoteConfigCommand& command) override;

    // Writes a log line only; the request handlers do not depend on it.
    void OnRemoteConfigsUpdated();

private:
    // Not owned. Null when no SDK existed at InitSystem, and again after Dispose.
    sdk::SimulatedSdks* subscribedTo = nullptr;
    // Meaningful only while subscribedTo is set.
    std::uint64_t subscription = 0;
};

}  // namespace Systems
