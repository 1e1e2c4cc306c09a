#pragma once
// A fresh entity manager with two worlds per test, clean static registries
// and a log that keeps every line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/ecs/StaticRegistries.h"
#include "core/base/ZEMTDebug.h"
#include "support/RecordingDebug.h"

namespace Ecs2Test {

using TestSupport::RecordingDebug;

class TwoWorlds : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(log);
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        manager = std::make_unique<ZEMTFramework::Core::EntityManager>(2);
        w0 = ZEMTFramework::Core::EntityManager::GetWorld(0);
        w1 = ZEMTFramework::Core::EntityManager::GetWorld(1);
    }
    void TearDown() override {
        manager.reset();
        ZEMTFramework::Core::EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }

    std::shared_ptr<RecordingDebug> log;
    std::unique_ptr<ZEMTFramework::Core::EntityManager> manager;
    ZEMTFramework::Core::World* w0 = nullptr;
    ZEMTFramework::Core::World* w1 = nullptr;
};

}  // namespace Ecs2Test
