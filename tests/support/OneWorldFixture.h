#pragma once
// A fresh entity manager with one world for every test, and every static
// registry reset before and after, so tests never see each other's worlds.
#include <gtest/gtest.h>

#include <memory>

#include "commands/CommandBus.h"
#include "core/ecs/StaticRegistries.h"
#include "core/base/ZEMTDebug.h"

namespace TestSupport {

class OneWorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        manager = std::make_unique<ZEMTFramework::Core::EntityManager>(1);
        world = ZEMTFramework::Core::EntityManager::Default();
        // The built-in entities' records are heard of at the first step.
        world->ProcessDirtyEntities();
    }
    void TearDown() override {
        manager.reset();
        ZEMTFramework::Core::EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }

    std::unique_ptr<ZEMTFramework::Core::EntityManager> manager;
    ZEMTFramework::Core::World* world = nullptr;
};

}  // namespace TestSupport
