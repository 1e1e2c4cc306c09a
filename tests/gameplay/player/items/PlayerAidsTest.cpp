// The player's aids: the grab hook and where it hangs, flying and the camera
// clamp, seats (and bots on them) and the cable car.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/IndexGenerator.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render-state/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "game/camera/CinemachineCameraController.h"
#include "game/input/InputData.h"
#include "gameplay/fx/FxChannels.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/body/IBodyPartsFactory.h"
#include "gameplay/player/items/ItemEquipment.h"
#include "gameplay/player/movement/Flying.h"
#include "gameplay/player/movement/ICourseFactory.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/player/movement/PlayerController.h"
#include "gameplay/props/InteractiveAreas.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;

// Input set by hand through two fields. Any action other than "Jump" and "Movement" reads as false
// or zero.
class ScriptedInput final : public engine::CharacterInputHandler {
public:
    bool GetBool(std::string_view action) const override { return action == "Jump" && jump; }
    float GetFloat(std::string_view) const override { return 0.f; }
    glm::vec2 GetVector2(std::string_view action) const override {
        return action == "Movement" ? move : glm::vec2(0.f);
    }
    bool jump = false;
    glm::vec2 move{0.f};
};

// Answers for the player alone and has no camera controller or cataclysm manager to give. The
// handle goes empty when the player is destroyed.
class TestFactory final : public ICourseFactory {
public:
    engine::GameObject* Player() const override { return player.Get(); }
    Body* PlayerBody() const override { return PlayerComponent<Body>(); }
    Game::CinemachineCameraController* CameraController() const override { return nullptr; }
    CataclysmManager* GetCataclysmManager() const override { return nullptr; }
    engine::Handle<engine::GameObject> player;
};

// Swallows the request, so parts dropped from the body leave no objects in the scene.
struct NoDrops : IBodyPartsFactory {
    void CreateBodyPartInRandomDir(const BodyPart&, const glm::vec3&, bool) override {}
};

// Uses the world position, so it gives the same result whether the object hangs on a parent or
// flies free.
float Distance(const engine::GameObject* a, const glm::vec3& b) { return glm::distance(a->transform()->position(), b); }

// Fixture with builders for a hook template and a player. Tests that need neither pay nothing, as
// both are made on call.
class PlayerAidsTest : public TestSupport::PlayerServicesFixture {
protected:
    void TearDown() override {
        // The copies in the scene go first, while the templates they point to (such as hookPrefab)
        // still exist. Then the templates go, and the base fixture last.
        Engine().scene().Clear();
        templates.clear();
        PlayerServicesFixture::TearDown();
    }

    // A hook template: the head template, the spawn point and the rope.
    engine::GameObject* HookTemplate() {
        // A template is not part of the scene: the tests work with copies made by Instantiate(),
        // and the template itself has to be owned by Keep().
        auto hook = engine::GameObject::CreateTemplate("GrabHook");
        engine::GameObject* spawn = hook->CreateChild("SpawnPoint");
        spawn->transform()->SetLocalPosition({0, 0, 0.5f});
        engine::GameObject* rope = hook->CreateChild("Rope");
        auto* line = rope->AddComponent<LineRendererUtility>();
        line->line = rope->AddComponent<engine::LineRenderer>();
        auto* controller = hook->AddComponent<GrabHookController>();
        controller->hookSpawnPoint = spawn->transform();
        controller->lineRendererUtility = line;
        // The head is a template of its own, linked and not a child, so it is kept separately for
        // as long as the hook's.
        controller->hookPrefab = Keep(engine::GameObject::CreateTemplate("HookHead"));
        controller->showFXEventChannel = fx;
        return Keep(std::move(hook));
    }
    // Takes ownership until TearDown and returns a plain pointer. It stays valid as the list
    // grows, because the vector moves the owners and not the objects.
    engine::GameObject* Keep(std::unique_ptr<engine::GameObject> t) {
        templates.push_back(std::move(t));
        return templates.back().get();
    }

    // A player with a body of five places, a controller and a pose animator.
    engine::GameObject* Player() {
        engine::GameObject* go = engine::GameObject::Create("Player");
        // Inactive until the places, the input and the controller are linked, so that nothing
        // wakes half set up.
        go->SetActive(false);
        body = go->AddComponent<Body>();
        // One socket per part type, named after it. The cast needs the enum's values to run from 0
        // to PartTypeCount - 1.
        for (int i = 0; i < PartTypeCount; ++i) {
            engine::GameObject* socket = engine::GameObject::Create(ToString(PartType(i)), go->transform());
            auto* place = socket->AddComponent<BodyPartPlace>();
            engine::GameObject* mesh = engine::GameObject::Create("Mesh", socket->transform());
            // Just the Noobie mesh exists, which is why the tests attach parts of that type.
            place->meshes[Game::BodyType::Noobie] = mesh;
            body->bodyPartPlaces[PartType(i)] = place;
        }
        input = go->AddComponent<ScriptedInput>();
        go->AddComponent<PlayerAnimator>();
        controller = go->AddComponent<PlayerController>();
        controller->inputHandler = input;
        controller->Body = body;
        controller->inputData = inputData;
        go->SetActive(true);
        // Runs after waking, with the factory that takes dropped parts and the body type to wear.
        body->Construct(&noDrops, Game::BodyType::Noobie);
        // Published once the player is complete, so whoever asks the locator for the factory finds
        // a finished player.
        factory->player = go;
        Game::ServiceLocator::SetService<ICourseFactory>(factory);
        return go;
    }

    // Registered while the fixture is constructed, so the channel is there for any HookTemplate()
    // call.
    Parkour::ShowFXEventChannel* fx =
        MorvaneFramework::ScriptableAssets::Current().Add<Parkour::ShowFXEventChannel>("ShowFX");
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    // Shared because the service locator is given it too. Until Player() runs, its handle is
    // empty.
    std::shared_ptr<TestFactory> factory = std::make_shared<TestFactory>();
    std::shared_ptr<Game::InputData> inputData = std::make_shared<Game::InputData>();
    NoDrops noDrops;
    Body* body = nullptr;
    ScriptedInput* input = nullptr;
    PlayerController* controller = nullptr;
};

// --- the hook ---

TEST_F(PlayerAidsTest, FlyHookHalfwayTwiceFromEightLeavesTwo) {
    auto* hook = engine::Instantiate(*HookTemplate())->GetComponent<GrabHookController>();
    Frames(1);  // charged on its first frame
    engine::GameObject* head = hook->Hook();
    ASSERT_TRUE(head && head->activeSelf());
    EXPECT_EQ(head->transform()->parent(), hook->hookSpawnPoint.Get());
    // Measured from the head, so the starting distance is 8 wherever the spawn point lies.
    const glm::vec3 target = head->transform()->position() + glm::vec3(8, 0, 0);
    // The second argument is a share of the way still left, not of the whole flight: 8 becomes 4,
    // then 2. A share of the whole would have arrived after two calls.
    hook->FlyHook(target, 0.5f);
    hook->FlyHook(target, 0.5f);
    EXPECT_NEAR(Distance(head, target), 2.f, 1e-5f);
    // The head leaves its parent in flight, so that the player's movement does not drag it along.
    EXPECT_EQ(head->transform()->parent(), nullptr);
    EXPECT_TRUE(hook->lineRendererUtility->enabled());
    hook->FlyHook(target, 7.f);  // clamped to the whole way
    EXPECT_NEAR(Distance(head, target), 0.f, 1e-5f);
}

TEST_F(PlayerAidsTest, AMissHidesTheHeadAndDropsTheRopeAndACharge) {
    // The effect ids are the identifiers' name hashes.
    EXPECT_EQ(ZEMTFramework::Core::IndexGenerator::GetIndexForType("HitGrabHookIdentifier"),
              GrabHookController::HitGrabHookIdentifier);
    EXPECT_EQ(ZEMTFramework::Core::IndexGenerator::GetIndexForType("MissGrabHookIdentifier"),
              GrabHookController::MissGrabHookIdentifier);
    // Collects the effect commands in order, so that the miss and the hit can be told apart by
    // index.
    std::vector<Parkour::PlayFXCommand> shown;
    fx->AddListener([&](const Parkour::PlayFXCommand& c) { shown.push_back(c); });
    auto* hook = engine::Instantiate(*HookTemplate())->GetComponent<GrabHookController>();
    Frames(1);
    engine::GameObject* head = hook->Hook();
    const glm::vec3 target{0, 0, 30};
    hook->FlyHook(target, 0.5f);
    // The rope is drawn by a component in its own update, so it needs a frame before its two
    // points can be seen.
    Frames(1);
    auto* line = hook->lineRendererUtility->line.Get();
    EXPECT_EQ(line->positionCount(), 2);
    hook->OnMiss();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].FxId, GrabHookController::MissGrabHookIdentifier);
    EXPECT_TRUE(shown[0].Enable);
    // The effect plays where the head stopped. Hiding the head must not move it first, and the two
    // positions are compared after the call.
    EXPECT_EQ(shown[0].Position, head->transform()->position());
    EXPECT_FALSE(head->activeSelf());
    EXPECT_FALSE(hook->lineRendererUtility->enabled());
    EXPECT_EQ(line->positionCount(), 0);
    // Charging undoes the miss: the head is visible again and back at the spawn point, although it
    // had flown half of the way to z = 30.
    hook->Charge();
    EXPECT_TRUE(head->activeSelf());
    EXPECT_LT(Distance(head, hook->hookSpawnPoint->position()), 1e-5f);
    // The hit goes through the same channel with a different id, and adds exactly one command.
    hook->OnHit();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].FxId, GrabHookController::HitGrabHookIdentifier);
}

// The player's hook as the cat grab finds it.
struct HookProvider final : Gameplay::IGrabHookProvider {
    // Looked up through the handle on each call, so a caller that asks again gets the present
    // hook, or null once it has been destroyed.
    Gameplay::IGrabHook* PlayerGrabHook() override { return hook.Get(); }
    engine::Handle<GrabHookController> hook;
};

// The grab runs in a service that outlives the player's hook, so it may not hold on to a hook it
// was given earlier.
TEST_F(PlayerAidsTest, AMissedCatGrabDrivesTheHookThePlayerHasNow) {
    auto hooks = std::make_shared<HookProvider>();
    Game::ServiceLocator::SetService<Gameplay::IGrabHookProvider>(hooks);
    hooks->hook = engine::Instantiate(*HookTemplate())->GetComponent<GrabHookController>();
    Frames(1);
    auto* setup = MorvaneFramework::ScriptableAssets::Current().Add<Gameplay::CatGrabEffectSetup>("CatGrab");
    setup->identifierContainer = "CatGrabEffectIdentifier";
    setup->effectDuration = 1.f;
    setup->hookFlightDuration = 0.5f;
    setup->distance = 20.f;
    Gameplay::GameEffectService service({setup}, nullptr);
    // Moves the clock by 0.1 s a step and updates the service alone. The scene does not run,
    // unlike in Frames(), so the times below are those of the effect.
    auto updates = [&service](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0.1f);
            service.UpdateLocal();
        }
    };
    service.Activate(Gameplay::GameEffectService::CatGrabEffectId, nullptr);
    // 0.4 s in, the head has left its parent, which shows the flight has begun.
    updates(4);  // turned, and the head on its way
    EXPECT_EQ(hooks->hook->Hook()->transform()->parent(), nullptr);

    // The player's hook is made anew while the grab runs: the new one flies and misses.
    engine::Object::Destroy(hooks->hook->gameObject());
    hooks->hook = engine::Instantiate(*HookTemplate())->GetComponent<GrabHookController>();
    Frames(1);
    GrabHookController* hook = hooks->hook.Get();
    ASSERT_NE(hook, nullptr);
    // The new hook is charged and visible before the service touches it, so its hiding below can
    // only come from the running grab.
    EXPECT_TRUE(hook->Hook()->activeSelf());
    updates(3);
    EXPECT_TRUE(Logged("Hit Missed Finished"));
    EXPECT_FALSE(hook->Hook()->activeSelf());
    // A missed head is hidden but stays without a parent. It goes back to the spawn point when it
    // is charged.
    EXPECT_EQ(hook->Hook()->transform()->parent(), nullptr);
    // 1.1 s of updates. Being visible and back on its spawn point shows that the head was charged
    // again, not merely switched on.
    updates(11);  // the cooldown, then ready: charged again
    EXPECT_TRUE(hook->Hook()->activeSelf());
    EXPECT_EQ(hook->Hook()->transform()->parent(), hook->hookSpawnPoint.Get());
    EXPECT_TRUE(service.ActiveEffects().empty());
}

// Walks the hook through every place it can hang: the head as fallback, the right hand with its
// own pose, and hidden while not equipped.
TEST_F(PlayerAidsTest, TheEquippedHookHangsOnThePlacedHandWithAPointElseOnTheHead) {
    engine::GameObject* player = Player();
    engine::GameObject* head = engine::GameObject::Create("HeadPoint", player->transform());
    engine::GameObject* hand = engine::GameObject::Create("HandPoint", player->transform());
    auto* equipment = engine::GameObject::Create("Items", player->transform())->AddComponent<PlayerItemEquipment>();
    equipment->body = body;
    equipment->headHandPoint = head->transform();
    equipment->grabHookControllerPrefab = HookTemplate();
    // Only the right hand gets a point. The scale of 2 differs from the fallback's 1, so a pose
    // left over from the other place would show.
    equipment->equipPoints[PartType::RightHand] = {
        .Scale = {2, 2, 2}, .Position = {0, -0.3f, 0.2f}, .Rotation = {0, 0, 0}, .Parent = hand->transform()};
    auto* channel = MorvaneFramework::ScriptableAssets::Current().Add<ItemEquipEvent>("ItemEquipEvent");
    equipment->itemEquipEvent = channel;
    // The component was added to an active object before its fields were set, so Awake() is called
    // by hand now that the event channel is linked.
    equipment->Awake();
    Frames(1);
    // Takes off all parts, so that no hand is placed when the hook is first equipped.
    body->DropAllParts();
    EXPECT_EQ(equipment->GrabHookControllerInstance(), nullptr);  // not equipped: nothing made

    channel->Invoke({.Id = 1, .Equip = true});
    GrabHookController* hook = equipment->GrabHookControllerInstance();
    ASSERT_NE(hook, nullptr);
    engine::Transform* t = hook->transform();
    EXPECT_TRUE(hook->gameObject()->activeSelf());
    EXPECT_EQ(t->parent(), head->transform());
    // On the head the hook has no offset and its plain scale, whatever the points of the hands
    // say.
    EXPECT_EQ(t->localPosition(), glm::vec3(0.f));
    EXPECT_EQ(t->localScale(), glm::vec3(1.f));

    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});  // no point for it
    // A placed hand without a point does not take the hook from the head.
    EXPECT_EQ(t->parent(), head->transform());
    body->AttachBodyPart({PartType::RightHand, Game::BodyType::Noobie});
    EXPECT_EQ(t->parent(), hand->transform());
    EXPECT_NEAR(glm::distance(t->localPosition(), glm::vec3(0, -0.3f, 0.2f)), 0.f, 1e-5f);
    EXPECT_EQ(t->localScale(), glm::vec3(2.f));
    // Losing the hand sends the hook back to the head at once, with no frame in between.
    body->DropBodyPart(PartType::RightHand);
    EXPECT_EQ(t->parent(), head->transform());

    channel->Invoke({.Id = 1, .Equip = false});
    EXPECT_FALSE(hook->gameObject()->activeSelf());
    body->AttachBodyPart({PartType::RightHand, Game::BodyType::Noobie});  // not equipped: stays hidden
    EXPECT_FALSE(hook->gameObject()->activeSelf());
    channel->Invoke({.Id = 1, .Equip = true});
    EXPECT_EQ(equipment->GrabHookControllerInstance(), hook);  // made once
    // The hand was placed while the hook was hidden. Once equipped again, the hook has to hang
    // there and not on the head, where it last was when shown.
    EXPECT_EQ(t->parent(), hand->transform());
}

// --- flying ---

class FlyingTest : public PlayerAidsTest {
protected:
    // Adds flying to the player: a body without gravity, two hidden vehicle models and a camera
    // clamp of -30 that the tests expect back after the flight.
    void MakeFlyer() {
        engine::GameObject* player = Player();
        auto* rb = player->AddComponent<engine::Rigidbody>();
        // Without gravity the speeds measured come from the flight alone and not from falling.
        rb->SetUseGravity(false);
        flying = player->AddComponent<Flying>();
        flying->inputHandler = input;
        flying->playerController = controller;
        flying->speed = 1.f;
        flying->maxSpeed = 5.f;
        for (const char* name : {"Helicopter", "Broom"}) {
            engine::GameObject* model = engine::GameObject::Create(name, player->transform());
            model->SetActive(false);
            // Vehicles are found by the hash of their name, the same one Id() computes for the
            // tests.
            flying->vehicleModels.push_back({ZEMTFramework::Core::IndexGenerator::GetIndexForType(name), model});
            models[name] = model;
        }
        camera = engine::GameObject::Create("Camera")->AddComponent<Game::CinemachineCameraController>();
        camera->SetBottomClamp(-30.f);
        flying->SetCameraController(camera);
        // Lets the new components start before a test enables the flight.
        Frames(1);
    }
    int Id(const char* name) { return ZEMTFramework::Core::IndexGenerator::GetIndexForType(name); }

    Flying* flying = nullptr;
    Game::CinemachineCameraController* camera = nullptr;
    std::map<std::string, engine::GameObject*> models;
};

TEST_F(FlyingTest, EnablingTwiceKeepsTheFirstCameraClampAndOnlySwapsTheModel) {
    MakeFlyer();
    flying->EnableFlying(Id("Helicopter"));
    EXPECT_TRUE(flying->IsFlying);
    EXPECT_TRUE(models["Helicopter"]->activeSelf());
    EXPECT_FLOAT_EQ(camera->BottomClamp(), Flying::CameraBottomClampWhenFlying);
    // The first call has stored -30 and set the flying clamp. Storing again here would keep the
    // flying clamp as the old one, and landing would no longer bring back -30.
    flying->EnableFlying(Id("Broom"));
    EXPECT_FALSE(models["Helicopter"]->activeSelf());
    EXPECT_TRUE(models["Broom"]->activeSelf());
    EXPECT_EQ(flying->VehicleId, Id("Broom"));
    flying->DisableFlying();
    EXPECT_FALSE(flying->IsFlying);
    EXPECT_FALSE(models["Broom"]->activeSelf());
    EXPECT_FLOAT_EQ(camera->BottomClamp(), -30.f);  // not the -80 of the second call
}

TEST_F(FlyingTest, AnUnknownVehicleOnlyHidesTheModelShown) {
    MakeFlyer();
    flying->EnableFlying(Id("Helicopter"));
    // While flying, an unknown id hides the model but leaves the flight and the last known vehicle
    // id as they are.
    flying->EnableFlying(12345);
    EXPECT_FALSE(models["Helicopter"]->activeSelf());
    EXPECT_TRUE(flying->IsFlying);
    EXPECT_EQ(flying->VehicleId, Id("Helicopter"));
    flying->DisableFlying();
    // From the ground the same id starts nothing: no flight, and the camera clamp is not touched.
    flying->EnableFlying(12345);
    EXPECT_FALSE(flying->IsFlying);
    EXPECT_FLOAT_EQ(camera->BottomClamp(), -30.f);
}

TEST_F(FlyingTest, SidewaysInputAloneTurnsTheCameraAndBrakesTheFlight) {
    MakeFlyer();
    flying->EnableFlying(Id("Broom"));
    auto* rb = flying->GetComponent<engine::Rigidbody>();
    // Gives the flight a speed to lose, well under the maximum of 5.
    rb->SetVelocity({0, 0, 4});
    Frames(1);
    const float yaw = camera->TargetYaw();
    const float speedBefore = glm::length(flying->Velocity());
    // A forward share of 0.05 is small enough to count as sideways input alone, so it may not keep
    // the flight going.
    input->move = {1.f, 0.05f};
    Frames(25);  // half a second
    EXPECT_LT(glm::length(flying->Velocity()), speedBefore * 0.5f);
    // Turning at 60 degrees a second for half a second gives 30 degrees. The margin of 1.5 is a
    // little over one frame's turn, 1.2 degrees.
    EXPECT_NEAR(camera->TargetYaw() - yaw, 60.f * 0.5f, 1.5f);
    // Forward input for 50 frames, one second, brings the speed up to the maximum and not beyond.
    input->move = {0.f, 1.f};
    Frames(50);
    EXPECT_NEAR(glm::length(flying->Velocity()), flying->maxSpeed, 1e-3f);
}

// --- seats and the cable car ---

class SeatTest : public PlayerAidsTest {
protected:
    // A seat at a given place. Its collider is a trigger, so the player can enter it without being
    // pushed away.
    PlayerSitPlace* Seat(const glm::vec3& at) {
        engine::GameObject* go = engine::GameObject::Create("Seat");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return go->AddComponent<PlayerSitPlace>();
    }
    // Delivers the contact straight to the seat. The test decides when the player enters or
    // leaves, wherever the two objects really are.
    void Enter(PlayerSitPlace* seat) {
        Engine().scene().SendTrigger(seat->gameObject(), engine::ContactPhase::Enter, *playerCollider);
    }
    void Leave(PlayerSitPlace* seat) {
        Engine().scene().SendTrigger(seat->gameObject(), engine::ContactPhase::Exit, *playerCollider);
    }
    void SetUp() override {
        PlayerAidsTest::SetUp();
        player = Player();
        // Stands for the player in the contacts: Enter() and Leave() hand over this collider.
        playerCollider = player->AddComponent<engine::CapsuleCollider>();
    }
    engine::GameObject* player = nullptr;
    engine::CapsuleCollider* playerCollider = nullptr;
};

TEST_F(SeatTest, JumpingOffASeatReleasesAtOnceAndJumpsOneFrameLater) {
    PlayerSitPlace* seat = Seat({3, 0, 0});
    std::vector<bool> changes;
    // Records each change, so that a double release or a second sitting down would show in the
    // list at the end.
    seat->OnPlayerSitChanged.Add([&](bool s) { changes.push_back(s); });
    Frames(1);
    Enter(seat);
    ASSERT_TRUE(seat->IsSitting());
    EXPECT_EQ(player->transform()->parent(), seat->transform());
    // Sitting moves the player as well: from the origin to the seat plus the body's own sitting
    // offset.
    EXPECT_LT(glm::distance(player->transform()->position(), glm::vec3(3, 0, 0) + body->GetSittingOffset()), 1e-4f);
    input->jump = true;
    Frames(5);  // within the first 0.3 s the seat holds
    EXPECT_TRUE(seat->IsSitting());
    // Jump is let go first, so that the later press is a new one. 5 and 15 frames make 0.4 s, past
    // the 0.3 s hold.
    input->jump = false;
    Frames(15);
    input->jump = true;
    Frames(1);
    EXPECT_FALSE(seat->IsSitting());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    // Right after the release no jump may be set. HasBool() comes first because the value may not
    // have been written yet.
    EXPECT_FALSE(inputData->HasBool("Jump") && inputData->GetBool("Jump"));
    // A frame later the jump is in the input values, when the player is no longer attached to the
    // seat.
    Frames(1);
    EXPECT_TRUE(inputData->GetBool("Jump"));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(SeatTest, AStoodUpPlayerSitsAgainOnlyAfterLeavingAndComingBack) {
    PlayerSitPlace* seat = Seat({0, 0, 0});
    Frames(1);
    Enter(seat);
    // 0.4 s, past the time in which the seat holds the player against its input.
    Frames(20);
    // Walking input stands the player up, as a jump does.
    input->move = {1, 0};
    Frames(1);
    ASSERT_FALSE(seat->IsSitting());
    input->move = {0, 0};
    Frames(40);  // past the 0.5 s after standing up
    // 0.8 s have passed, so the wait after standing up is over. What still refuses here is that
    // the player has not left the area.
    Enter(seat);
    EXPECT_FALSE(seat->IsSitting());  // still in the area
    Leave(seat);
    Enter(seat);
    EXPECT_TRUE(seat->IsSitting());
}

// Ratios of one and zero leave nothing to chance, as minimum and maximum are the same.
TEST_F(SeatTest, FillRatiosOfOneSeatABotEverywhereAndOfZeroNowhere) {
    for (const float ratio : {1.f, 0.f}) {
        SCOPED_TRACE(ratio);
        auto botTemplate = engine::GameObject::CreateTemplate("SittingBot");
        auto* fill = engine::GameObject::Create("Bench")->AddComponent<FillSitPlacesWithBots>();
        std::vector<PlayerSitPlace*> seats;
        // The seats of the first round stay in the scene. The z offset of ratio * 10 puts the
        // rounds 10 units apart.
        for (int i = 0; i < 4; ++i) seats.push_back(Seat({float(i), 0, ratio * 10}));
        for (auto* s : seats) fill->sitPlaces.push_back(s);
        fill->botPrefab = botTemplate.get();
        fill->minBotsFillRatio = fill->maxBotsFillRatio = ratio;
        Frames(1);
        for (auto* s : seats) {
            EXPECT_EQ(s->IsDeactivated(), ratio == 1.f);
            // The bot hangs on the seat as its only child, so the count shows both that there is
            // one and that there are not two.
            EXPECT_EQ(s->transform()->childCount(), ratio == 1.f ? 1 : 0);
        }
        // A seat with a bot never takes the player.
        Enter(seats[0]);
        EXPECT_EQ(seats[0]->IsSitting(), ratio == 0.f);
        // Stands the player up before the round ends, so that it is not left hanging on a seat.
        if (seats[0]->IsSitting()) seats[0]->ReleaseSit();
    }
}

TEST_F(SeatTest, TheCableCarTravelsWhileTakenAndComesBackWhenLeft) {
    PlayerSitPlace* seat = Seat({0, 0, 0});
    // Builds a cable car between the origin and the given end. It is inactive until its links are
    // set, and takes both speeds: 2 on the way out, 4 on the way back.
    auto makeLift = [&](const glm::vec3& end) {
        engine::GameObject* start = engine::GameObject::Create("Start");
        engine::GameObject* finish = engine::GameObject::Create("End");
        finish->transform()->SetPosition(end);
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->SetActive(false);
        auto* lift = car->AddComponent<PlatterLift>();
        lift->sitPlace = seat;
        lift->startPos = start->transform();
        lift->endPos = finish->transform();
        lift->speed = 2.f;
        lift->releaseSpeed = 4.f;
        car->SetActive(true);
        return lift;
    };
    // Both cars listen to the same seat. The first is only 0.05 from its end, so it counts as
    // arrived from the start and must not move.
    PlatterLift* shortLift = makeLift({0.05f, 0, 0});
    PlatterLift* lift = makeLift({0, 0, 4});
    Frames(1);
    Enter(seat);
    Frames(25);
    EXPECT_EQ(shortLift->transform()->position(), glm::vec3(0.f));  // already within 0.1 of its end
    // 25 frames are 0.5 s, at 2 units a second one unit.
    EXPECT_NEAR(lift->transform()->position().z, 1.f, 0.05f);
    // 2.5 s in all would carry it 5 units, so it has certainly reached the end at 4.
    Frames(100);
    EXPECT_FALSE(lift->NotOnFinish());
    const glm::vec3 arrived = lift->transform()->position();
    Frames(10);
    EXPECT_EQ(lift->transform()->position(), arrived);  // waits at the end
    seat->ReleaseSit();
    // The 4 units back take about 1 s at the release speed, half of the 2 s given.
    Frames(100);
    EXPECT_FALSE(lift->NotOnStart());
}

// Keeps the open windows as a set of ids and every offer ever made as a list, so a test can tell a
// window that stayed open from one that was opened again.
class Windows final : public IChangeCharacterWindows {
public:
    int OpenChangeCharacter(Game::BodyType type) override {
        offered.push_back(type);
        // Ids count up from 1 and are not used twice, so the id of a closed window never matches a
        // newer one.
        open.insert(++last);
        return last;
    }
    bool Exists(int window) const override { return open.count(window) > 0; }
    // Closing an id that is no longer open does nothing, as when the player was quicker.
    void Close(int window) override { open.erase(window); }
    std::vector<Game::BodyType> offered;
    std::set<int> open;
    int last = 0;
};

TEST_F(SeatTest, AChangeCharacterWindowClosedByThePlayerOpensAgainOnlyOnTheNextEntry) {
    auto windows = std::make_shared<Windows>();
    Game::ServiceLocator::SetService<IChangeCharacterWindows>(windows);
    engine::GameObject* go = engine::GameObject::Create("Area");
    auto* area = go->AddComponent<ChangeCharacterArea>();
    area->bodyType = Game::BodyType::CatGirl;
    Frames(1);
    auto& scene = Engine().scene();
    scene.SendTrigger(go, engine::ContactPhase::Enter, *playerCollider);
    ASSERT_EQ(windows->offered, std::vector<Game::BodyType>{Game::BodyType::CatGirl});
    // Empties the set without telling the area, which can find out only by asking Exists().
    windows->open.clear();  // the player closes it
    // Staying in the area must not bring the window back, or the player could not get rid of it.
    scene.SendTrigger(go, engine::ContactPhase::Stay, *playerCollider);
    EXPECT_EQ(windows->offered.size(), 1u);
    scene.SendTrigger(go, engine::ContactPhase::Exit, *playerCollider);
    scene.SendTrigger(go, engine::ContactPhase::Enter, *playerCollider);
    EXPECT_EQ(windows->offered.size(), 2u);
    // Leaving closes the window opened on the second entry.
    scene.SendTrigger(go, engine::ContactPhase::Exit, *playerCollider);
    EXPECT_TRUE(windows->open.empty());
    // Switched off, the area makes no further offer on entry: the count stays at 2.
    area->SetActive(false);
    scene.SendTrigger(go, engine::ContactPhase::Enter, *playerCollider);
    EXPECT_EQ(windows->offered.size(), 2u);
}

}  // namespace
