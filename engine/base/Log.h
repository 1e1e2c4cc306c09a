#pragma once
// The engine log: four levels, one replaceable sink. The default sink is the
// console: it writes the lines from its console level up, information and
// notices to standard output, warnings and errors to standard error, with
// the editor's rich-text tags stripped. A replaced sink hears every line at
// every level, as it was written: the console level filters only what the
// console shows.
#include <functional>
#include <string_view>

namespace engine {

// In rising order. A notice is a line that tells what happens in a run, for
// a console that hides the ordinary information.
enum class LogLevel { Info, Notice, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Notice(std::string_view text) { Write(LogLevel::Notice, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink; an empty sink restores the default.
    static void SetSink(Sink sink);

    // The lowest level the console writes; Info (every line) until set.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();
    // For writers that print to the console on their own.
    static bool ConsoleShows(LogLevel level) { return level >= consoleLevel(); }
};

}  // namespace engine
