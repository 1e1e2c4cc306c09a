#pragma once
// A fresh entity manager with N worlds for every test, and every static
// registry reset before and after, so tests never see each other's worlds.
// Set-ups that need more (a log, an engine, seeded entities) call
// MakeWorlds() and DropWorlds() around their own steps.
#include <gtest/gtest.h>

#include <memory>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/types/StaticRegistries.h"

namespace TestSupport {

class WorldsFixture : public ::testing::Test {
protected:
    explicit WorldsFixture(int worldCount = 1) : worldCount(worldCount) {}

    void SetUp() override { MakeWorlds(); }
    void TearDown() override { DropWorlds(); }

    void MakeWorlds() {
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        manager = std::make_unique<ZEMTFramework::Core::EntityManager>(worldCount);
    }
    // Also puts the silent log back.
    void DropWorlds() {
        manager.reset();
        ZEMTFramework::Core::EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }

    static ZEMTFramework::Core::World* WorldAt(int index) {
        return ZEMTFramework::Core::EntityManager::GetWorld(index);
    }

    std::unique_ptr<ZEMTFramework::Core::EntityManager> manager;

private:
    int worldCount;
};

}  // namespace TestSupport
