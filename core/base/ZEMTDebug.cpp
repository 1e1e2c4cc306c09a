/*
 * Keeps the current log dispatcher in one static pointer, which starts as the stdout fallback
 * until Init replaces it. The fallback's methods all go through WriteFallbackLine and differ in
 * the level they pass. The asserts bypass the dispatcher and throw.
 */
#include "core/base/ZEMTDebug.h"

#include <cstdio>

#include "core/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/RichText.h"

namespace ZEMTFramework::Core {
namespace {
// The fallback is a console of its own, so it follows the engine console's
// level and shows the text without its rich-text tags.
void WriteFallbackLine(engine::LogLevel level, const std::string& text) {
    if (!engine::Log::ConsoleShows(level)) return;
    const std::string shown = engine::StripRichText(text);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
}  // namespace

// The context is dropped, and debug messages go out at Info, the same level as Log.
void NullDebug::LogDebug(const std::string& info, const void*) { WriteFallbackLine(engine::LogLevel::Info, info); }
void NullDebug::Log(const std::string& info) { WriteFallbackLine(engine::LogLevel::Info, info); }
void NullDebug::LogWarning(const std::string& info) { WriteFallbackLine(engine::LogLevel::Warning, info); }
void NullDebug::LogError(const std::string& info) { WriteFallbackLine(engine::LogLevel::Error, info); }

// Built on first use, so logging during static initialization already finds a dispatcher. Returned
// by reference so that Init can replace the pointer itself.
std::shared_ptr<IDebugDispatcher>& ZEMTDebug::dispatcher() {
    static std::shared_ptr<IDebugDispatcher> current = std::make_shared<NullDebug>();
    return current;
}

void ZEMTDebug::Init(std::shared_ptr<IDebugDispatcher> debugDispatcher) {
    // A null argument keeps the current dispatcher, because the logging calls dereference the
    // pointer without a check.
    if (debugDispatcher) dispatcher() = std::move(debugDispatcher);
}

void ZEMTDebug::AssertNotNull(const void* check, const std::string& message) {
    if (check == nullptr) throw AssertionException(message);
}

void ZEMTDebug::AssertIsTrue(bool predicate, const std::string& message) {
    if (!predicate) throw AssertionException(message);
}

}  // namespace ZEMTFramework::Core
