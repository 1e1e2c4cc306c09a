/*
 * Turns typed analytics calls into AnalyticsRecords and serves a remote configuration after a
 * delay. The event methods and the impression listener all go through Send, which holds records
 * back until Initialize and passes them to the recorder afterwards. The configuration may be
 * served before or after Initialize; its countdown starts once both have happened. Until that
 * countdown ends, lookups answer with the caller's default.
 */
#include "sdk/analytics/DesignEventAnalytics.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "sdk/ads/AdMediation.h"

namespace sdk::analytics {

DesignEventAnalytics::DesignEventAnalytics(AnalyticsRecorder& recorder) : recorder_(recorder) {}

DesignEventAnalytics::~DesignEventAnalytics() { *alive_ = false; }

// A second call returns early, so it neither replays records nor restarts the countdown. Waiting
// records reach the recorder here, and only then do they appear in its counts and its file.
void DesignEventAnalytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    std::vector<AnalyticsRecord> waiting;
    waiting.swap(beforeInitialize_);
    for (auto& record : waiting) recorder_.Record(std::move(record));
    StartRemoteCountdown();
}

void DesignEventAnalytics::ServeRemoteConfig(std::map<std::string, std::string> values, double readyAfterSeconds) {
    remote_ = std::move(values);
    remoteDelay_ = readyAfterSeconds;
    remoteReady_ = false;
    // A countdown still running belongs to the values just replaced. Without the drop, serving
    // with 5 seconds and then with 10 would mark the new values ready when the first 5 had passed.
    later_.DropPending();
    if (initialized_) StartRemoteCountdown();
}

// Both failure paths return before ServeRemoteConfig, so a configuration served earlier stays in
// force along with its countdown.
bool DesignEventAnalytics::ServeRemoteConfigFile(const std::string& path, double readyAfterSeconds) {
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("[RemoteConfig] cannot read \"" + path + "\"");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("[RemoteConfig] \"" + path + "\" is not a JSON object");
        return false;
    }
    std::map<std::string, std::string> values;
    // Strings are taken without their JSON quotes, which dump() would keep: "abc" is served as
    // abc, 5 as the text 5, and true as the text true.
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    ServeRemoteConfig(std::move(values), readyAfterSeconds);
    return true;
}

// A negative delay means never. It is also the initial value, so Initialize starts nothing when no
// configuration was served.
void DesignEventAnalytics::StartRemoteCountdown() {
    if (remoteDelay_ < 0) return;
    later_.PostRealtime(remoteDelay_, [this] {
        // The flag is set before the event is raised, so listeners can already read the served
        // values from inside their handler.
        remoteReady_ = true;
        remoteConfigsUpdated.Raise();
    });
}

// A key that exists still gives the default until the configuration is ready, so callers who need
// the served value wait for remoteConfigsUpdated or check IsRemoteConfigsReady.
std::string DesignEventAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                                                const std::string& defaultValue) const {
    if (!remoteReady_) return defaultValue;
    const auto it = remote_.find(key);
    return it == remote_.end() ? defaultValue : it->second;
}

void DesignEventAnalytics::SubscribeToImpressionData(ads::AdMediation& mediation) {
    // Both start-up paths subscribe; a second subscription would record every
    // impression twice and double the revenue.
    if (std::find(subscribedTo_.begin(), subscribedTo_.end(), &mediation) != subscribedTo_.end()) return;
    subscribedTo_.push_back(&mediation);
    // The listener stays with the mediation and may outlive this object. alive_ holds the only
    // strong reference, so the weak pointer expires with the object and the listener returns
    // before it touches `this`.
    std::weak_ptr<bool> alive = alive_;
    mediation.impressionData.Add([this, alive](const ads::AdInfo& info) {
        if (alive.expired()) return;
        Send({SinkName,
              "impression",
              ads::ToString(info.format),
              {{"ad_unit", info.adUnitIdentifier}, {"network", info.networkName}, {"revenue", info.revenue}}});
    });
}

void DesignEventAnalytics::NewDesignEvent(const std::string& eventId) { Send({SinkName, "design", eventId, {}}); }

void DesignEventAnalytics::NewDesignEvent(const std::string& eventId, float value) {
    Send({SinkName, "design", eventId, {{"value", static_cast<double>(value)}}});
}

// Each ad event has the record name "ad", so the recorder counts them together; the action and
// type are told apart by their enum numbers, for example 6 for AdAction::Loaded. The casts are
// needed because a parameter holds either a string or a double.
void DesignEventAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                                      const std::string& placement) {
    Send({SinkName,
          "ad",
          "ad",
          {{"action", static_cast<double>(action)},
           {"type", static_cast<double>(type)},
           {"sdk", adSdkName},
           {"placement", placement}}});
}

// The message serves as the record name, so the recorder counts errors by their exact text.
void DesignEventAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
    Send({SinkName, "error", message, {{"severity", static_cast<double>(severity)}}});
}

// Joins the parts with colons and leaves out an empty second or third one: "World1", "", "Stage3"
// gives "World1:Stage3".
void DesignEventAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03) {
    std::string name = progression01;
    for (const auto* part : {&progression02, &progression03})
        if (!part->empty()) name += ":" + *part;
    Send({SinkName, "progression", name, {{"status", static_cast<double>(status)}}});
}

// The currency is the record name, so gains and spendings of one currency share a count and differ
// only in the "flow" parameter.
void DesignEventAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    Send({SinkName,
          "resource",
          currency,
          {{"flow", static_cast<double>(flow)},
           {"amount", static_cast<double>(amount)},
           {"item_type", itemType},
           {"item_id", itemId}}});
}

void DesignEventAnalytics::SetCustomDimension01(const std::string& value) { dimensions_[0] = value; }
void DesignEventAnalytics::SetCustomDimension02(const std::string& value) { dimensions_[1] = value; }
void DesignEventAnalytics::SetCustomDimension03(const std::string& value) { dimensions_[2] = value; }

// Index 1 reads dimensions_[0]. An index outside 1 to 3 answers with a static empty string, so the
// returned reference stays valid.
const std::string& DesignEventAnalytics::CustomDimension(int index) const {
    static const std::string none;
    return index >= 1 && index <= 3 ? dimensions_[index - 1] : none;
}

// Records sent early wait in call order, which Initialize keeps when it passes them on.
void DesignEventAnalytics::Send(AnalyticsRecord record) {
    if (!initialized_) {
        beforeInitialize_.push_back(std::move(record));
        return;
    }
    recorder_.Record(std::move(record));
}

}  // namespace sdk::analytics
