/*
 * Sends each message to the installed sink, or to the console when none is set. The console level
 * filters only the console path; an installed sink receives every level.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/RichText.h"

namespace engine {
namespace {

// A function-local static is built on first use, so logging also works during the start-up of
// other static objects.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

// Read from any thread that logs, set by the application's start-up.
std::atomic<LogLevel>& ConsoleLevel() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

void ConsoleSink(LogLevel level, std::string_view text) {
    if (!Log::ConsoleShows(level)) return;
    const bool plain = level == LogLevel::Info || level == LogLevel::Notice;
    std::FILE* out = plain ? stdout : stderr;
    const char* prefix = level == LogLevel::Warning ? "warning: " : level == LogLevel::Error ? "error: " : "";
    // Markup is stripped for the console only; a sink gets the text as written.
    const std::string shown = StripRichText(text);
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(shown.size()), shown.data());
    std::fflush(out);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // The sink is copied under the lock and called outside it, so it may itself log or call
    // SetSink without deadlocking. A sink just replaced can therefore still be running after
    // SetSink returns.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) sink(level, text);
    else ConsoleSink(level, text);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

// Relaxed order is enough because no other data is published through the level.
void Log::SetConsoleLevel(LogLevel level) { ConsoleLevel().store(level, std::memory_order_relaxed); }

LogLevel Log::consoleLevel() { return ConsoleLevel().load(std::memory_order_relaxed); }

}  // namespace engine
