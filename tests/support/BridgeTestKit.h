/*
 * Works in two steps: set-up gives the test an engine, a log sink and an empty trace, and a test
 * that needs an entity manager then calls MakeManager. Blueprints made with Asset are passed to
 * Container, which fills an actor container and enables it; the fixture owns both through
 * `assets`, so the raw pointers it returns hold for the whole test. The probe types are as small
 * as they can be, each carrying a value, an actor, a fixed answer or a trace entry.
 */
#pragma once
// Shared set-up of the engine bridge tests: a running engine with a captured
// log, and small component and system types with stored fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/base/ZEMTDebugEngineSide.h"
#include "core/blueprints/BluePrint-inl.h"
#include "core/bridge/Actor.h"
#include "core/bridge/BaseGameController.h"
#include "core/bridge/EntityContainer.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"

namespace BridgeTest {

using namespace ZEMTFramework;

struct ProbeComponent : Core::BaseComponent {
    int Value = 0;
    // Absent from the StoredFields list below, so code that goes by that list never sees it.
    int NotStored = 0;
};

// Has the same single stored field as ProbeComponent, so the poolable interface is what sets the
// two apart.
struct PoolableProbeComponent : Core::BaseComponent, Core::IPoolableComponent {
    int Value = 0;
};

// Needs the entity's actor.
struct ActorBoundComponent : Core::BaseComponent, Core::IHaveActor {
    Core::Actor* GetActor() const override { return actor; }
    void SetActor(Core::Actor* a) override { actor = a; }
    Core::Actor* actor = nullptr;
};

}  // namespace BridgeTest

namespace ZEMTFramework::Engine {
// A specialisation belongs to the template's own namespace and has to be declared before anything
// instantiates the template for this type, hence the break in BridgeTest ahead of the blueprint
// classes.
template <>
struct StoredFields<BridgeTest::ProbeComponent> {
    static const FieldList<BridgeTest::ProbeComponent>& Get() {
        static const FieldList<BridgeTest::ProbeComponent> list{MakeField("Value", &BridgeTest::ProbeComponent::Value)};
        return list;
    }
};
template <>
struct StoredFields<BridgeTest::PoolableProbeComponent> {
    static const FieldList<BridgeTest::PoolableProbeComponent>& Get() {
        static const FieldList<BridgeTest::PoolableProbeComponent> list{
            MakeField("Value", &BridgeTest::PoolableProbeComponent::Value)};
        return list;
    }
};
}  // namespace ZEMTFramework::Engine

namespace BridgeTest {

// Records the entities whose systems were initialised, in order.
inline std::vector<std::string>& InitTrace() {
    // One vector per program, even with several files including this header. It outlives each
    // test, which is why the fixture's set-up clears it.
    static std::vector<std::string> trace;
    return trace;
}

struct TraceSystem : Core::BaseSystem {
    // Reads the owner, so the system has to be attached to an entity before it is initialised. An
    // entry is the ID, a space and the GUID.
    void InitSystem() override { InitTrace().push_back(GetOwner()->GetID() + " " + GetOwner()->GetGUID().ToString()); }
};

struct ActorBoundSystem : Core::BaseSystem, Core::IHaveActor {
    void InitSystem() override {}
    Core::Actor* GetActor() const override { return actor; }
    void SetActor(Core::Actor* a) override { actor = a; }
    Core::Actor* actor = nullptr;
};

// Ignores both entities; a test can change `answer` between calls.
struct FixedPredicate : Core::IPredicate {
    bool answer = true;
    bool IsReady(Core::Entity*, Core::Entity*) override { return answer; }
};

class ProbeBluePrint : public Engine::ComponentBluePrintContainer<ProbeComponent> {
public:
    explicit ProbeBluePrint(int value) { component->Value = value; }
};
class PoolableProbeBluePrint : public Engine::ComponentBluePrintContainer<PoolableProbeComponent> {
public:
    explicit PoolableProbeBluePrint(int value) { component->Value = value; }
};
class ActorBoundComponentBluePrint : public Engine::ComponentBluePrintContainer<ActorBoundComponent> {};
class TraceSystemBluePrint : public Engine::SystemBluePrint<TraceSystem> {};
class ActorBoundSystemBluePrint : public Engine::SystemBluePrint<ActorBoundSystem> {};
class FixedPredicateBluePrint : public Engine::PredicateBluePrintContainer<FixedPredicate> {
public:
    explicit FixedPredicateBluePrint(bool answer) { GetTyped()->answer = answer; }
};

// A fresh engine and entity manager for every test, with the framework log
// going to `log`.
class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        // The sink captures this fixture, so tear-down has to replace it before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
        Core::ZEMTDebug::Init(std::make_shared<Engine::ZEMTDebugEngineSide>());
        InitTrace().clear();
    }
    void TearDown() override {
        // Scene objects go first, while the entity manager and the engine they may use are still
        // there. The sink is cleared last, so lines logged during tear-down still have a place to
        // go.
        engine->scene().Clear();
        // Only a manager made through MakeManager is destroyed here; one that came about in
        // another way is not touched.
        if (ownsManager) Core::EntityManager::DestroyOwnedInstance();
        engine.reset();
        engine::Log::SetSink({});
    }
    void MakeManager() {
        Core::EntityManager::RecreateInstance();
        ownsManager = true;
    }
    // Index of the first log line containing `text`, or -1.
    int LogIndex(const std::string& text, int from = 0) const {
        // `from` has to be zero or more. To check order, pass the earlier hit plus one: after a
        // hit at 3 the search starts at 4.
        for (int i = from; i < static_cast<int>(log.size()); ++i)
            if (log[i].find(text) != std::string::npos) return i;
        return -1;
    }
    template <class C = Engine::ActorContainer>
    C* Container(const std::string& name, std::vector<Engine::ComponentBluePrint*> components,
                 std::vector<Engine::SystemBaseBluePrint*> systems = {}) {
        auto c = std::make_unique<C>();
        c->SetName(name);
        c->Holder().components = std::move(components);
        c->Holder().systems = std::move(systems);
        C* raw = c.get();
        assets.push_back(std::move(c));
        // Called by hand, and only once the name and both lists are in place, so that enabling
        // sees the finished container.
        raw->OnEnable();
        return raw;
    }
    template <class B, class... Args>
    B* Asset(Args&&... args) {
        auto b = std::make_unique<B>(std::forward<Args>(args)...);
        B* raw = b.get();
        assets.push_back(std::move(b));
        return raw;
    }

    // Shares its name with the namespace; `engine::Log` still resolves, because lookup before `::`
    // ignores variables.
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> log;
    // Not emptied in tear-down, so containers and blueprints are destroyed with the fixture, after
    // the engine has gone.
    std::vector<std::unique_ptr<engine::Object>> assets;
    bool ownsManager = false;
};

}  // namespace BridgeTest
