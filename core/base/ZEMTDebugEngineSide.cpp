/*
 * Puts the current frame count before each message and forwards it to the engine log at the
 * matching level: in frame 120, "Ready" becomes "[120] Ready".
 */
#include "core/base/ZEMTDebugEngineSide.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace ZEMTFramework::Engine {
namespace {
// "[{frame}] {info}"
std::string WithFrame(const std::string& info) {
    return "[" + std::to_string(engine::Time::frameCount()) + "] " + info;
}
}  // namespace

// Left empty, so debug messages that the fallback shows at Info disappear once this dispatcher is
// installed.
void ZEMTDebugEngineSide::LogDebug(const std::string&, const void*) {}
void ZEMTDebugEngineSide::LogDebug(const std::string&) {}
void ZEMTDebugEngineSide::Log(const std::string& info) { engine::Log::Info(WithFrame(info)); }
void ZEMTDebugEngineSide::LogWarning(const std::string& info) { engine::Log::Warning(WithFrame(info)); }
void ZEMTDebugEngineSide::LogError(const std::string& info) { engine::Log::Error(WithFrame(info)); }

}  // namespace ZEMTFramework::Engine
