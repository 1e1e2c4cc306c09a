/*
 * Supplies ECS tests with small components and systems that write their lifecycle steps into one
 * shared trace, so a test can check order by comparing strings. The listener writes entity
 * registrations to the same list, which places them among those steps. The fixture empties the
 * trace around each test, and its helpers build an entity and process the world's dirty entities.
 */
#pragma once
// Components, systems and a fixture shared by the ECS tests. Every test
// starts from a fresh manager with one world and clean static registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/StaticRegistries.h"
#include "support/OneWorldFixture.h"

namespace EcsTest {

using namespace ZEMTFramework::Core;

// What happened, in order: "<who>.<step>".
inline std::vector<std::string>& Trace() {
    // One list for the whole test program, made on first use; it outlives each test, hence the
    // clearing in EcsFixture.
    static std::vector<std::string> trace;
    return trace;
}

struct TracedComponent : BaseComponent {
    std::string name;
    explicit TracedComponent(std::string n) : name(std::move(n)) {}
    void Init() override { Trace().push_back(name + ".Init"); }
    void AfterInit() override { Trace().push_back(name + ".AfterInit"); }
    void BeforeDispose() override { Trace().push_back(name + ".BeforeDispose"); }
};

struct CompA : TracedComponent {
    int value = 0;
    CompA() : TracedComponent("CompA") {}
};
struct CompB : TracedComponent {
    int value = 0;
    CompB() : TracedComponent("CompB") {}
};
// CompC and CompD differ only by type and write nothing to the trace.
struct CompC : BaseComponent {};
struct CompD : BaseComponent {};
struct DisposableComp : BaseComponent, IDisposable {
    // A count and not a flag, so a second disposal shows up as 2.
    int disposed = 0;
    void Dispose() override { ++disposed; }
};
struct SingleComp : BaseComponent, IWorldSingleComponent {};

struct TracedSystem : BaseSystem, IAfterEntityInit {
    std::string name;
    explicit TracedSystem(std::string n) : name(std::move(n)) {}
    void InitSystem() override { Trace().push_back(name + ".InitSystem"); }
    void AfterEntityInit() override { Trace().push_back(name + ".AfterEntityInit"); }
    void BeforeDispose() override { Trace().push_back(name + ".BeforeDispose"); }
    void Dispose() override {
        // Recorded before the base call, so this entry precedes any that the base disposal causes.
        Trace().push_back(name + ".Dispose");
        BaseSystem::Dispose();
    }
};
struct SysA : TracedSystem {
    SysA() : TracedSystem("SysA") {}
};
struct SysB : TracedSystem {
    SysB() : TracedSystem("SysB") {}
};

// Records every entity registration it hears of, with its own tag.
struct ListenerSystem : BaseSystem, IReactEntity {
    std::string tag;
    std::vector<std::pair<Entity*, bool>> heard;
    explicit ListenerSystem(std::string t = "L") : tag(std::move(t)) {}
    void InitSystem() override {}
    void EntityReact(Entity* entity, bool isAdded) override {
        // Raw pointers: this list doesn't keep the entities alive.
        heard.emplace_back(entity, isAdded);
        // With the default tag, adding an entity whose ID is "e" records "L.added.e".
        Trace().push_back(tag + (isAdded ? ".added." : ".removed.") + entity->GetID());
    }
};

// Keeps error texts only; the other levels are dropped.
class CapturingDebug : public IDebugDispatcher {
public:
    std::vector<std::string> errors;
    void LogDebug(const std::string&, const void*) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    void LogError(const std::string& info) override { errors.push_back(info); }
};

class EcsFixture : public TestSupport::OneWorldFixture {
protected:
    void SetUp() override {
        // Cleared before the world is made, so steps recorded during the base setup are kept.
        Trace().clear();
        OneWorldFixture::SetUp();
    }
    void TearDown() override {
        OneWorldFixture::TearDown();
        // Cleared after the base teardown, since disposing of what is left in the world can still
        // write entries.
        Trace().clear();
    }
    // A live, initialised entity with the given components.
    template <typename... C>
    Entity* Make(const std::string& id = "e") {
        // Make<CompA, CompB>() adds CompA, then CompB, and calls Init only once both are on the
        // entity.
        Entity* e = Entity::Get(world, id);
        (e->AddComponent<C>(), ...);
        return e->Init();
    }
    void EndFrame() { world->ProcessDirtyEntities(); }
};

}  // namespace EcsTest
