#pragma once
// A running engine and a fresh default world the test owns; the scene's
// objects go before the world and the engine.
#include <gtest/gtest.h>

#include <memory>

#include "core/ecs/EntityManager.h"
#include "core/ecs/World.h"
#include "engine/driver/Engine.h"

namespace TestSupport {

class EngineWorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        ZEMTFramework::Core::EntityManager::RecreateInstance();
        world = ZEMTFramework::Core::EntityManager::Default();
    }
    void TearDown() override {
        engine->scene().Clear();
        ZEMTFramework::Core::EntityManager::DestroyOwnedInstance();
        engine.reset();
    }

    std::unique_ptr<engine::Engine> engine;
    ZEMTFramework::Core::World* world = nullptr;
};

}  // namespace TestSupport
