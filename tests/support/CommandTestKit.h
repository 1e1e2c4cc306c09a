#pragma once
// Worlds, entities and recording systems for the command bus tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/bus/EntityManagerCommand.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/StaticRegistries.h"

namespace CommandTests {

using namespace ZEMTFramework::Core;

struct Ping : IGlobalCommand {
    int Value = 0;
};
struct Pong : IGlobalCommand {
    int Value = 0;
};
struct Poke : ICommand {
    int Value = 0;
};

// Records what it hears into a shared log as "<name>:<value>"; `onPing` and
// `onPoke` run inside the reaction, after the entry is logged.
class Probe : public BaseSystem, public IReactGlobalCommand<Ping>, public IReactCommand<Poke> {
public:
    Probe(std::string probeName, std::vector<std::string>* sharedLog) : name(std::move(probeName)), log(sharedLog) {}
    void InitSystem() override {}
    void CommandGlobalReact(const Ping& command) override {
        log->push_back(name + ":" + std::to_string(command.Value));
        if (onPing) onPing(command);
    }
    void CommandReact(const Poke& command) override {
        log->push_back(name + ":" + std::to_string(command.Value));
        if (onPoke) onPoke(command);
    }

    std::string name;
    std::vector<std::string>* log;
    std::function<void(const Ping&)> onPing;
    std::function<void(const Poke&)> onPoke;
};

// A system that reacts to nothing.
class Mute : public BaseSystem {
public:
    void InitSystem() override {}
};

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticRegistries::ResetAll();
        EntityManager::RecreateInstance();
        world = EntityManager::Default();
    }
    void TearDown() override {
        probes.clear();
        EntityManager::DestroyOwnedInstance();
        StaticRegistries::ResetAll();
    }

    // A live, initialised entity of `in` (the default world when null).
    Entity* NewEntity(World* in = nullptr) {
        Entity* e = Entity::Get(in ? in : world, "Probe");
        e->Init();
        return e;
    }
    // A probe system on `owner` (a new entity when null).
    Probe* NewProbe(const std::string& name, Entity* owner = nullptr) {
        if (!owner) owner = NewEntity();
        auto probe = std::make_shared<Probe>(name, &log);
        owner->AddZemtSystem(probe);
        probes.push_back(probe);
        return probe.get();
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    World* world = nullptr;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Probe>> probes;
};

}  // namespace CommandTests
