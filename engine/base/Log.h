#pragma once
// The engine log: three levels, one replaceable sink. The default sink writes
// information to standard output and warnings and errors to standard error.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink; an empty sink restores the default.
    static void SetSink(Sink sink);
};

}  // namespace engine
