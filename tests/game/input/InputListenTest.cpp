// Input actions reach the listening entities of every world as local input
// commands: start, performance, the hold on every tick while pressed, end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/bus/LocalCommandListener.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputIdentifierMap.h"
#include "game/input/InputListenSystem.h"
#include "game/input/InputTags.h"
#include "support/GameTestKit.h"

namespace {

using namespace ZEMTFramework;
using Commands::InputCommand;
using Commands::InputEndedCommand;
using Commands::InputPerformedCommand;
using Commands::InputStartedCommand;

// Drives scripted key presses through the input system and records which input commands reach a
// listening entity, and in what order. The fixture puts one input entity in world 0, with an
// action asset and the listen system, and Listener adds a tagged entity with a recorder to a
// chosen world. The four command kinds go into one list of strings, so a test compares order
// across kinds and not just counts. Listeners are created before the frames run, since a recorder
// hears only what is sent after it is registered.
struct InputRecorder : Core::BaseSystem,
                       Core::IReactCommand<InputStartedCommand>,
                       Core::IReactCommand<InputPerformedCommand>,
                       Core::IReactCommand<InputCommand>,
                       Core::IReactCommand<InputEndedCommand> {
    std::vector<std::string> heard;
    void InitSystem() override {}
    void CommandReact(const InputStartedCommand& c) override { Note("Started", c.Index, c.Context); }
    void CommandReact(const InputPerformedCommand& c) override { Note("Performed", c.Index, c.Context); }
    void CommandReact(const InputCommand& c) override { Note("Hold", c.Index, c.Context); }
    void CommandReact(const InputEndedCommand& c) override { Note("Ended", c.Index, c.Context); }
    // Turns a command into text such as "Started:Jump"; an index other than Jump or Submit is
    // written as its number, so an unexpected action shows up in the comparison. The context must
    // be present for holds as well as for the callbacks that come straight from a key event.
    void Note(const char* what, int index, const engine::InputCallbackContext* context) {
        std::string name = index == Game::InputIdentifierMap::Jump     ? "Jump"
                           : index == Game::InputIdentifierMap::Submit ? "Submit"
                                                                       : std::to_string(index);
        EXPECT_NE(context, nullptr);
        heard.push_back(std::string(what) + ":" + name);
    }
};

class InputListenTest : public TestSupport::GameFixture {
protected:
    // Two worlds, so that a listener outside the input entity's own world can be tested.
    InputListenTest() : GameFixture(2) {}

    void SetUp() override {
        GameFixture::SetUp();
        auto asset = std::make_shared<engine::InputActionAsset>("PlayerInput");
        // Player must stay the first map: a later test relies on Jump being linked and on Submit,
        // in the second map, being left out.
        asset->AddActionMap("Player").AddAction("Jump", engine::InputActionType::Button, "<Keyboard>/space");
        asset->AddActionMap("UI").AddAction("Submit", engine::InputActionType::Button, "<Keyboard>/enter");
        Core::Entity* input = WorldAt(0)->GetEntityFromPool("InputManager");
        auto* actions = input->AddComponent<Components::InputActionsComponent>();
        actions->actions = asset;
        // The settings tie each action name to an identifier, and the commands carry that
        // identifier's index. The names here have to match the actions added above.
        actions->inputActionSettings = {{"Jump", std::make_shared<ZEMTFramework::Engine::InputIdentifier>("Jump")},
                                        {"Submit", std::make_shared<ZEMTFramework::Engine::InputIdentifier>("Submit")}};
        listenSystem = std::make_shared<Systems::InputListenSystem>();
        input->AddZemtSystem(listenSystem);
        // Init comes last, once the component is filled and the system is attached.
        input->Init();
    }

    // Registration is per command type and per world, so all four calls are needed; leaving one
    // out would silently drop that kind from `heard`. The bus is given a raw pointer, and the
    // returned shared pointer lets the test read the recorder for as long as it holds it.
    std::shared_ptr<InputRecorder> Listener(int worldIndex) {
        Core::Entity* e = WorldAt(worldIndex)->GetEntityFromPool("Listener");
        e->AddComponent<Components::InputListenerTagComponent>();
        auto recorder = std::make_shared<InputRecorder>();
        e->AddZemtSystem(recorder);
        Core::LocalCommandListener<InputStartedCommand>::AddListener(worldIndex, recorder.get());
        Core::LocalCommandListener<InputPerformedCommand>::AddListener(worldIndex, recorder.get());
        Core::LocalCommandListener<InputCommand>::AddListener(worldIndex, recorder.get());
        Core::LocalCommandListener<InputEndedCommand>::AddListener(worldIndex, recorder.get());
        e->Init();
        return recorder;
    }

    // Kept so that tests can count the linked actions and dispose of the system themselves.
    std::shared_ptr<Systems::InputListenSystem> listenSystem;
};

TEST_F(InputListenTest, PressAndReleaseGiveStartPerformHoldsAndEndInEveryWorld) {
    auto first = Listener(0);
    auto second = Listener(1);
    engine::ScriptedInput script(&engine.input());
    script.Press(2, "<Keyboard>/space").Release(5, "<Keyboard>/space");
    // Seven frames run past the release at 5, so a hold wrongly sent after the end would still be
    // recorded.
    for (int i = 0; i < 7; ++i) Frame();

    // Pressed at frame 2: started and performed from the input update, then
    // the hold from the same frame's priority update; held on 3 and 4;
    // released at 5, after which no hold follows.
    const std::vector<std::string> expected = {"Started:Jump", "Performed:Jump", "Hold:Jump",
                                               "Hold:Jump",    "Hold:Jump",      "Ended:Jump"};
    EXPECT_EQ(first->heard, expected);
    // The second world has no input entity of its own, yet hears the same sequence.
    EXPECT_EQ(second->heard, expected);
}

TEST_F(InputListenTest, OnlyTheFirstMapIsLinkedButLookupsSeeEveryMap) {
    auto listener = Listener(0);
    // The asset holds two actions in two maps, and only one is linked.
    ASSERT_EQ(listenSystem->Actions().size(), 1u);
    engine::ScriptedInput script(&engine.input());
    // Enter drives Submit in the second map, so the key does work on an action but no command may
    // follow.
    script.Tap(2, "<Keyboard>/enter");
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(listener->heard.empty());

    auto* actions = Core::EntityManager::GetSingleComponent<Components::InputActionsComponent>(0);
    engine::InputAction* action = nullptr;
    EXPECT_TRUE(actions->TryGetInputAction(Game::InputIdentifierMap::Submit, action));
    EXPECT_EQ(action->name(), "Submit");
    // A failed lookup also clears the output: `action` still pointed at Submit from the call above
    // and is null afterwards. The lookup by name fails in the same way for an action that is not
    // there.
    EXPECT_FALSE(actions->TryGetInputAction(Game::InputIdentifierMap::Fire, action));
    EXPECT_EQ(action, nullptr);
    EXPECT_FALSE(actions->TryGetInputAction("Fire", action));
}

TEST_F(InputListenTest, PausedListenersHearNothingAndDisposeDetachesTheActions) {
    auto listener = Listener(0);
    Core::Entity* owner = listener->GetOwner();
    // Pausing the entity that owns the recorder is what silences it; the registrations on the bus
    // stay as they are.
    owner->Pause();
    engine::ScriptedInput script(&engine.input());
    // The first press and release fall to the paused part of the test, and the second press at 6
    // is left for the part after Dispose.
    script.Press(2, "<Keyboard>/space").Release(4, "<Keyboard>/space").Press(6, "<Keyboard>/space");
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(listener->heard.empty());
    // The listener is woken before the system is disposed, so the silence that follows can only
    // come from the detached actions and not from the pause.
    owner->UnPause();
    listenSystem->Dispose();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
