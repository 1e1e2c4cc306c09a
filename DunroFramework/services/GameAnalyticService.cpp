/*
 * Sends game events to two analytics SDKs, and supplies the boot steps that create the service and
 * feed it ad data. The constructor takes the current SDK set once, and every event method then
 * goes through Sdks(), which gives null when that set cannot be used, so the event is dropped.
 * Progression events and custom dimensions go to the design-event SDK alone, impressions to the
 * parameter-event SDK alone, and the other events to both. The ToString overloads supply the text
 * for enum values in parameter events.
 */
#include "DunroFramework/services/GameAnalyticService.h"

#include <memory>

#include "core/base/ZEMTDebug.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServiceLocatorInitializer.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace DunroFramework {

namespace sa = sdk::analytics;

const char* ToString(ProgressStatus value) {
    // Undefined leaves the switch and shares the final return with values outside the enum. With
    // no default case, compilers can warn when a new enumerator is not handled; the other
    // overloads work the same way.
    switch (value) {
        case ProgressStatus::Start: return "Start";
        case ProgressStatus::Complete: return "Complete";
        case ProgressStatus::Fail: return "Fail";
        case ProgressStatus::Undefined: break;
    }
    return "Undefined";
}

const char* ToString(AdAction value) {
    // These names are sent as "ad_action", so changing one changes the reported data.
    switch (value) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Undefined: break;
    }
    return "Undefined";
}

const char* ToString(ErrorSeverity value) {
    switch (value) {
        case ErrorSeverity::Debug: return "Debug";
        case ErrorSeverity::Info: return "Info";
        case ErrorSeverity::Warning: return "Warning";
        case ErrorSeverity::Error: return "Error";
        case ErrorSeverity::Critical: return "Critical";
        case ErrorSeverity::Undefined: break;
    }
    return "Undefined";
}

const char* ToString(ResourceFlowType value) {
    switch (value) {
        case ResourceFlowType::Source: return "Source";
        case ResourceFlowType::Sink: return "Sink";
        case ResourceFlowType::Undefined: break;
    }
    return "Undefined";
}

namespace {

// The design-event SDK numbers its ad types its own way.
sa::AdType DesignAdType(AdType type) {
    // A value outside the three cases becomes Undefined instead of being cast, since the numbers
    // of the two enums need not match.
    switch (type) {
        case AdType::Banner: return sa::AdType::Banner;
        case AdType::Interstitial: return sa::AdType::Interstitial;
        case AdType::Rewarded: return sa::AdType::RewardedVideo;
    }
    return sa::AdType::Undefined;
}

}  // namespace

GameAnalyticService::GameAnalyticService() {
    // The pointer is not owned. It is kept so that Sdks() can compare it with the current set
    // later.
    sdks = sdk::SimulatedSdks::Current();
    if (!sdks) {
        ZEMTFramework::Core::ZEMTDebug::LogWarning("GameAnalyticService: no analytics SDKs; events are dropped");
        return;
    }
    sdks->designEvents.Initialize();
    // The design-event SDK takes impressions straight from the ads SDK here, which is why
    // NewImpressionEvent does not send to it.
    sdks->designEvents.SubscribeToImpressionData(sdks->ads);
    // Set last, so the early return above leaves the service uninitialised for good; nothing tries
    // again later.
    isInitialized = true;
}

sdk::SimulatedSdks* GameAnalyticService::Sdks() const {
    // Calls after the SDKs are gone are dropped like calls before init.
    return isInitialized && sdk::SimulatedSdks::Current() == sdks ? sdks : nullptr;
}

void GameAnalyticService::NewProgressionEvent(ProgressStatus status, const std::string& p1) {
    if (auto* s = Sdks()) s->designEvents.NewProgressionEvent(status, p1);
}
void GameAnalyticService::NewProgressionEvent(ProgressStatus status, const std::string& p1, const std::string& p2) {
    if (auto* s = Sdks()) s->designEvents.NewProgressionEvent(status, p1, p2);
}
void GameAnalyticService::NewProgressionEvent(ProgressStatus status, const std::string& p1, const std::string& p2,
                                              const std::string& p3) {
    if (auto* s = Sdks()) s->designEvents.NewProgressionEvent(status, p1, p2, p3);
}

void GameAnalyticService::NewDesignEvent(const std::string& eventName, float value) {
    auto* s = Sdks();
    if (!s) return;
    ZEMTFramework::Core::ZEMTDebug::Log("GameAnalyticService: " + eventName);
    s->designEvents.NewDesignEvent(eventName, value);
    // The float is widened to double, which keeps its rounding: 0.5f arrives as 0.5, but 0.1f as
    // about 0.100000001.
    s->parameterEvents.LogEvent(eventName, {{"Value", static_cast<double>(value)}});
}

void GameAnalyticService::NewDesignEvent(const std::string& eventName) {
    auto* s = Sdks();
    if (!s) return;
    ZEMTFramework::Core::ZEMTDebug::Log("GameAnalyticService: " + eventName);
    s->designEvents.NewDesignEvent(eventName);
    // Sent without parameters, so an event with no value differs from one whose "Value" is 0.
    s->parameterEvents.LogEvent(eventName);
}

void GameAnalyticService::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                     const std::string& placement) {
    auto* s = Sdks();
    if (!s) return;
    // The ad type takes two forms: the SDK's own enum here, and its name in the parameter event
    // below.
    s->designEvents.NewAdEvent(action, DesignAdType(type), sdkName, placement);
    s->parameterEvents.LogEvent("Ad_event", {{"ad_type", std::string(ToString(type))},
                                             {"ad_action", std::string(ToString(action))},
                                             {"ad_sdk_name", sdkName},
                                             {"ad_placement", placement}});
}

void GameAnalyticService::SetCustomDimension01(const std::string& text) {
    if (auto* s = Sdks()) s->designEvents.SetCustomDimension01(text);
}
void GameAnalyticService::SetCustomDimension02(const std::string& text) {
    if (auto* s = Sdks()) s->designEvents.SetCustomDimension02(text);
}
void GameAnalyticService::SetCustomDimension03(const std::string& text) {
    if (auto* s = Sdks()) s->designEvents.SetCustomDimension03(text);
}

void GameAnalyticService::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
    auto* s = Sdks();
    if (!s) return;
    s->designEvents.NewErrorEvent(severity, message);
    s->parameterEvents.LogEvent("error", {{"severity", std::string(ToString(severity))}, {"message", message}});
}

void GameAnalyticService::NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                           const std::string& itemType, const std::string& itemId) {
    auto* s = Sdks();
    if (!s) return;
    s->designEvents.NewResourceEvent(flowType, currency, amount, itemType, itemId);
    s->parameterEvents.LogEvent("resource_event", {{"flow_type", std::string(ToString(flowType))},
                                                   {"currency", currency},
                                                   {"amount", static_cast<double>(amount)},
                                                   {"item_type", itemType},
                                                   {"item_id", itemId}});
}

void GameAnalyticService::NewImpressionEvent(const AdData& data) {
    auto* s = Sdks();
    if (!s) return;
    // The platform and the currency are constants, so Revenue has to be in US dollars already;
    // nothing is converted here.
    s->parameterEvents.LogEvent("ad_impression", {{"ad_platform", std::string("applovin_max_sdk")},
                                                  {"ad_source", data.NetworkName},
                                                  {"ad_unit_name", data.UnitId},
                                                  {"ad_format", std::string(ToString(data.Type))},
                                                  {"currency", std::string("USD")},
                                                  {"value", data.Revenue}});
}

void InstallAnalyticsAndAdsSteps(Game::ServiceLocatorInitializer& initializer, const std::string& bannerUnit,
                                 const std::string& interstitialUnit, const std::string& rewardedUnit) {
    // The unit names are captured by copy because the step runs after this function has returned,
    // when the referenced strings, such as temporaries made from the default arguments, may be
    // gone.
    initializer.createAnalyticsService = [bannerUnit, interstitialUnit, rewardedUnit] {
        Game::ServiceLocator::SetService<GameAnalyticService>(std::make_shared<GameAnalyticService>());
        RegisterSimulatedAdsService(bannerUnit, interstitialUnit, rewardedUnit);
    };
    initializer.connectAdImpressions = [] {
        IAdsService* ads = Game::ServiceLocator::TryGet<IAdsService>();
        // The ads service has to be registered by the time this step runs. Without it nothing is
        // connected, and the step does not try again.
        if (!ads) return;
        // The subscription is not kept, so run this step once per ads service; a second run would
        // report each impression twice.
        ads->OnInterstitialAdDataReceived.Subscribe([](const AdData& data) {
            // Looked up for each impression instead of captured, so the callback holds no pointer
            // to a service that may have been replaced or removed.
            if (auto* analytics = Game::ServiceLocator::TryGet<GameAnalyticService>())
                analytics->NewImpressionEvent(data);
        });
        ads->OnRewardedAdDataReceived.Subscribe([](const AdData& data) {
            if (auto* analytics = Game::ServiceLocator::TryGet<GameAnalyticService>())
                analytics->NewImpressionEvent(data);
        });
    };
}

}  // namespace DunroFramework
