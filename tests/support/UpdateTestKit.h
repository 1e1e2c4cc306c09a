/*
 * Lets a test step the update system by hand and see what each phase calls. UpdateTest builds a
 * new manager and keeps its default world and that world's update system; Frame then calls the
 * phases in a fixed order, with no separate call for the fixed phase. The small structs implement
 * one update interface each and pass the call to the function in Hooked, while RecordingDebug
 * keeps the messages for checking.
 */
#pragma once
// A fresh manager with one world per test, frame driving in the
// controller's order, and registrants that run a hook in one module each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/StaticRegistries.h"
#include "core/update/Awaiter.h"
#include "core/update/GlobalUpdateSystem.h"

namespace UpdateTests {

using namespace ZEMTFramework::Core;

struct Hooked {
    std::function<void()> run;
    void Run() {
        // Calling an empty std::function throws, so a registrant with no hook does nothing
        // instead.
        if (run) run();
    }
};
struct U : IUpdatable, Hooked {
    void UpdateLocal() override { Run(); }
};
struct D : IUpdatableDelta, Hooked {
    // Negative until the first call; set before the hook runs, so the hook can read the current
    // delta.
    float lastDelta = -1.f;
    void UpdateLocalDelta(float deltaTime) override {
        lastDelta = deltaTime;
        Run();
    }
};
struct L : ILateUpdatable, Hooked {
    void UpdateLateLocal() override { Run(); }
};
struct F : IFixedUpdatable, Hooked {
    void FixedUpdateLocal() override { Run(); }
};
struct P : IPriorityUpdatable, Hooked {
    int priority = 0;
    explicit P(int p = 0) : priority(p) {}
    int GetPriority() const override { return priority; }
    void PriorityUpdateLocal() override { Run(); }
};
struct PL : IPriorityLateUpdatable, Hooked {
    int priority = 0;
    int GetPriority() const override { return priority; }
    void PriorityLateUpdateLocal() override { Run(); }
};
// Owner-bound: called only while its owner is alive and not paused.
template <typename Base>
struct Owned : Base, IHaveOwner {
    Entity* owner = nullptr;
    Entity* GetOwner() const override { return owner; }
    void SetOwner(Entity* e) override { owner = e; }
};

// Records messages instead of printing them.
class RecordingDebug : public IDebugDispatcher {
public:
    // The letter in front keeps the level: LogWarning("x") is stored as "W:x", and Has compares
    // whole lines, so it must be asked for "W:x".
    void LogDebug(const std::string& m, const void*) override { lines.push_back("D:" + m); }
    void Log(const std::string& m) override { lines.push_back("I:" + m); }
    void LogWarning(const std::string& m) override { lines.push_back("W:" + m); }
    void LogError(const std::string& m) override { lines.push_back("E:" + m); }
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;
};

class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticRegistries::ResetAll();
        debug = std::make_shared<RecordingDebug>();
        // Installed before the manager is made, so messages from its creation are recorded too;
        // the fixture keeps its own pointer to read them.
        ZEMTDebug::Init(debug);
        EntityManager::RecreateInstance();
        // Raw pointers into the new manager, so they are taken after it is made.
        world = EntityManager::Default();
        hub = world->GetGlobalUpdateSystem();
    }
    void TearDown() override {
        EntityManager::DestroyOwnedInstance();
        StaticRegistries::ResetAll();
        ZEMTDebug::Init(std::make_shared<NullDebug>());
    }

    // One frame of one world in the controller's order.
    static void Frame(World* w, float delta = 0.02f) {
        GlobalUpdateSystem* h = w->GetGlobalUpdateSystem();
        h->Update();
        h->UpdateDelta(delta);
        h->LateUpdate();
        h->PreFinishUpdate.Invoke();
        h->FinishUpdate.Invoke();
    }
    void Frame(float delta = 0.02f) { Frame(world, delta); }

    Entity* NewEntity() {
        Entity* e = Entity::Get(world, "UpdateProbe");
        e->Init();
        return e;
    }

    std::shared_ptr<RecordingDebug> debug;
    World* world = nullptr;
    GlobalUpdateSystem* hub = nullptr;
};

}  // namespace UpdateTests
