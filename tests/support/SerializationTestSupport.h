#pragma once
// A fresh entity manager per test and a log that records every line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/ecs/StaticRegistries.h"
#include "core/base/ZEMTDebug.h"
#include "support/RecordingDebug.h"

namespace SerializationTest {

using TestSupport::RecordingDebug;

class WithLog : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(log);
    }
    void TearDown() override { ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>()); }
    std::shared_ptr<RecordingDebug> log;
};

class WithWorld : public WithLog {
protected:
    void SetUp() override {
        WithLog::SetUp();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        manager = std::make_unique<ZEMTFramework::Core::EntityManager>(2);
    }
    void TearDown() override {
        manager.reset();
        ZEMTFramework::Core::EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        WithLog::TearDown();
    }
    std::unique_ptr<ZEMTFramework::Core::EntityManager> manager;
};

}  // namespace SerializationTest
