#pragma once
// The first simulated analytics SDK: named events with named parameters
// (strings or doubles). It must pass a dependency check before its default
// app exists; the check answers on a later frame with the scripted status.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Task.h"
#include "sdk/analytics/AnalyticsRecorder.h"

namespace sdk::analytics {

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* ToString(DependencyStatus status);

struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class ParameterEventAnalytics {
public:
    static constexpr const char* SinkName = "ParameterEvents";

    explicit ParameterEventAnalytics(AnalyticsRecorder& recorder);

    // What the next dependency checks answer, and after how many frames.
    DependencyStatus scriptedStatus = DependencyStatus::Available;
    int checkFrames = 1;

    void SetLogLevel(LogLevel level) { logLevel_ = level; }
    LogLevel logLevel() const { return logLevel_; }
    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Null until a dependency check found everything available.
    const AnalyticsApp* DefaultInstance() const;

    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool IsCollecting() const { return collecting_; }
    // Dropped while collection is off.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, std::vector<Parameter> parameters);

private:
    struct State {
        bool available = false;
        AnalyticsApp app;
    };
    AnalyticsRecorder& recorder_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    LogLevel logLevel_ = LogLevel::Info;
    bool collecting_ = true;
};

}  // namespace sdk::analytics
