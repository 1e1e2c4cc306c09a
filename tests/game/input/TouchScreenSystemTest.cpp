// The touch screen's drags and zooms as commands to every world, and the
// on-screen button action that starts a task without waiting for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/CommandSending.h"
#include "commands/records/ScreenGestureCommands.h"
#include "core/base/Exceptions.h"
#include "core/bridge/Actor.h"
#include "game/input/InputButtons.h"
#include "support/GameTestKit.h"
#include "ui/touch/TouchScreenSystem.h"

namespace {

using namespace ZEMTFramework;

// Raises drags and zooms on a touch screen widget and records what arrives in two separate worlds.
// Each world gets its own recorder, while the system under test lives on a Hud entity in world 0
// and finds the widget below it. Disposing that entity must end the forwarding although the widget
// lives on. The last test stands apart and follows a button's coroutine from its start to its
// logged failure.
struct GestureRecorder : Core::BaseSystem,
                         Core::IReactGlobalCommand<Commands::ScreenDragCommand>,
                         Core::IReactGlobalCommand<Commands::ScreenZoomCommand> {
    std::vector<glm::vec2> drags;
    std::vector<float> zooms;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::ScreenDragCommand& c) override { drags.push_back(c.Delta); }
    void CommandGlobalReact(const Commands::ScreenZoomCommand& c) override { zooms.push_back(c.Value); }
};

class TouchScreenSystemTest : public TestSupport::GameFixture {
protected:
    // With a second world, a command sent only to the system's own world would fail the test.
    TouchScreenSystemTest() : GameFixture(2) {}
    std::shared_ptr<GestureRecorder> Listen(int world) {
        Core::Entity* e = WorldAt(world)->GetEntityFromPool("Listener");
        auto recorder = std::make_shared<GestureRecorder>();
        e->AddZemtSystem(recorder);
        e->Init();
        // A test type has no generated binder: it joins the listeners by hand.
        WorldAt(world)->AddGlobalReactCommand<Commands::ScreenDragCommand>(recorder.get());
        // The world is handed a raw pointer, so the recorder has to stay alive while commands can
        // still be sent. The entity and the caller both hold it.
        WorldAt(world)->AddGlobalReactCommand<Commands::ScreenZoomCommand>(recorder.get());
        return recorder;
    }
    // An actor whose child (inactive, to show it is still found) holds the screen.
    Core::Actor* ScreenActor(bool withScreen) {
        auto* go = engine::GameObject::Create("Hud");
        if (withScreen) {
            auto* child = engine::GameObject::Create("Touch", go->transform());
            child->SetActive(false);
            screen = child->AddComponent<Engine::TouchScreen>();
        }
        auto* actor = go->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(WorldAt(0));
        system = std::make_shared<Systems::TouchScreenSystem>();
        actor->Entity->AddZemtSystem(system);
        // The widget is already in the hierarchy by now, so the system can find it. Without one,
        // screen stays null.
        actor->Entity->Init();
        return actor;
    }
    Engine::TouchScreen* screen = nullptr;
    std::shared_ptr<Systems::TouchScreenSystem> system;
};

TEST_F(TouchScreenSystemTest, DragsAndZoomsReachEveryWorldUntilTheSystemGoes) {
    auto first = Listen(0);
    auto second = Listen(1);
    Core::Actor* actor = ScreenActor(true);
    ASSERT_EQ(system->GetTouchScreen(), screen);
    // The second vector is what travels as Delta: the recorders must hold {3, -2}, not {100, 100}.
    screen->Drag.Invoke({100.f, 100.f}, {3.f, -2.f});
    screen->Zoom.Invoke(12.5f);
    for (const auto& recorder : {first, second}) {
        EXPECT_EQ(recorder->drags, (std::vector<glm::vec2>{{3.f, -2.f}}));
        EXPECT_EQ(recorder->zooms, (std::vector<float>{12.5f}));
    }
    actor->Entity->Dispose();
    screen->Drag.Invoke({0.f, 0.f}, {1.f, 1.f});  // the widget outlives the system
    EXPECT_EQ(first->drags.size(), 1u);
}

TEST_F(TouchScreenSystemTest, WithoutAScreenItLogsAndStaysIdle) {
    ScreenActor(false);
    EXPECT_EQ(system->GetTouchScreen(), nullptr);
    EXPECT_TRUE(Logged("[TouchScreen] no TouchScreen under Hud; it stays idle"));
}

// Counts one step before the suspension and one after, then throws once resumed. The counter is
// the caller's local and must outlive the task.
engine::Task<> WaitThenFail(int* steps) {
    ++*steps;
    co_await engine::NextFrame();
    ++*steps;
    throw Core::InvalidOperationException("no target");
}

TEST_F(TouchScreenSystemTest, AnAsyncButtonActionStartsItsTaskAndReportsItsFailure) {
    int steps = 0;
    Game::ButtonAsyncVoidAction action([&] { return WaitThenFail(&steps); });
    action.Invoke();
    EXPECT_EQ(steps, 1);  // started, not awaited
    Frame();
    Frame();
    EXPECT_EQ(steps, 2);
    // The exception comes after Invoke has returned, so its caller cannot catch it and the log
    // line is what shows it.
    EXPECT_TRUE(Logged("[Button] async action failed: no target"));
}

}  // namespace
