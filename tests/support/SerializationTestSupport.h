/*
 * Offers two bases for serialization tests, one with just a recording log and one that adds two
 * worlds; both expose the recorded lines through `log`.
 */
#pragma once
// A fresh entity manager per test and a log that records every line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/types/StaticRegistries.h"
#include "support/RecordingDebug.h"
#include "support/WorldsFixture.h"

namespace SerializationTest {

using TestSupport::RecordingDebug;

class WithLog : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(log);
    }
    void TearDown() override {
        // Installs a silent dispatcher, so later lines no longer reach this test's recorder.
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }
    std::shared_ptr<RecordingDebug> log;
};

class WithWorld : public TestSupport::WorldsFixture {
protected:
    WithWorld() : WorldsFixture(2) {}
    void SetUp() override {
        // The recorder is installed before MakeWorlds, so lines logged while the worlds are being
        // made are captured too.
        log = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(log);
        MakeWorlds();
    }
    std::shared_ptr<RecordingDebug> log;
};

}  // namespace SerializationTest
