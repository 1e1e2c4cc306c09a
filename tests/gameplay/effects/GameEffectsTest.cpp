// Game effects: the service's activation rules and expiry, gravity never
// below 1 and restored, fog on and off, the grey-scale fade and its reset,
// and a missed cat grab from the hook's flight to the next ready grab.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterController.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "engine/ui/Graphic.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/effects/GameEffects.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Gameplay;
using MorvaneFramework::ScriptableAssets;
using SelmFramework::Core::ModifierCalculationType;

// Runs effects through a GameEffectService against hand-made scene and hook objects, which effects
// that need them find through the ServiceLocator. A test adds its effect or setup as a
// ScriptableAssets asset, passes it to the service, activates it by id and steps time with
// Updates. Results are read from what the effects change: RenderSettings, materials, the player's
// actor, the hook's call list and the log. Time moves only through Updates, so each count of
// updates is a length of time, 0.1 s apiece by default.
struct FakeScene : IGameEffectScene {
    engine::GameObject* level = nullptr;
    engine::GameObject* player = nullptr;
    std::vector<engine::Material*> bodyParts;
    engine::GameObject* CurrentLevel() override { return level; }
    engine::GameObject* Player() override { return player; }
    // Hands out the fake's own vector rather than a copy, so a test can see whether an effect
    // changed the list it was given.
    std::vector<engine::Material*>* BodyPartMaterials() override { return &bodyParts; }
    std::vector<engine::GameObject*> PartsOnGround() override { return {}; }
};

struct FakeHook : IGrabHook, IGrabHookProvider {
    std::vector<std::string> calls;
    float lastT = -1.f;
    // Keeps just the latest value and adds nothing to calls, so the flight does not show in the
    // call lists compared below.
    void FlyHook(const glm::vec3&, float t) override { lastT = t; }
    void OnHit() override { calls.push_back("OnHit"); }
    void OnMiss() override { calls.push_back("OnMiss"); }
    void OnPulled() override { calls.push_back("OnPulled"); }
    void Charge() override { calls.push_back("Charge"); }
    // The fake is provider and hook in one, so registering it once as IGrabHookProvider is enough
    // for an effect to reach the recorded calls.
    IGrabHook* PlayerGrabHook() override { return this; }
};

class GameEffectsTest : public TestSupport::PlayerFixture {
protected:
    // The locator and the fog switch are static and outlive the fixture. A failed ASSERT can end a
    // test with fog still on, so both are put back here for whichever test runs next.
    void TearDown() override {
        Game::ServiceLocator::Reset();
        engine::RenderSettings::fog = false;
        PlayerFixture::TearDown();
    }
    // Service updates at a frame time of `dt`, `n` times.
    static void Updates(GameEffectService& service, int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            // The frame time is set before the service runs, so that the update sees dt as its own
            // frame's length.
            engine::Time::BeginFrame(dt);
            service.UpdateLocal();
        }
    }
    // The two setups carry different densities, 0.01 for normal and 0.2 for the effect, so reading
    // fogDensity tells which of them was applied last.
    FogEffect* Fog(float duration) {
        auto& assets = ScriptableAssets::Current();
        auto* fog = assets.Add<FogEffect>("FogEffect");
        fog->id = ZEMTFramework::Core::IndexGenerator::GetIndexForType("FogEffectIdentifier");
        fog->duration = duration;
        fog->_fogDefaultSetup = assets.Add<FogSetup>("FogDefault");
        fog->_fogDefaultSetup->FogDensity = 0.01f;
        fog->_fogEffectSetup = assets.Add<FogSetup>("FogThick");
        fog->_fogEffectSetup->FogDensity = 0.2f;
        return fog;
    }
};

TEST_F(GameEffectsTest, TheServiceActivatesInactiveKnownEffectsAndDropsExpiredOnes) {
    // 0.45 s lies midway between the fourth update (0.4 s) and the fifth (0.5 s), so float
    // rounding in the summed time cannot move the expiry to another update.
    FogEffect* fog = Fog(0.45f);
    GameEffectService service({fog}, nullptr);
    service.Activate(12345, nullptr);  // unknown: nothing
    EXPECT_TRUE(service.ActiveEffects().empty());
    service.Activate(fog->Id(), nullptr);
    service.Activate(fog->Id(), nullptr);  // already active: nothing
    ASSERT_EQ(service.ActiveEffects().size(), 1u);
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.2f);
    EXPECT_TRUE(Logged("Activate Fog"));
    Updates(service, 4);
    EXPECT_EQ(fog->State(), EffectState::Active);
    Updates(service, 1);  // past 0.45 s: expired and dropped
    EXPECT_EQ(fog->State(), EffectState::Inactive);
    EXPECT_TRUE(service.ActiveEffects().empty());
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.01f);
    service.Deactivate(fog->Id());  // inactive: nothing
    service.Activate(fog->Id(), nullptr);
    service.DeactivateAll();
    EXPECT_EQ(fog->State(), EffectState::Inactive);
    EXPECT_TRUE(Logged("Deactivate All Effect"));
    // The state must change at once in DeactivateAll, but the list is only required to be empty
    // after one more update.
    Updates(service, 1);
    EXPECT_TRUE(service.ActiveEffects().empty());
}

// The effect and the player share nothing but the channel asset: the effect sends commands into it
// and the handler applies them to the actor. That is why the test can also invoke the channel
// itself and mix its own commands with the effect's.
TEST_F(GameEffectsTest, ASubtractionToZeroOrBelowLeavesOneAndDeactivationRestoresTheFirstValue) {
    auto& assets = ScriptableAssets::Current();
    auto* channel = assets.Add<NormalMovementGravityModifier>("Gravity");
    engine::GameObject* player = engine::GameObject::Create("Player");
    // The player stays inactive while it is put together, so the handler first becomes active with
    // its actor, its channel and the starting gravity of 9 already set.
    player->SetActive(false);
    player->AddComponent<engine::CharacterController>();
    auto* actor = player->AddComponent<engine::CharacterActor>();
    actor->gravity = 9.f;
    auto* handler = player->AddComponent<NormalMovementController>();
    handler->_normalMovement = actor;
    handler->_gravity = channel;
    player->SetActive(true);
    EXPECT_FLOAT_EQ(handler->CurrentGravity(), 9.f);

    auto* setup = assets.Add<GravityEffectSetup>("LowGravity");
    setup->_identifierContainer = "LowGravityEffectIdentifier";
    setup->_gravityVariable = channel;
    setup->duration = 10.f;
    // Taking 20 from a gravity of 9 gives -11, which is replaced by 1.
    setup->changeGravityCommand = {
        .DisableModifierGravity = false, .Value = 20.f, .CalculationType = ModifierCalculationType::Subtract};
    // The service and the test must work on the same effect object, as the id used to activate and
    // deactivate it is read from GetEffect.
    EXPECT_EQ(setup->GetEffect(), setup->GetEffect());  // made once
    GameEffectService service({setup}, nullptr);
    const int id = setup->GetEffect()->Id();
    service.Activate(id, nullptr);
    EXPECT_FLOAT_EQ(actor->gravity, 1.f);
    // Commands build on the current gravity, not on the first one: 1 + 2 = 3, where starting from
    // 9 would give 11. The Multiply after it is ignored, or the result would be 6.
    channel->Invoke({.Value = 2.f, .CalculationType = ModifierCalculationType::Add});
    channel->Invoke({.Value = 2.f, .CalculationType = ModifierCalculationType::Multiply});  // no change
    EXPECT_FLOAT_EQ(actor->gravity, 3.f);
    service.Deactivate(id);
    EXPECT_FLOAT_EQ(actor->gravity, 9.f);

    struct Case {
        float subtract, gravity;
    };
    // One is a replacement for results of zero or less, not a lower limit: 9 - 20 and 9 - 9 both
    // give 1, yet 9 - 8.5 stays at 0.5. The last two cases are plain subtractions, 9 - 8 = 1 and 9
    // - 5 = 4.
    for (const Case c : {Case{20.f, 1.f}, Case{9.f, 1.f}, Case{8.5f, 0.5f}, Case{8.f, 1.f}, Case{5.f, 4.f}}) {
        SCOPED_TRACE(c.subtract);
        channel->Invoke({.Value = c.subtract, .CalculationType = ModifierCalculationType::Subtract});
        EXPECT_FLOAT_EQ(actor->gravity, c.gravity);
        // Puts the first gravity back, so that each case subtracts from 9 and not from the
        // previous case's result.
        channel->Invoke({.DisableModifierGravity = true});
        EXPECT_FLOAT_EQ(actor->gravity, 9.f);
    }
}

TEST_F(GameEffectsTest, DeactivatingDuringTheGreyFadeResetsEveryMaterial) {
    auto& assets = ScriptableAssets::Current();
    auto scene = std::make_shared<FakeScene>();
    Game::ServiceLocator::SetService<IGameEffectScene>(scene);
    // The effect reaches the two materials by different ways, the level's through the aspect's
    // renderers and the body's through the scene's list. The fade is read from a different
    // property on each.
    engine::Material levelMaterial("Level"), bodyMaterial("Body");
    scene->bodyParts = {&bodyMaterial};
    scene->level = engine::GameObject::Create("Level 1");
    engine::GameObject* mesh = engine::GameObject::Create("Wall");
    auto* renderer = mesh->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(&levelMaterial);
    auto* grey = assets.Add<GrayScaleEffect>("GrayScaleEffect");
    grey->id = 7;
    grey->duration = 10.f;
    grey->_setup = assets.Add<GrayScaleEffectSetup>("GreySetup");
    // This is the length of the fade, while the effect's own duration of 10 s above is how long it
    // stays active. The gap leaves room to stop it in mid-fade without it expiring first.
    grey->_setup->Duration = 1.f;

    GameEffectService service({grey}, nullptr);
    service.Activate(7, nullptr);  // the level has no aspect yet
    EXPECT_EQ(grey->State(), EffectState::Inactive);
    EXPECT_TRUE(Logged("GrayScaleEffect: the level template has no UniqueMeshRendererAspect: Level 1"));
    Updates(service, 1);
    EXPECT_TRUE(service.ActiveEffects().empty());

    grey->Initialize();
    EXPECT_EQ(scene->bodyParts.size(), 1u);  // the factory's list is not emptied
    // Only now is the wall's renderer tied to the level. The same effect object must then activate
    // normally, so the refused attempt may leave nothing behind that blocks it.
    scene->level->AddComponent<UniqueMeshRendererAspect>()->allMesh = {renderer};
    service.Activate(7, nullptr);
    ASSERT_EQ(grey->State(), EffectState::Active);
    EXPECT_TRUE(Logged("Activate GrayScaleEffect"));
    // Five updates make 0.5 s of a 1 s fade, which takes saturation from 1 down to 0.5.
    Updates(service, 5);  // half way
    EXPECT_NEAR(levelMaterial.GetFloat("_Saturation"), 0.5f, 1e-4f);
    EXPECT_NEAR(bodyMaterial.GetFloat("BASE_SATURATION"), 0.5f, 1e-4f);
    service.DeactivateAll();
    // Both properties are checked on both materials, including the one that was not read during
    // the fade.
    for (const engine::Material* m : {&levelMaterial, &bodyMaterial}) {
        EXPECT_FLOAT_EQ(m->GetFloat("_Saturation"), 1.f);
        EXPECT_FLOAT_EQ(m->GetFloat("BASE_SATURATION"), 1.f);
    }
}

TEST_F(GameEffectsTest, AMissedGrabFliesTheHookReenablesTheActorThenCoolsDown) {
    auto scene = std::make_shared<FakeScene>();
    auto hook = std::make_shared<FakeHook>();
    Game::ServiceLocator::SetService<IGameEffectScene>(scene);
    Game::ServiceLocator::SetService<IGrabHookProvider>(hook);
    // The scene holds no target, only the player, so the grab misses whatever its distance.
    scene->player = engine::GameObject::Create("Player");
    scene->player->SetActive(false);
    scene->player->AddComponent<engine::CharacterController>();
    auto* actor = scene->player->AddComponent<engine::CharacterActor>();
    scene->player->SetActive(true);

    auto* setup = ScriptableAssets::Current().Add<CatGrabEffectSetup>("CatGrab");
    // This name has to lead to the same id as CatGrabEffectId, since that constant is what the
    // test activates.
    setup->identifierContainer = "CatGrabEffectIdentifier";
    setup->effectDuration = 1.f;
    setup->hookFlightDuration = 0.5f;
    setup->distance = 20.f;
    GameEffectService service({setup}, nullptr);
    service.Activate(GameEffectService::CatGrabEffectId, nullptr);
    EXPECT_FALSE(actor->enabled());
    Updates(service, 2);  // 0.2 s of turning
    EXPECT_TRUE(Logged("TurningToHit Finish"));
    // Had this started the grab again, the turn would be repeated and the flight would not be over
    // after the next five updates.
    service.Activate(GameEffectService::CatGrabEffectId, nullptr);  // held use: no restart
    EXPECT_EQ(service.ActiveEffects().size(), 1u);
    Updates(service, 5);  // the hook's flight
    EXPECT_TRUE(Logged("Hit Missed Finished"));
    EXPECT_EQ(hook->calls, std::vector<std::string>{"OnMiss"});
    EXPECT_TRUE(actor->enabled());
    // The cooldown lasts the effectDuration of 1 s: nine updates reach 0.9 s and the tenth ends
    // it.
    Updates(service, 9);
    EXPECT_FALSE(Logged("Cooldown Finish"));
    Updates(service, 1);
    EXPECT_TRUE(Logged("Cooldown Finish"));
    // The end of the cooldown does not end the effect. It stays active for one more update, in
    // which the hook is charged.
    EXPECT_EQ(setup->GetEffect()->State(), EffectState::Active);
    Updates(service, 1);  // Ready: charged and dropped
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"OnMiss", "Charge"}));
    EXPECT_EQ(setup->GetEffect()->State(), EffectState::Inactive);
    EXPECT_TRUE(service.ActiveEffects().empty());
}

TEST_F(GameEffectsTest, TheTintRejectsAnUnknownEffectType) {
    engine::GameObject* screen = engine::GameObject::Create("UIEffects");
    auto* effects = screen->AddComponent<UIEffects>();
    effects->effectImage = screen->AddComponent<engine::Image>();
    // Starts disabled, so that the enabled image below can only be the work of TurnOnEffect.
    effects->effectImage->SetEnabled(false);
    effects->TurnOnEffect(EffectType::Fire);
    EXPECT_TRUE(effects->effectImage->enabled());
    EXPECT_FLOAT_EQ(effects->effectImage->color.r, effects->lavaColor.r);
    // The cast makes a value that the tint does not know. It must throw rather than pick some
    // colour, and the effect can still be turned off afterwards.
    EXPECT_THROW(effects->TurnOnEffect(static_cast<EffectType>(5)), std::invalid_argument);
    effects->TurnOffEffect();
    EXPECT_FALSE(effects->effectImage->enabled());
}

}  // namespace
