#include "sdk/analytics/ParameterEventAnalytics.h"

#include <algorithm>
#include <utility>

namespace sdk::analytics {
namespace {

// The check holds the state, not the SDK object, so it may outlive it.
engine::Task<DependencyStatus> Check(std::shared_ptr<void> keep, bool* available, DependencyStatus status, int frames) {
    co_await engine::DelayFrames(std::max(1, frames));
    if (status == DependencyStatus::Available) *available = true;
    (void)keep;
    co_return status;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

ParameterEventAnalytics::ParameterEventAnalytics(AnalyticsRecorder& recorder) : recorder_(recorder) {}

engine::Task<DependencyStatus> ParameterEventAnalytics::CheckAndFixDependenciesAsync() {
    return Check(state_, &state_->available, scriptedStatus, checkFrames);
}

const AnalyticsApp* ParameterEventAnalytics::DefaultInstance() const {
    return state_->available ? &state_->app : nullptr;
}

void ParameterEventAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void ParameterEventAnalytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    if (!collecting_) return;
    recorder_.Record({SinkName, "event", name, std::move(parameters)});
}

}  // namespace sdk::analytics
