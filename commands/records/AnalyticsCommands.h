#pragma once
// Analytics: one named event, or one error event, reported by the analytics
// systems of world 0. Event names are in AnalyticsEventNames.h.
#include <cstdint>
#include <string>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Systems {

// Passed unchanged as the analytics service's error severity.
enum class ErrorSeverity : std::int32_t {
    Undefined = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
};

}  // namespace Systems

namespace Commands {

struct AnalyticsErrorEventCommand : ZEMTFramework::Core::IGlobalCommand {
    Systems::ErrorSeverity Severity = Systems::ErrorSeverity::Undefined;
    std::string Message;
};

// Whether the analytics back end has delivered the remote configuration.
struct RequestIsRemoteConfigReadyCommand : ZEMTFramework::Core::IGlobalCommand {};

// The remote value of a key as text; empty before the configuration is ready.
struct RequestRemoteConfigCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string Key;
};

// Passed on unchanged: neither reactor checks or shortens the name.
ZEMT_DOC(Doc::Analytics, "an analytics event to send")
struct AnalyticsEventCommand : ZEMTFramework::Core::IGlobalCommand {
    std::string EventName;
};

}  // namespace Commands
