/*
 * Builds an AdScript from JSON text. FromJson parses the text, reads the plain settings over the
 * struct's defaults, then fills the five outcome queues through ReadLoads and ReadShows. The
 * queues keep the order of the JSON arrays, since outcomes are consumed from first to last. A list
 * entry of the wrong kind ends the whole read with an exception, so the caller gets no half-filled
 * script.
 */
#include "sdk/ads/AdScript.h"

#include "sdk/base/JsonSettings.h"

namespace sdk::ads {
namespace {

const std::string kWhat = "ad network settings";
// A scripted wait longer than an hour of frames is a slip in the file.
constexpr int kMaxFrames = 60 * 60 * 60;

// A missing key gives an empty queue, the same as an empty array. [true, "timeout"] gives one
// success, then one failure whose error is "timeout". The value false is refused, because a
// failure has to carry its text.
std::deque<LoadOutcome> ReadLoads(const nlohmann::json& json, const char* key) {
    std::deque<LoadOutcome> out;
    const auto it = json.find(key);
    if (it == json.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(kWhat + ": \"" + key + "\" must be an array");
    for (const auto& item : *it) {
        // true: the load succeeds; a text: it fails with that error.
        if (item.is_boolean() && item.get<bool>()) out.push_back({});
        else if (item.is_string()) out.push_back({false, item.get<std::string>()});
        else
            throw std::invalid_argument(kWhat + ": \"" + key + "\" holds " + item.dump() +
                                        ", not true or an error text");
    }
    return out;
}

std::deque<ShowOutcome> ReadShows(const nlohmann::json& json, const char* key) {
    std::deque<ShowOutcome> out;
    const auto it = json.find(key);
    if (it == json.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(kWhat + ": \"" + key + "\" must be an array");
    for (const auto& item : *it) {
        // An item that is no string becomes the empty name, matches no outcome and so reaches the
        // throw below, where dump() still shows the item as it was written.
        const std::string name = item.is_string() ? item.get<std::string>() : "";
        if (name == "Completed") out.push_back(ShowOutcome::Completed);
        else if (name == "Skipped") out.push_back(ShowOutcome::Skipped);
        else if (name == "FailsToShow") out.push_back(ShowOutcome::FailsToShow);
        else
            throw std::invalid_argument(kWhat + ": \"" + key + "\" holds " + item.dump() +
                                        ", not \"Completed\", \"Skipped\" or \"FailsToShow\"");
    }
    return out;
}

}  // namespace

AdScript AdScript::FromJson(std::string_view jsonText) {
    const auto json = settings::Parse(jsonText, kWhat);
    AdScript s;
    settings::Read(json, kWhat, "initSucceeds", s.initSucceeds);
    // kMaxFrames is 60 * 60 * 60 = 216000, an hour at 60 frames per second.
    settings::ReadInRange(json, kWhat, "initFrames", s.initFrames, 0, kMaxFrames);
    settings::ReadInRange(json, kWhat, "loadFrames", s.loadFrames, 0, kMaxFrames);
    settings::ReadInRange(json, kWhat, "showFrames", s.showFrames, 0, kMaxFrames);
    settings::Read(json, kWhat, "tablet", s.tablet);
    settings::Read(json, kWhat, "networkName", s.networkName);
    settings::Read(json, kWhat, "revenue", s.revenue);
    settings::Read(json, kWhat, "impressionInfoMissing", s.impressionInfoMissing);
    s.bannerLoads = ReadLoads(json, "bannerLoads");
    s.interstitialLoads = ReadLoads(json, "interstitialLoads");
    s.rewardedLoads = ReadLoads(json, "rewardedLoads");
    s.interstitialShows = ReadShows(json, "interstitialShows");
    s.rewardedShows = ReadShows(json, "rewardedShows");
    return s;
}

}  // namespace sdk::ads
