#pragma once
// A framework log dispatcher for tests that keeps every line, whatever its level.
#include <string>
#include <vector>

#include "core/base/ZEMTDebug.h"

namespace TestSupport {

struct RecordingDebug : ZEMTFramework::Core::IDebugDispatcher {
    std::vector<std::string> lines;
    void LogDebug(const std::string& info, const void*) override { lines.push_back(info); }
    void Log(const std::string& info) override { lines.push_back(info); }
    void LogWarning(const std::string& info) override { lines.push_back(info); }
    void LogError(const std::string& info) override { lines.push_back(info); }
};

}  // namespace TestSupport
