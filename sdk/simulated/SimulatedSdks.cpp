#include "sdk/simulated/SimulatedSdks.h"

#include <filesystem>

#include "sdk/base/JsonSettings.h"
#include "sdk/display/DisplayMetrics.h"

namespace sdk {
namespace {

const std::string kWhat = "SDK settings";

// A relative path that stays inside its folder.
std::string Inside(const std::string& folder, const std::string& relative, const char* key) {
    const std::filesystem::path p(relative);
    bool climbs = p.is_absolute();
    for (const auto& part : p) climbs = climbs || part == "..";
    if (relative.empty() || climbs)
        throw std::invalid_argument(kWhat + ": \"" + key + "\" must be a relative path inside its folder, not \"" +
                                    relative + "\"");
    return (std::filesystem::path(folder) / p).string();
}

nlohmann::json Section(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) return nlohmann::json::object();
    if (!it->is_object()) throw std::invalid_argument(kWhat + ": \"" + key + "\" must be an object");
    return *it;
}

analytics::DependencyStatus StatusNamed(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(analytics::DependencyStatus::UnavailableOther); ++i) {
        const auto status = static_cast<analytics::DependencyStatus>(i);
        if (name == analytics::ToString(status)) return status;
    }
    throw std::invalid_argument(kWhat + ": \"dependencyStatus\" names no status: \"" + name + "\"");
}

review::ReviewErrorCode CodeNamed(const std::string& name, const char* key) {
    const auto code = review::ReviewErrorCodeFromString(name);
    if (!code) throw std::invalid_argument(kWhat + ": \"" + key + "\" names no review error code: \"" + name + "\"");
    return *code;
}

}  // namespace

namespace {
SimulatedSdks*& CurrentSdks() {
    static SimulatedSdks* current = nullptr;
    return current;
}
}  // namespace

SimulatedSdks::SimulatedSdks() : previous_(CurrentSdks()) { CurrentSdks() = this; }

SimulatedSdks::~SimulatedSdks() {
    if (CurrentSdks() == this) CurrentSdks() = previous_;
}

SimulatedSdks* SimulatedSdks::Current() { return CurrentSdks(); }

void SimulatedSdks::Configure(std::string_view jsonText, const std::string& contentFolder,
                              const std::string& persistentFolder) {
    const auto json = settings::Parse(jsonText, kWhat);
    // Read everything first, so a bad key leaves the SDKs as they were.
    const auto adsJson = Section(json, "ads");
    ads::AdScript adScript = ads::AdScript::FromJson(adsJson.dump());

    const auto an = Section(json, "analytics");
    std::string status = "Available", eventLog;
    int checkFrames = 1;
    settings::Read(an, kWhat, "dependencyStatus", status);
    settings::ReadInRange(an, kWhat, "checkFrames", checkFrames, 0, 60 * 60 * 60);
    settings::Read(an, kWhat, "eventLog", eventLog);
    const auto dependencyStatus = StatusNamed(status);
    if (!eventLog.empty()) eventLog = Inside(persistentFolder, eventLog, "eventLog");

    const auto rc = Section(json, "remoteConfig");
    std::string remoteFile;
    double readyAfter = 0;
    bool never = false;
    settings::Read(rc, kWhat, "file", remoteFile);
    settings::Read(rc, kWhat, "readyAfterSeconds", readyAfter);
    settings::Read(rc, kWhat, "never", never);
    if (readyAfter < 0) throw std::invalid_argument(kWhat + ": \"readyAfterSeconds\" must not be negative");
    if (!remoteFile.empty()) remoteFile = Inside(contentFolder, remoteFile, "file");

    const auto rv = Section(json, "review");
    std::string request = "NoError", launch = "NoError";
    bool noInfo = false;
    settings::Read(rv, kWhat, "request", request);
    settings::Read(rv, kWhat, "launch", launch);
    settings::Read(rv, kWhat, "noInfo", noInfo);
    const auto requestCode = CodeNamed(request, "request");
    const auto launchCode = CodeNamed(launch, "launch");

    const auto os = Section(json, "onlineServices");
    std::string failure;
    settings::Read(os, kWhat, "failure", failure);

    const auto display = Section(json, "display");
    float density = DisplayMetrics::Density();
    settings::Read(display, kWhat, "density", density);
    if (!(density > 0)) throw std::invalid_argument(kWhat + ": \"density\" must be above 0");

    ads.script() = std::move(adScript);
    parameterEvents.scriptedStatus = dependencyStatus;
    parameterEvents.checkFrames = checkFrames;
    if (!eventLog.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(eventLog).parent_path(), ec);
        analyticsLog.AppendTo(eventLog);
    }
    if (!remoteFile.empty()) designEvents.ServeRemoteConfigFile(remoteFile, never ? -1 : readyAfter);
    review.requestOutcome = requestCode;
    review.launchOutcome = launchCode;
    review.requestGivesNoInfo = noInfo;
    onlineServices.scriptedFailure = failure;
    DisplayMetrics::SetDensity(density);
}

}  // namespace sdk
