#pragma once
// The fuzz targets' framework log: every message dropped, so that refused
// input does not flood the run's output.
#include <string>

#include "core/base/ZEMTDebug.h"

namespace FuzzSupport {

struct QuietDebug : ZEMTFramework::Core::IDebugDispatcher {
    void LogDebug(const std::string&, const void*) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string&) override {}
};

}  // namespace FuzzSupport
