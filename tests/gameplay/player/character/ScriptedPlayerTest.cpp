// A scripted player on the physics layer, headless: an input timeline drives
// the character through the input values, it walks, jumps (one jump sound, a
// landing) and walks into a damaging trigger, which fails it once.
#include <gtest/gtest.h>

#include <memory>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Colliders.h"
#include "game/input/InputData.h"
#include "game/input/InputTimeline.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "gameplay/player/character/PlayerSounds.h"
#include "gameplay/player/movement/ScriptableInputHandler.h"
#include "support/EngineTestKit.h"
#include "support/GameInputKit.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour::Scripts;

// Stands in for the game's input service: the actions into the input values.
class ActionsToInputData : public engine::Behaviour {
public:
    // Update() uses both fields without a check, so they are set before the player is activated.
    engine::InputActionAsset* actions = nullptr;
    // Shared with the player's ScriptableInputHandler: what is written here is what the movement
    // reads.
    std::shared_ptr<Game::InputData> data;
    void Update() override {
        data->Set("Movement", actions->FindAction("Move")->ReadValue<glm::vec2>());
        // IsPressed() is true for as long as the button is held, not just on the press. The script
        // holds Jump from frame 30 to 34, and still one jump must come of it.
        data->Set("Jump", actions->FindAction("Jump")->IsPressed());
    }
};

// Adds nothing to PlayerFixture but a name for the suite.
class ScriptedPlayerTest : public TestSupport::PlayerFixture {};

TEST_F(ScriptedPlayerTest, TheTimelineWalksJumpsAndRunsThePlayerIntoDamage) {
    enginetest::ScratchFolder scratch("timeline");
    // Frame numbers count from the start of the test. The stick is forward from 5 to 80 and again
    // from 120, so the run has a standing phase in which the first part can be measured.
    scratch.Write("run.json", R"({ "steps": [
        { "frame": 5, "do": "value", "control": "<Gamepad>/leftStick", "value": [0, 1] },
        { "frame": 30, "do": "press", "action": "Jump" },
        { "frame": 34, "do": "release", "action": "Jump" },
        { "frame": 80, "do": "value", "control": "<Gamepad>/leftStick", "value": [0, 0] },
        { "frame": 120, "do": "value", "control": "<Gamepad>/leftStick", "value": [0, 1] } ] })");
    auto actions = TestSupport::MakeGameInputAsset();
    actions->Enable();
    engine::ScriptedInput script(&Engine().input());
    Game::InputTimeline::LoadFile(scratch.str() + "/run.json", actions.get(), script);

    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The ground spans z from -10 to 30 with its top at y = 0, so both walks stay on it.
    ground->transform()->SetPosition({0, -0.5f, 10});
    ground->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 40});
    engine::GameObject* spikes = engine::GameObject::Create("Spikes");
    spikes->SetTag("Damage");
    // The zone reaches from z = 13.5 to 14.5, over the full width of the ground. The first walk
    // ends near 9, well short of it.
    spikes->transform()->SetPosition({0, 1, 14});
    auto* zone = spikes->AddComponent<engine::BoxCollider>();
    zone->SetSize({10, 2, 1});
    // As a trigger the zone lets the player walk in and reports the contact. A solid box would
    // stop it at the edge.
    zone->SetIsTrigger(true);

    auto data = std::make_shared<Game::InputData>();
    engine::GameObject* hero = engine::GameObject::Create("Player");
    // Inactive while it is put together, so that the components wake with each other and their
    // fields in place.
    hero->SetActive(false);
    hero->SetTag("Player");
    hero->transform()->SetPosition({0, 1.05f, 0});
    hero->AddComponent<engine::CharacterController>();
    auto* actor = hero->AddComponent<engine::CharacterActor>();
    hero->AddComponent<ScriptableInputHandler>()->SetInputData(data);
    auto* movement = hero->AddComponent<engine::NormalMovement>();
    movement->speed = 6.f;
    movement->jumpSpeed = 6.f;
    hero->AddComponent<engine::CharacterStateController>();
    auto* glue = hero->AddComponent<ActionsToInputData>();
    glue->actions = actions.get();
    glue->data = data;
    const auto jump = engine::AudioClip::Create("jump", 0.2f);
    const auto land = engine::AudioClip::Create("land", 0.2f);
    auto* sounds = hero->AddComponent<PlayerSounds>();
    sounds->jumpClip = jump.get();
    sounds->landClip = land.get();
    auto* player = hero->AddComponent<ParkourPlayer>();
    // Registered as an asset and also linked directly below. The listener counts the calls, so a
    // second failure would show as 2.
    auto* failed = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::VoidEventChannel>("Failed");
    int failures = 0;
    failed->AddListener([&] { ++failures; });
    player->failedEvent = failed;
    player->failHeightOffset = 5.f;
    hero->SetActive(true);

    // Counts sound commands by clip pointer, since the jump and the landing go through the same
    // probe.
    auto clipsPlayed = [&](const engine::AudioClip* clip) {
        return std::count_if(probe->played.begin(), probe->played.end(),
                             [&](const Commands::PlaySoundCommand& c) { return c.Clip == clip; });
    };
    // Still before frame 5, so nothing may have moved: this catches input that leaks in early.
    Frames(4);
    EXPECT_NEAR(hero->transform()->position().z, 0.f, 1e-3f);
    float highest = 0.f;
    // Steps one frame at a time to catch the top of the jump. With the 4 frames before, it ends at
    // frame 110, when the stick has been at rest for 30 frames.
    for (int i = 0; i < 106; ++i) {
        Frames(1);
        highest = std::max(highest, hero->transform()->position().y);
    }
    // 75 frames of walking at 6 units a second, with one jump on the way.
    EXPECT_NEAR(hero->transform()->position().z, 9.f, 0.5f);
    EXPECT_GT(highest, 2.5f);
    EXPECT_TRUE(actor->IsGrounded());
    EXPECT_EQ(clipsPlayed(jump.get()), 1);
    EXPECT_GE(clipsPlayed(land.get()), 1);
    EXPECT_FALSE(player->Failed());

    // Ends at frame 170. Some 50 frames of walking at 0.12 units each are about 6 units, from 9 to
    // 15, which is past the near edge at 13.5.
    Frames(60);  // walks on from frame 120 into the spikes
    EXPECT_TRUE(player->Failed());
    // The player spends several frames in the zone, but failing is reported once.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(probe->Count("LEVEL_FAILED_COUNT"), 1);
}

}  // namespace
