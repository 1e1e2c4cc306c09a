// The bundled player character: its template builds from data/, every link
// (places, meshes, channels, the published reference height) is made when a
// copy wakes, and the copy falls onto the ground and fails below the
// reference. A wrong field names itself.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/Rendering.h"
#include "game/camera/CinemachineCameraController.h"
#include "gameplay/course/TransformVariable.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/character/ParkourPlayer.h"
#include "gameplay/player/character/SoccerBall.h"
#include "gameplay/props/TriggerProps.h"
#include "support/CourseTestKit.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;

// Reads from the source tree. The stream is not checked, so a misspelt path shows up as a parse
// error thrown by the JSON library, not as a missing file.
nlohmann::json ReadContent(const std::string& relative) {
    std::ifstream in(std::string(ZEMT_SOURCE_DIR) + "/data/" + relative);
    return nlohmann::json::parse(in);
}

// The template as the game's content store checks and builds it.
std::unique_ptr<engine::GameObject> Template(ZEMTFramework::Engine::ContentStore& store, const std::string& key,
                                             const nlohmann::json& json) {
    // The asset has to be loaded under its key before BuildTemplate() can find it. The last
    // argument is the file name that a ContentError reports, such as "Bad.json".
    store.LoadAsset(key, "Template", json, key + ".json");
    return store.BuildTemplate(key);
}

// Fixture that loads the bundled game types before each test, since the templates name their
// behaviours by type, such as "ParkourPlayer".
class PlayerTemplateTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        TestSupport::LoadBundledGameTypes();
    }
};

TEST_F(PlayerTemplateTest, TheBundledPlayerWakesLinkedFallsAndFailsBelowTheReference) {
    ZEMTFramework::Engine::ContentStore store;
    auto prefab = Template(store, "PlayerCharacter", ReadContent("Templates/Course/PlayerCharacter.json"));
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top is at y = 0 and the player created at y =
    // 3 has to fall.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    engine::GameObject* hero = engine::Instantiate(*prefab, glm::vec3(0, 3, 0), glm::quat(1, 0, 0, 0));

    EXPECT_TRUE(hero->CompareTag("Player"));
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* player = hero->GetComponent<Scripts::ParkourPlayer>();
    ASSERT_NE(player, nullptr);
    // Compares pointers: the player has to hold the very asset registered under this name, or a
    // height written to it later would not reach the player.
    EXPECT_EQ(player->failReferenceHeight, assets.Get<MorvaneFramework::FloatVariable>("LastBigCheckpointHeight"));
    EXPECT_NE(player->failedEvent, nullptr);
    // The opposite direction of linking: the copy publishes its own transform for others to read.
    EXPECT_EQ(assets.Get<MorvaneFramework::TransformVariable>("PlayerTransform")->Value(), hero->transform());
    EXPECT_EQ(player->visual.Get(), hero->transform()->Find("Visual")->gameObject());
    auto* body = hero->GetComponent<Body>();
    ASSERT_EQ(body->bodyPartPlaces.size(), 5u);
    // Indexing the map with operator[] would add a missing place as an empty one, so the size is
    // asserted first and the places are walked as they are.
    for (const auto& [type, place] : body->bodyPartPlaces) {
        ASSERT_TRUE(place) << ToString(type);
        EXPECT_TRUE(place->transform()->IsChildOf(hero->transform()));
        EXPECT_EQ(place->meshes.size(), 3u);
    }
    // One attached hand has two effects: the mesh of that body type is switched on in its place,
    // and the body's height level becomes Arm.
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::CatGirl});
    EXPECT_TRUE(body->bodyPartPlaces[PartType::LeftHand]->meshes[Game::BodyType::CatGirl]->activeSelf());
    EXPECT_EQ(body->CurrentHeight(), HeightLevel::Arm);

    // 60 frames of 0.02 s are 1.2 s, time for the drop from y = 3 and for settling on the ground.
    Frames(60);
    EXPECT_TRUE(hero->GetComponent<engine::CharacterActor>()->IsGrounded());
    EXPECT_FALSE(player->Failed());
    // The player stays where it is and the reference is raised instead. Standing near y = 0 under
    // a reference of 11.5, it counts as having fallen too far.
    assets.Get<MorvaneFramework::FloatVariable>("LastBigCheckpointHeight")->SetValue(11.5f);
    Frames(2);
    EXPECT_TRUE(player->Failed());
    EXPECT_FALSE(player->visual->activeSelf());
}

// Two kinds of mistake with two outcomes: a field of the wrong type stops the build with an error,
// while a link that leads nowhere lets the copy wake, stays null and is logged.
TEST_F(PlayerTemplateTest, AWrongFieldOrLinkNamesItself) {
    ZEMTFramework::Engine::ContentStore store;
    // The offset is a number in code, so the string "far" cannot be read into it.
    const auto bad =
        nlohmann::json::parse(R"({"name": "P", "behaviours": [{"type": "ParkourPlayer", "failHeightOffset": "far"}]})");
    try {
        Template(store, "Bad", bad);
        // FAIL() returns from the test and does not throw, so the handler below is not entered by
        // it.
        FAIL() << "no error";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.File, "Bad.json");
        EXPECT_NE(std::string(e.what()).find("failHeightOffset"), std::string::npos) << e.what();
    }
    // The links are well-formed strings, so this template builds. They are looked up when a copy
    // wakes, which is why the messages are checked after Instantiate().
    auto prefab = Template(store, "P", nlohmann::json::parse(R"({"name": "P", "behaviours": [{"type": "ParkourPlayer",
                               "failedEvent": "NoSuchChannel", "visual": "Missing/Child"}]})"));
    engine::GameObject* copy = engine::Instantiate(*prefab);
    EXPECT_EQ(copy->GetComponent<Scripts::ParkourPlayer>()->failedEvent, nullptr);
    EXPECT_TRUE(Logged("ParkourPlayer.failedEvent: no asset \"NoSuchChannel\""));
    EXPECT_TRUE(Logged("ParkourPlayer.visual: no object at \"Missing/Child\""));
}

}  // namespace

namespace {

TEST_F(PlayerTemplateTest, EveryBundledCourseTemplateBuildsAndWakesWithItsLinks) {
    ZEMTFramework::Engine::ContentStore store;
    for (const char* key : {"Crystal", "SoccerBall", "DamageBlock", "MovingPlatform", "PropellerObstacle",
                            "PopitElement", "GameFxManager", "PartOnGround"}) {
        auto prefab = Template(store, key, ReadContent(std::string("Templates/Course/") + key + ".json"));
        engine::GameObject* copy = engine::Instantiate(*prefab);
        // The key is streamed because the loop stops at the first template that gives no copy.
        ASSERT_NE(copy, nullptr) << key;
        if (std::string(key) == "DamageBlock") {
            EXPECT_TRUE(copy->CompareTag("Damage"));
        }
    }
    Frames(5);
    // The log is searched once, after all copies have run together for a few frames. A failure
    // here does not say which template wrote the message.
    EXPECT_FALSE(Logged("[Content]"));
}

// The cubes element's fenced pitch beside the path: its ball rests on the
// pitch, a push of any strength towards the path or the far end stays behind
// the fence, and a push down the pitch puts it in the goal.
TEST_F(PlayerTemplateTest, TheCubesElementsPitchKeepsItsBallOffThePathAndItsGoalSeesTheBall) {
    ZEMTFramework::Engine::ContentStore store;
    auto prefab = Template(store, "ElementBlocks", ReadContent("Templates/Course/ElementBlocks.json"));
    // One push direction with its label for failure messages and whether the goal is expected to
    // see the ball.
    struct Push {
        const char* where;
        glm::vec3 force;
        bool scores;
    };
    // The three pushes that must not score are far stronger (40) than the one that must (6), so
    // they test the fence and not the goal. Along z, plus leads to the goal and minus away from
    // it.
    for (const Push& push :
         {Push{"towards the path", {40.f, 0.f, 0.f}, false}, Push{"away from the path", {-40.f, 0.f, 0.f}, false},
          Push{"back", {0.f, 0.f, -40.f}, false}, Push{"down the pitch", {0.f, 0.f, 6.f}, true}}) {
        // A new copy for each push, so that the ball starts from its place in the template and no
        // goal is carried over.
        engine::GameObject* element = engine::Instantiate(*prefab);
        engine::Transform* ballAt = element->transform()->Find("Pitch/SoccerBall");
        engine::Transform* goalAt = element->transform()->Find("Pitch/Goal");
        engine::Transform* hazard = element->transform()->Find("Pitch/DamageBlock");
        ASSERT_TRUE(ballAt && goalAt && hazard) << push.where;
        auto* ball = ballAt->gameObject()->GetComponent<Scripts::SoccerBall>();
        auto* goal = goalAt->gameObject()->GetComponent<Parkour::GoalDetect>();
        ASSERT_TRUE(ball && goal) << push.where;
        EXPECT_TRUE(ballAt->gameObject()->CompareTag(Parkour::GoalDetect::BallTag));
        EXPECT_TRUE(hazard->gameObject()->CompareTag("Damage"));
        // A particle system added to the goal as a counter: the goal plays its effects when it
        // sees the ball, so playCount() above zero means a score.
        auto* burst = goalAt->gameObject()->AddComponent<engine::ParticleSystem>();
        goal->goalEffects.emplace_back(burst);
        // 30 frames let the ball come to rest before its starting place is read.
        Frames(30);
        const glm::vec3 rest = ballAt->position();
        EXPECT_LT(rest.x, -3.5f) << push.where << ": the ball starts on the pitch, beside the path";
        // The push is repeated on each of 180 frames, 3.6 s in all, so the fence has to hold
        // against steady pressure. Position is checked after every frame, because a ball that left
        // and came back would pass a check at the end.
        for (int frame = 0; frame < 180; ++frame) {
            ball->PushTo(push.force);
            Frames(1);
            // The path's floor is 4 m wide around x = 0; the pitch lies from -8 to -4.
            ASSERT_LT(ballAt->position().x, -3.9f) << push.where << " at frame " << frame;
            ASSERT_GT(ballAt->position().y, -0.1f) << push.where << ": it stays on the pitch";
        }
        EXPECT_EQ(burst->playCount() > 0, push.scores) << push.where;
        // Destroyed and given a frame to go, since the next copy is made at the same place.
        engine::Object::Destroy(element);
        Frames(1);
    }
    EXPECT_FALSE(Logged("[Content]"));
}

// The bundled follow camera: the scene camera's brain brings it behind and
// above the player's camera root, looking down, wherever the player goes.
TEST_F(PlayerTemplateTest, TheBundledCameraFollowsItsTargetFromBehindAndAbove) {
    ZEMTFramework::Engine::ContentStore store;
    auto prefab = Template(store, "PlayerCamera", ReadContent("Templates/Course/PlayerCamera.json"));
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The brain sits on the scene camera and the virtual camera on the rig. The test moves
    // neither: the position measured below is the one the brain has set.
    camera->gameObject()->AddComponent<engine::CameraBrain>();
    engine::GameObject* rig = engine::Instantiate(*prefab);
    auto* controller = rig->GetComponent<Game::CinemachineCameraController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->thirdPersonCamera.Get(), nullptr) << "the link to its virtual camera";
    engine::Transform* root = engine::GameObject::Create("CameraRoot")->transform();
    root->SetPosition({2.f, 1.6f, 10.f});
    controller->Construct(nullptr, root, root);

    Frames(60);
    // Measured from the root, so the numbers do not depend on where the player stands. The root is
    // not turned and faces plus z, which makes "behind" a negative z.
    const glm::vec3 behind = camera->transform()->position() - root->position();
    EXPECT_NEAR(behind.x, 0.f, 0.01f);
    EXPECT_GT(behind.y, 1.f);
    EXPECT_LT(behind.z, -3.f);
    EXPECT_LT(camera->transform()->forward().y, -0.2f) << "it looks down at the player";
    // Moves the root 3 up and 30 forward. After another 60 frames the offset has to be the earlier
    // one to within 0.05, so the follow has caught up in height as well as along the path.
    root->SetPosition({2.f, 4.6f, 40.f});
    Frames(60);
    EXPECT_NEAR(glm::distance(camera->transform()->position() - root->position(), behind), 0.f, 0.05f);
    // Checked before the broken template below is loaded, so that its messages cannot count here.
    EXPECT_FALSE(Logged("[Content]"));

    nlohmann::json wrong = ReadContent("Templates/Course/PlayerCamera.json");
    // Relies on the virtual camera being the first behaviour of the first child. With another
    // order in the template, the field would be added to a different behaviour.
    wrong["children"][0]["behaviours"][0]["followMode"] = "Sideways";
    try {
        Template(store, "WrongCamera", wrong);
        // ADD_FAILURE() records the failure and goes on, unlike FAIL(), which would leave the
        // test.
        ADD_FAILURE() << "an unknown follow mode is refused";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("followMode"), std::string::npos) << e.what();
    }
}

}  // namespace
