/*
 * Builds a course test in layers: the scriptable state first, then the registries, entity manager,
 * physics and engine, and last a probe on an entity of the default world. Global commands sent by
 * the behaviours under test reach the probe, which keeps copies that the test inspects after
 * running frames. Teardown starts with the probe's registrations and ends with the scriptable
 * state, so each layer goes while those it was built on still stand.
 */
#pragma once
// Course behaviours under test: a clean scriptable state, world 0 with a
// probe that hears the analytics events and sounds the behaviours send, an
// engine with physics at a 0.02 s step.
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/SoundCommands.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/types/StaticRegistries.h"
#include "engine/driver/Engine.h"
#include "engine/physics/Physics.h"
#include "game/services/ServiceLocator.h"
#include "support/ScriptableTestKit.h"

namespace TestSupport {

class PlayerProbe : public ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsEventCommand>,
                    public ZEMTFramework::Core::IReactGlobalCommand<Commands::PlaySoundCommand>,
                    public ZEMTFramework::Core::IReactGlobalCommand<Commands::StopSoundCommand> {
public:
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { events.push_back(c.EventName); }
    void CommandGlobalReact(const Commands::PlaySoundCommand& c) override { played.push_back(c); }
    void CommandGlobalReact(const Commands::StopSoundCommand& c) override { stopped.push_back(c); }
    ZEMTFramework::Core::Entity* GetOwner() const override { return owner; }
    void SetOwner(ZEMTFramework::Core::Entity* e) override { owner = e; }
    // Compares whole names: with events "Start" and "StartLevel", Count("Start") gives 1.
    int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }

    ZEMTFramework::Core::Entity* owner = nullptr;
    std::vector<std::string> events;
    std::vector<Commands::PlaySoundCommand> played;
    std::vector<Commands::StopSoundCommand> stopped;
};

class PlayerFixture : public ScriptableFixture {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        ScriptableFixture::SetUp();
        using ZEMTFramework::Core::EntityManager;
        // Registries and entity manager outlive a single test, so both are renewed before the
        // engine or an entity exists; state from an earlier test would otherwise carry over.
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        EntityManager::RecreateInstance();
        engine::Physics::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        engineRun = std::make_unique<engine::Engine>();
        probe = std::make_shared<PlayerProbe>();
        // The owner is set before the probe is registered, so GetOwner has an entity to return by
        // the time commands can arrive.
        probe->owner = ZEMTFramework::Core::Entity::Get(EntityManager::Default(), "Probe");
        probe->owner->Init();
        auto* world = EntityManager::Default();
        // The world is handed a raw pointer, and the fixture's shared_ptr keeps the probe alive
        // behind it. Another command type needs a line here and a matching removal in TearDown.
        world->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(probe.get());
        world->AddGlobalReactCommand<Commands::PlaySoundCommand>(probe.get());
        world->AddGlobalReactCommand<Commands::StopSoundCommand>(probe.get());
    }
    void TearDown() override {
        using ZEMTFramework::Core::EntityManager;
        auto* world = EntityManager::Default();
        world->RemoveGlobalReactCommand<Commands::AnalyticsEventCommand>(probe.get());
        world->RemoveGlobalReactCommand<Commands::PlaySoundCommand>(probe.get());
        world->RemoveGlobalReactCommand<Commands::StopSoundCommand>(probe.get());
        // Released only after the three removals, so the world is not left with a pointer to a
        // destroyed probe.
        probe.reset();
        engineRun.reset();
        engine::Physics::Reset();
        EntityManager::DestroyOwnedInstance();
        ZEMTFramework::Core::StaticRegistries::ResetAll();
        ScriptableFixture::TearDown();
    }
    // Frame length equals the fixed step from SetUp, so Frames(50) covers 50 * 0.02 = 1 second.
    void Frames(int n) { engineRun->RunFrames(n, kStep); }
    engine::Engine& Engine() { return *engineRun; }

    std::unique_ptr<engine::Engine> engineRun;
    std::shared_ptr<PlayerProbe> probe;
};

// The player bench with the service locator emptied around the test; the
// scene's objects go before the services they may still ask for.
class PlayerServicesFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Game::ServiceLocator::Reset();
    }
    void TearDown() override {
        // Has to come before the base TearDown, which resets the engine that Engine()
        // dereferences.
        Engine().scene().Clear();
        Game::ServiceLocator::Reset();
        PlayerFixture::TearDown();
    }
};

}  // namespace TestSupport
