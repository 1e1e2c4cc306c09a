// Analytics events sent before any sink listens in the world: held, then
// recorded by both sinks, in the order sent, once the sinks' entity is set up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/AnalyticsCommands.h"
#include "core/types/StaticRegistries.h"
#include "game/analytics/FirebaseAnalyticsSystem.h"
#include "game/analytics/GameAnalyticsAnalyticSystem.h"
#include "game/analytics/HeldAnalyticsEvents.h"
#include "game/states/SdkBootStates.h"
#include "sdk/analytics/DesignEventAnalytics.h"
#include "sdk/analytics/ParameterEventAnalytics.h"
#include "sdk/simulated/SimulatedSdks.h"
#include "support/GameTestKit.h"

namespace {

using Systems::HeldAnalyticsEvents;
using HeldNames = std::vector<std::string>;

// Sends analytics events into a world before and after its sinks exist, and reads back what each
// simulated sink recorded. Events go through the static HeldAnalyticsEvents, which keeps them per
// world index until an entity carrying the sink systems is initialized. The fixture builds such
// entities in world 0, and the recorded names come from the log inside sdks.
class HeldAnalyticsEventsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sdks.designEvents.Initialize();
    }
    // The ready tag and the systems are put on the entity before Init, so they are in place when
    // the systems start. A pooled entity is used, and the pool name is the sole difference between
    // the game logic's entity and the sinks' one.
    ZEMTFramework::Core::Entity* MakeEntity(const char* name,
                                            std::vector<std::shared_ptr<ZEMTFramework::Core::ISystem>> systems) {
        auto* e = WorldAt(0)->GetEntityFromPool(name);
        e->AddComponent<Components::FirebaseReadyTagComponent>();
        for (auto& s : systems) e->AddZemtSystem(s);
        e->Init();
        return e;
    }
    void MakeSinks() {
        MakeEntity("AdsManager", {std::make_shared<Systems::FirebaseAnalyticsSystem>(),
                                  std::make_shared<Systems::GameAnalyticsAnalyticSystem>()});
    }
    // The event names one sink recorded, in order.
    HeldNames Recorded(const std::string& sink) const {
        HeldNames names;
        for (const auto& r : sdks.analyticsLog.records())
            if (r.sink == sink && (r.kind == "event" || r.kind == "design")) names.push_back(r.name);
        return names;
    }
    static void Send(const char* name) {
        HeldAnalyticsEvents::Send(Commands::AnalyticsEventCommand{.EventName = name}, 0);
    }

    sdk::SimulatedSdks sdks;
};

TEST_F(HeldAnalyticsEventsTest, TheStateSystemsEnterEventBeforeTheSinksReachesBothInOrder) {
    // The boot's order: the game logic first, the sinks' entity after it.
    MakeEntity("GameLogic", {std::make_shared<Systems::InitAnalyticsSDKStateSystem>()});
    Send("early");
    // Two are held: the state system's own Enter event, sent while its entity was initialized, and
    // "early".
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(0), 2u);
    EXPECT_TRUE(Recorded(sdk::analytics::ParameterEventAnalytics::SinkName).empty());

    MakeSinks();
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(0), 0u);
    Send("late");
    // "late" was sent after the held events had gone out, so it comes last. Each held event
    // reaches both sinks once, although it was counted once while held.
    const HeldNames expected{"Enter:InitAnalyticsSDKStateSystem", "early", "late"};
    for (const char* sink :
         {sdk::analytics::ParameterEventAnalytics::SinkName, sdk::analytics::DesignEventAnalytics::SinkName})
        EXPECT_EQ(Recorded(sink), expected) << sink;
}

TEST_F(HeldAnalyticsEventsTest, WithASinkListeningEventsGoOutAtOnceAndAWorldsDisposalDropsWhatItHeld) {
    MakeSinks();
    Send("direct");
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(0), 0u);
    EXPECT_EQ(Recorded(sdk::analytics::DesignEventAnalytics::SinkName), HeldNames{"direct"});

    // A world without sinks holds; its disposal leaves nothing for a later world.
    HeldAnalyticsEvents::Send(Commands::AnalyticsEventCommand{.EventName = "never"}, 3);
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(3), 1u);
    // World 3 never gets a sink, so without the purge its event would stay held and go to whatever
    // world used index 3 next.
    ZEMTFramework::Core::StaticRegistries::PurgeWorld(3);
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(3), 0u);
    EXPECT_EQ(HeldAnalyticsEvents::HeldCount(0), 0u);
}

}  // namespace
