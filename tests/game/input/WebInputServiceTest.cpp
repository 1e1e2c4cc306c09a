// The web and mobile input service: what it writes into InputData, when, and
// how its buttons read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/records/AnalyticsCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "engine/input/InputScript.h"
#include "game/input/OnScreenControls.h"
#include "game/input/WebInputService.h"
#include "game/states/GameStateComponent.h"
#include "support/AnalyticsTestKit.h"
#include "support/GameInputKit.h"
#include "support/GameTestKit.h"

namespace {

using namespace ZEMTFramework;
using Commands::GameStateIdentifierMap;

// Feeds scripted devices and on-screen controls to the input service and reads back the values it
// leaves in a shared InputData. The game state decides whether the service writes at all, and
// shared lock settings silence movement, jump and look. Each Tick runs an engine frame and then
// the service's update, so input scripted for a frame is read in that same Tick. Interact actions
// differ: they run from the frame alone, without the service's update.
struct CountingAction : Game::IButtonActivalableAction {
    int runs = 0;
    void Invoke() override { ++runs; }
};
// Has no content: its address alone tells whose bindings UnbindAllByOwner should drop.
struct Owner : Game::IActionOwner {};

class WebInputServiceTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TestSupport::AddGameInput(WorldAt(0));
        Core::Entity* logic = WorldAt(0)->GetEntityFromPool("GameLogic");
        state = logic->AddComponent<Components::GameStateComponent>();
        analytics = std::make_shared<TestSupport::AnalyticsHeard>();
        logic->AddZemtSystem(analytics);
        logic->Init();
        WorldAt(0)->AddGlobalReactCommand<Commands::AnalyticsEventCommand>(analytics.get());
        data = std::make_shared<Game::InputData>();
        moveLocked = std::make_shared<Game::SettingValue<bool>>(false);
        // The test keeps its own references to data and moveLocked, so it can read results and
        // flip the lock while the service runs. The third argument is the look lock, left null
        // except in the look test.
        service = std::make_unique<Game::WebInputService>(data, moveLocked, nullptr, nullptr, nullptr, nullptr);
    }
    void Tick() {
        // The frame must come first: it brings in the scripted input that the update then reads.
        Frame();
        service->UpdateLocal();
    }

    Components::GameStateComponent* state = nullptr;
    std::shared_ptr<TestSupport::AnalyticsHeard> analytics;
    std::shared_ptr<Game::InputData> data;
    std::shared_ptr<Game::SettingValue<bool>> moveLocked;
    std::unique_ptr<Game::WebInputService> service;
};

TEST_F(WebInputServiceTest, WritesNothingOutsideTheLevelAndAClickWaitsForIt) {
    engine::ScriptedInput script(&engine.input());
    script.Stick(2, "<Gamepad>/leftStick", 0.f, 1.f).Press(2, "<Keyboard>/space");
    state->SetState(GameStateIdentifierMap::MainMenuState);
    service->JumpButton().VirtualActivate();
    // Three ticks go past frame 2, so the stick and the key are already held in the menu. The
    // checks below ask whether the names exist at all, which is stricter than reading zero or
    // false.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_FALSE(data->HasVector2("Movement"));
    EXPECT_FALSE(data->HasBool("Jump"));

    state->SetState(GameStateIdentifierMap::LevelInProgressState);
    Tick();
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.f, 1.f));
    EXPECT_TRUE(data->GetBool("Jump"));

    // Leaving the level lets go of the controls once, and reads no more.
    state->SetState(GameStateIdentifierMap::WinState);
    // Moves the stick for the very next frame: a service still reading it would write (1, 0)
    // instead of zero.
    script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/leftStick", 1.f, 0.f);
    Tick();
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.f, 0.f));
    EXPECT_FALSE(data->GetBool("Jump"));
    data->Set("Movement", glm::vec2(0.5f, 0.5f));  // another writer, outside the level
    // If the release were repeated on each update, this tick would overwrite the other writer's
    // value with zero.
    Tick();
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.5f, 0.5f));
}

// "Look" in the level: the look zone's drag when it moved, else the right
// stick; nothing while the look is locked or nobody touches anything.
TEST_F(WebInputServiceTest, LookIsTheZonesDragElseTheStickAndZeroWhenLockedOrUntouched) {
    auto lookLocked = std::make_shared<Game::SettingValue<bool>>(false);
    service = std::make_unique<Game::WebInputService>(data, moveLocked, lookLocked, nullptr, nullptr, nullptr);
    auto* zone = engine::GameObject::Create("LookZone")->AddComponent<Game::UIVirtualTouchZone>();
    service->SetOnScreenControls(zone, nullptr);
    state->SetState(GameStateIdentifierMap::LevelInProgressState);
    engine::ScriptedInput script(&engine.input());
    // Each row gives the stick, the drag, the lock and the expected look. In the fourth, stick (1,
    // 0) and drag (2, 3) give exactly (2, 3): the drag replaces the stick and is not added to it.
    // The last row repeats that input under the lock and expects zero.
    const struct {
        glm::vec2 stick;
        glm::vec2 drag;
        bool locked;
        glm::vec2 look;
    } cases[] = {
        {{0.f, 0.f}, {0.f, 0.f}, false, {0.f, 0.f}},
        {{1.f, 0.f}, {0.f, 0.f}, false, {Game::WebInputService::StickLookPerFrame, 0.f}},
        {{0.f, -1.f}, {0.f, 0.f}, false, {0.f, -Game::WebInputService::StickLookPerFrame}},
        {{1.f, 0.f}, {2.f, 3.f}, false, {2.f, 3.f}},
        {{0.f, 0.f}, {-5.f, 0.f}, false, {-5.f, 0.f}},
        {{1.f, 0.f}, {2.f, 3.f}, true, {0.f, 0.f}},
    };
    for (const auto& c : cases) {
        lookLocked->SetValue(c.locked);
        // A scripted stick holds its position until changed, so every row sets it, zero included,
        // for the frame about to run.
        script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/rightStick", c.stick.x, c.stick.y);
        // Tick would not do here, because the drag has to arrive between the frame and the
        // service's update.
        Frame();
        // The zone speaks in its own Update; a drag arrives between frames.
        zone->touchZoneOutputEvent.Raise(c.drag);
        service->UpdateLocal();
        EXPECT_EQ(data->GetVector2("Look"), c.look)
            << "stick " << c.stick.x << "," << c.stick.y << " drag " << c.drag.x << "," << c.drag.y;
    }
    // Leaving the level lets go of the look too.
    script.Stick(engine::Time::frameCount() + 1, "<Gamepad>/rightStick", 1.f, 0.f);
    // The last row left the look locked. Unlocking it with the stick pushed over gives the service
    // a look to let go of when the state changes.
    lookLocked->SetValue(false);
    Tick();
    state->SetState(GameStateIdentifierMap::WinState);
    Tick();
    EXPECT_EQ(data->GetVector2("Look"), glm::vec2(0.f, 0.f));
}

TEST_F(WebInputServiceTest, AnOnScreenJumpIsTrueForExactlyOneUpdateAndAHeldJumpEveryUpdate) {
    state->SetState(GameStateIdentifierMap::LevelInProgressState);
    // A virtual click is used up by the first update that reads it, so the second must write false
    // rather than leave the old true.
    service->JumpButton().VirtualActivate();
    Tick();
    EXPECT_TRUE(data->GetBool("Jump"));
    Tick();
    EXPECT_FALSE(data->GetBool("Jump"));

    engine::ScriptedInput script(&engine.input());
    // Press has no matching release, so the key stays down for the rest of the test.
    script.Press(engine::Time::frameCount() + 1, "<Keyboard>/space");
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_TRUE(data->GetBool("Jump")) << "update " << i;
    }
    // A locked player neither moves nor jumps.
    moveLocked->SetValue(true);
    // Space is still down, so only the lock can turn the jump off.
    Tick();
    EXPECT_FALSE(data->GetBool("Jump"));
}

TEST_F(WebInputServiceTest, FirstMoveIsSentOnceAtTheFirstUnlockedMove) {
    state->SetState(GameStateIdentifierMap::LevelInProgressState);
    moveLocked->SetValue(true);
    engine::ScriptedInput script(&engine.input());
    // Two moves with a rest between them: the first starts under the lock and must send nothing
    // while it lasts.
    script.Stick(2, "<Gamepad>/leftStick", 0.5f, 0.f)
        .Stick(4, "<Gamepad>/leftStick", 0.f, 0.f)
        .Stick(6, "<Gamepad>/leftStick", 0.f, -1.f);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.f));
    EXPECT_TRUE(analytics->heard.empty());

    // Lifts the lock that was set through moveLocked, so the stick counts from here on.
    service->SetPlayerMoveEnabled(true);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.f, -1.f));
    // The last push is held over several updates, yet the list must contain a single entry.
    EXPECT_EQ(analytics->heard, std::vector<std::string>{"FirstMove"});
}

TEST_F(WebInputServiceTest, TheLastBoundInteractActionStillBoundRuns) {
    auto a = std::make_shared<CountingAction>();
    auto b = std::make_shared<CountingAction>();
    Owner ownerA, ownerB;
    Game::InteractButton& interact = service->GetInteractButton();
    interact.BindAction(a, &ownerA);
    interact.BindAction(b, &ownerB);
    engine::ScriptedInput script(&engine.input());
    // The taps are three frames apart, so each loop of three frames below takes in exactly one.
    script.Tap(2, "<Keyboard>/e").Tap(5, "<Keyboard>/e").Tap(8, "<Keyboard>/e");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(b->runs, 1);
    EXPECT_EQ(a->runs, 0);
    // Removing the newest binding uncovers the one before it: the second tap runs a, and b stays
    // at 1.
    interact.UnbindAction(b.get());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(a->runs, 1);
    interact.UnbindAllByOwner(&ownerA);
    // Nothing is bound any more, so the third tap must leave both counts as they were.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(b->runs, 1);
}

// True hides the cursor and false shows it. The service compares with the status it was last
// given, not with the cursor itself.
TEST_F(WebInputServiceTest, SetCursorStatusChangesTheCursorOnlyOnAChange) {
    service->SetCursorStatus(false);
    EXPECT_TRUE(engine::Cursor::visible());
    service->SetCursorStatus(true);
    EXPECT_FALSE(engine::Cursor::visible());
    engine::Cursor::SetVisible(true);  // someone else shows it
    // Repeats the last status, so the call does nothing and the cursor stays as the outside code
    // left it.
    service->SetCursorStatus(true);
    EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
