#pragma once
// Helpers of the engine tests: a scratch folder and a log recorder.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/ScratchFolder.h"

namespace enginetest {

// Records what is logged while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            (level == engine::LogLevel::Error ? errors : warnings).emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;  // and information
};

using TestSupport::ScratchFolder;

}  // namespace enginetest
