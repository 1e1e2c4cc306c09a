/*
 * Set-up lets the scriptable base go first, then clears the registries, makes a new default entity
 * manager and registers the probe with it as a global listener; tear-down takes these steps back
 * in reverse. A fixture that overrides either method has to call this one.
 */
#pragma once
// The scriptable-assets bench over a fresh default world whose analytics
// events `probe` keeps, in order; the static registries are reset around it.
#include <memory>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/types/StaticRegistries.h"
#include "support/AnalyticsTestKit.h"
#include "support/ScriptableTestKit.h"

namespace TestSupport {

class AnalyticsProbeFixture : public ScriptableFixture {
protected:
    void SetUp() override {
        using ZEMTFramework::Core::EntityManager;
        ScriptableFixture::SetUp();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        EntityManager::RecreateInstance();
        probe = std::make_shared<AnalyticsProbe>();
        probe->owner = ZEMTFramework::Core::Entity::Get(EntityManager::Default(), "Analytics");
        probe->owner->Init();
        // The manager is handed a raw pointer while `probe` owns the object, so the listener comes
        // off before the pointer is reset and before the manager is destroyed.
        EntityManager::Default()->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(probe.get());
    }
    void TearDown() override {
        using ZEMTFramework::Core::EntityManager;
        EntityManager::Default()->RemoveGlobalReactCommand<Commands::AnalyticsEventCommand>(probe.get());
        probe.reset();
        EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        ScriptableFixture::TearDown();
    }

    std::shared_ptr<AnalyticsProbe> probe;
};

}  // namespace TestSupport
