#include "core/base/ZEMTDebug.h"

#include <cstdio>

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {
namespace {
void WriteLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
}  // namespace

void NullDebug::LogDebug(const std::string& info, const void*) { WriteLine(info); }
void NullDebug::Log(const std::string& info) { WriteLine(info); }
void NullDebug::LogWarning(const std::string& info) { WriteLine(info); }
void NullDebug::LogError(const std::string& info) { WriteLine(info); }

std::shared_ptr<IDebugDispatcher>& ZEMTDebug::dispatcher() {
    static std::shared_ptr<IDebugDispatcher> current = std::make_shared<NullDebug>();
    return current;
}

void ZEMTDebug::Init(std::shared_ptr<IDebugDispatcher> debugDispatcher) {
    if (debugDispatcher) dispatcher() = std::move(debugDispatcher);
}

void ZEMTDebug::AssertNotNull(const void* check, const std::string& message) {
    if (check == nullptr) throw AssertionException(message);
}

void ZEMTDebug::AssertIsTrue(bool predicate, const std::string& message) {
    if (!predicate) throw AssertionException(message);
}

}  // namespace ZEMTFramework::Core
