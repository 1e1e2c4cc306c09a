#pragma once
// The shared worlds fixture with one world, its built-in entities already
// processed.
#include <gtest/gtest.h>

#include "commands/CommandBus.h"
#include "support/WorldsFixture.h"

namespace TestSupport {

class OneWorldFixture : public WorldsFixture {
protected:
    void SetUp() override {
        MakeWorlds();
        world = ZEMTFramework::Core::EntityManager::Default();
        // The built-in entities' records are heard of at the first step.
        world->ProcessDirtyEntities();
    }

    ZEMTFramework::Core::World* world = nullptr;
};

}  // namespace TestSupport
