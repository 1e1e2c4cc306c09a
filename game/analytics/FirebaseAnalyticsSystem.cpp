/*
 * Passes analytics events and paid ad impressions on to the parameter-event SDK. The three
 * impression handlers share AdRevenueFirebase, which filters and builds the event. The SDK is
 * looked up again for each event, and the event is dropped when there is none. Initialisation
 * releases the events held for the world, so the command listeners must be bound before it.
 */
#include "game/analytics/FirebaseAnalyticsSystem.h"

#include "core/ecs/Entity.h"
#include "core/ecs/World.h"
#include "game/analytics/HeldAnalyticsEvents.h"

#include "sdk/simulated/SimulatedSdks.h"

namespace Systems {
namespace {

sdk::analytics::ParameterEventAnalytics* FirstSdk() {
    auto* sdks = sdk::SimulatedSdks::Current();
    return sdks ? &sdks->parameterEvents : nullptr;
}

}  // namespace

// Whichever sink gets here first empties the queue for all, so a later call does not send those
// events twice.
void FirebaseAnalyticsSystem::InitSystem() {
    if (GetOwner() && GetOwner()->GetWorld()) HeldAnalyticsEvents::Release(GetOwner()->GetWorld()->GetIndex());
}

void FirebaseAnalyticsSystem::CommandGlobalReact(const Commands::AnalyticsEventCommand& command) {
    if (auto* first = FirstSdk()) first->LogEvent(command.EventName);
}

void FirebaseAnalyticsSystem::CommandGlobalReact(const Commands::InterstitialAdImpressionCommand& command) {
    AdRevenueFirebase(command.Data);
}
void FirebaseAnalyticsSystem::CommandGlobalReact(const Commands::RewardedAdImpressionCommand& command) {
    AdRevenueFirebase(command.Data);
}
void FirebaseAnalyticsSystem::CommandGlobalReact(const Commands::BannerAdImpressionCommand& command) {
    AdRevenueFirebase(command.Data);
}

void FirebaseAnalyticsSystem::AdRevenueFirebase(const AdData& data) {
    // Written so that a NaN revenue is dropped too.
    if (!(data.Revenue > 0) || data.NetworkName.empty()) return;
    auto* first = FirstSdk();
    if (!first) return;
    // Revenue goes out unchanged: 0.02 is logged as value 0.02 and labelled USD, with no
    // conversion here.
    first->LogEvent("ad_impression", {{"ad_platform", std::string("CAS")},
                                      {"ad_source", data.NetworkName},
                                      {"ad_unit_name", data.UnitId},
                                      {"ad_format", data.AdFormat},
                                      {"value", data.Revenue},
                                      {"currency", std::string("USD")}});
}

}  // namespace Systems
