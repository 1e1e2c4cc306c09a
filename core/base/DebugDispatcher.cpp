/*
 * Forwards each severity to the engine log; the header's overloads for senders and null text end
 * up here.
 */
#include "core/base/DebugDispatcher.h"

#include "engine/base/Log.h"

namespace SelmFrameWork::Engine::Debug {

void DebugDispatcher::Log(std::string_view info) { engine::Log::Info(info); }
void DebugDispatcher::LogWarning(std::string_view info) { engine::Log::Warning(info); }
void DebugDispatcher::LogError(std::string_view info) { engine::Log::Error(info); }

}  // namespace SelmFrameWork::Engine::Debug
