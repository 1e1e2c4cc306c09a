#pragma once
// The second simulated analytics SDK: design, progression, resource, ad and
// error events, custom dimensions, and the remote configuration the game
// reads at boot. The configuration comes from a local JSON object and becomes
// ready a set time after Initialize, or never.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "sdk/base/LaterFrames.h"

namespace sdk::ads {
class AdMediation;
}

namespace sdk::analytics {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};
enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

class DesignEventAnalytics {
public:
    static constexpr const char* SinkName = "DesignEvents";

    explicit DesignEventAnalytics(AnalyticsRecorder& recorder);
    ~DesignEventAnalytics();
    DesignEventAnalytics(const DesignEventAnalytics&) = delete;
    DesignEventAnalytics& operator=(const DesignEventAnalytics&) = delete;

    // Events sent before Initialize wait and are recorded, in order, by it.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // The remote configuration to serve: ready `readyAfterSeconds` of real time
    // after Initialize (at once when Initialize already ran); never when negative.
    void ServeRemoteConfig(std::map<std::string, std::string> values, double readyAfterSeconds);
    // The same from a JSON object file (values of other types are served as
    // their JSON text). A missing or bad file is logged, serves nothing and
    // answers false.
    bool ServeRemoteConfigFile(const std::string& path, double readyAfterSeconds);
    bool IsRemoteConfigsReady() const { return remoteReady_; }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue = "") const;
    engine::Event<> remoteConfigsUpdated;

    // Records every paid impression of the network as an "impression" record;
    // subscribing again to the same network changes nothing.
    void SubscribeToImpressionData(ads::AdMediation& mediation);

    void NewDesignEvent(const std::string& eventId);
    void NewDesignEvent(const std::string& eventId, float value);
    void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement);
    void NewErrorEvent(ErrorSeverity severity, const std::string& message);
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = "", const std::string& progression03 = "");
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
    void SetCustomDimension01(const std::string& value);
    void SetCustomDimension02(const std::string& value);
    void SetCustomDimension03(const std::string& value);
    const std::string& CustomDimension(int index) const;  // 1 to 3

private:
    void Send(AnalyticsRecord record);
    void StartRemoteCountdown();

    AnalyticsRecorder& recorder_;
    bool initialized_ = false;
    std::vector<AnalyticsRecord> beforeInitialize_;
    std::map<std::string, std::string> remote_;
    double remoteDelay_ = -1;
    bool remoteReady_ = false;
    std::string dimensions_[3];
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<const ads::AdMediation*> subscribedTo_;
    LaterFrames later_;
};

}  // namespace sdk::analytics
