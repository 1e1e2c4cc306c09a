// The update services apply registrations and removals at the start of the
// next tick, so members may change the list while they are ticked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "game/services/CooldownTimerService.h"
#include "game/services/UpdateService.h"

namespace {

using namespace Game;

// Ticks the update services by hand with probes that write their names to a shared log, and reads
// off who ran and in what order. A probe's hook runs inside its tick, which lets a test alter the
// list while it is being walked. Tick clears the log first, so its result covers a single pass.
// The cooldown service is ticked by hand too, but takes its time step from an engine frame.
struct Probe : IUpdatable, IFixUpdatable {
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    bool IsAlive() const override { return alive; }
    void UpdateLocal() override {
        log.push_back(name);
        // The name is logged before the hook runs, and the check matters because calling an empty
        // std::function throws.
        if (onTick) onTick();
    }
    void FixedUpdateLocal() override { log.push_back(name); }
    // A reference, so the vector must outlive the probe.
    std::vector<std::string>& log;
    std::string name;
    bool alive = true;
    std::function<void()> onTick;
};

class UpdateServicesTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> Make(const std::string& name) { return std::make_shared<Probe>(log, name); }
    std::vector<std::string> Tick() {
        log.clear();
        service.UpdateLocal();
        return log;
    }
    // Declared before the service, so it is destroyed after it and after the probes that only the
    // service still holds.
    std::vector<std::string> log;
    UpdateLocalService service;
};

using Names = std::vector<std::string>;

TEST_F(UpdateServicesTest, ARegistrationAppliesAtTheNextTickInOrder) {
    // The probes are temporaries, so it is the service that keeps them alive until the tick.
    for (const char* name : {"a", "b", "c", "d", "e"}) service.RegisterObject(Make(name));
    EXPECT_EQ(service.Count(), 0u);
    EXPECT_EQ(Tick(), (Names{"a", "b", "c", "d", "e"}));
}

TEST_F(UpdateServicesTest, ChangesMadeDuringATickWaitForTheNext) {
    auto a = Make("a"), b = Make("b"), late = Make("late");
    a->onTick = [&] {
        // True in both ticks, as the list is a, b and then a, late. The requests queued by the
        // second tick are never applied, because no third one follows.
        if (service.Count() == 2) {
            service.RegisterObject(late);
            service.UnRegisterObject(b);
        }
    };
    service.RegisterObject(a);
    service.RegisterObject(b);
    EXPECT_EQ(Tick(), (Names{"a", "b"}));  // b is removed during the tick, still ticked in it
    EXPECT_EQ(Tick(), (Names{"a", "late"}));
}

TEST_F(UpdateServicesTest, ADeadMemberIsSkippedButStays) {
    auto a = Make("a");
    service.RegisterObject(a);
    a->alive = false;
    EXPECT_EQ(Tick(), Names{});
    // Liveness is read at each tick, so the member runs again without a new registration.
    a->alive = true;
    EXPECT_EQ(Tick(), Names{"a"});
}

TEST_F(UpdateServicesTest, RegisteredAndRemovedBetweenTicksIsNeverTicked) {
    auto a = Make("a");
    service.RegisterObject(a);
    service.UnRegisterObject(a);
    EXPECT_EQ(Tick(), Names{});
    // A double registration ticks twice; one removal takes one occurrence.
    service.RegisterObject(a);
    service.RegisterObject(a);
    EXPECT_EQ(Tick(), (Names{"a", "a"}));
    service.UnRegisterObject(a);
    EXPECT_EQ(Tick(), Names{"a"});
}

TEST_F(UpdateServicesTest, TheFixedStepTwinWorksAlike) {
    FixUpdateLocalService fixed;
    fixed.RegisterObject(Make("f"));
    EXPECT_EQ(fixed.Count(), 0u);
    fixed.FixedUpdateLocal();
    // Read straight from the fixture's log, since Tick drives the other service.
    EXPECT_EQ(log, Names{"f"});
}

struct Cooldown : ICoolDownable {
    void Dispose() override { ++disposed; }
    bool IsPaused() const override { return paused; }
    float CurrentTime() const override { return time; }
    // The change is added, so counting down takes a negative step: 1 with -0.25 gives 0.75.
    void ChangeCooldown(float delta) override { time += delta; }
    void SetCooldown(float value) override { time = value; }
    void EndCooldown() override { ++ended; }
    float time = 0.f;
    bool paused = false;
    int ended = 0, disposed = 0;
};

TEST(CooldownTimerServiceTest, AnEndedCooldownEndsOnceAndIsDisposedTwice) {
    engine::Engine engine;
    CooldownTimerService service;
    auto done = std::make_shared<Cooldown>();
    auto paused = std::make_shared<Cooldown>();
    // Its time is 0 as well, so the pause alone keeps it from ending.
    paused->paused = true;
    auto running = std::make_shared<Cooldown>();
    running->time = 1.f;
    for (const auto& c : {done, paused, running}) service.RegisterObject(c);
    // The frame only sets the time step; the engine doesn't know this service.
    engine.RunFrame(0.25f);
    service.UpdateLocal();
    EXPECT_EQ(done->ended, 1);
    EXPECT_EQ(done->disposed, 1);
    EXPECT_FLOAT_EQ(running->time, 0.75f);
    service.UpdateLocal();
    EXPECT_EQ(done->ended, 1);
    // The second tick disposes it again without ending it. By then it has left the list, which
    // still holds the paused and the running one.
    EXPECT_EQ(done->disposed, 2);
    EXPECT_EQ(paused->ended, 0);
    EXPECT_EQ(service.GetObjectsByPredicate([](const ICoolDownable&) { return true; }).size(), 2u);
}

}  // namespace
