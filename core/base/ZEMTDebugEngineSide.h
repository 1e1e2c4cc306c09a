#pragma once
// The framework log's dispatcher on the engine side: every line carries the
// engine's frame count and goes to the engine log at its level. Debug-level
// messages are dropped.
#include <string>

#include "core/base/ZEMTDebug.h"

namespace ZEMTFramework::Engine {

class ZEMTDebugEngineSide : public Core::IDebugDispatcher {
public:
    void LogDebug(const std::string& info, const void* context) override;
    void Log(const std::string& info) override;
    void LogWarning(const std::string& info) override;
    void LogError(const std::string& info) override;
    void LogDebug(const std::string& info);
};

}  // namespace ZEMTFramework::Engine
