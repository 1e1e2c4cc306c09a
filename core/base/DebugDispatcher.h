#pragma once
// The helpers' logger: writes straight to the engine log. A sender, when
// given, prefixes the line as "sender: info".
#include <string>
#include <string_view>

#include "core/base/ZEMTDebug.h"

namespace SelmFrameWork::Engine::Debug {

class DebugDispatcher {
public:
    static void Log(std::string_view info);
    static void LogWarning(std::string_view info);
    static void LogError(std::string_view info);
    // A missing text is written as an empty line.
    static void Log(const char* info) { Log(Text(info)); }
    static void LogWarning(const char* info) { LogWarning(Text(info)); }
    static void LogError(const char* info) { LogError(Text(info)); }

    template <typename Sender>
    static void Log(std::string_view info, const Sender& sender) {
        Log(WithSender(info, sender));
    }
    template <typename Sender>
    static void LogWarning(std::string_view info, const Sender& sender) {
        LogWarning(WithSender(info, sender));
    }
    template <typename Sender>
    static void LogError(std::string_view info, const Sender& sender) {
        LogError(WithSender(info, sender));
    }

private:
    static std::string_view Text(const char* info) { return info ? std::string_view(info) : std::string_view(); }
    template <typename Sender>
    static std::string WithSender(std::string_view info, const Sender& sender) {
        return ZEMTFramework::Core::detail::ToText(sender) + ": " + std::string(info);
    }
};

}  // namespace SelmFrameWork::Engine::Debug
