#pragma once
// Forwards every named analytics event, and every ad impression that earned
// something, to the parameter-event analytics SDK.
#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"

namespace Systems {

ZEMT_DOC(Doc::Analytics, "sends analytics events to Firebase")
ZEMT_SYSTEM
class FirebaseAnalyticsSystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::InterstitialAdImpressionCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::RewardedAdImpressionCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::BannerAdImpressionCommand> {
public:
    // Delivers what the world held for its sinks (HeldAnalyticsEvents).
    void InitSystem() override;

    void CommandGlobalReact(const Commands::AnalyticsEventCommand& command) override;
    void CommandGlobalReact(const Commands::InterstitialAdImpressionCommand& command) override;
    void CommandGlobalReact(const Commands::RewardedAdImpressionCommand& command) override;
    void CommandGlobalReact(const Commands::BannerAdImpressionCommand& command) override;

    // "ad_impression" with its six parameters; nothing without revenue or network.
    static void AdRevenueFirebase(const AdData& data);
};

}  // namespace Systems
