// The body's five places: the order of the events when a full place takes a
// new part, the one-time "All Parts Collected", the height level for the
// parts held, and what a drop hands to the factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "game/input/WebInputService.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/body/IBodyPartsFactory.h"
#include "support/GameplayTestKit.h"

namespace {

using namespace Parkour;

// Stands in for the real factory and creates nothing. It keeps each dropped part and whether it
// was reported as the player's own, and ignores the position.
struct DropRecorder : IBodyPartsFactory {
    struct Drop {
        BodyPart part;
        bool isPlayerPart;
    };
    std::vector<Drop> drops;
    void CreateBodyPartInRandomDir(const BodyPart& part, const glm::vec3&, bool isPlayerPart) override {
        drops.push_back({part, isPlayerPart});
    }
};

// A player with five sockets, each holding a hidden mesh for two body types, and a body whose own
// type is Noobie. The body's events all go into one log as short strings, so a test can compare
// their order across events.
class BodyTest : public TestSupport::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Player");
        // Inactive while the body is wired, so the places, the animator and the offsets are set
        // before the object wakes.
        go->SetActive(false);
        body = go->AddComponent<Body>();
        body->animator = go->AddComponent<engine::Animator>();
        body->rootModel = engine::GameObject::Create("Model", go->transform());
        // The four offsets differ, so the model's position alone tells which height level was
        // applied.
        body->offsets = {{HeightLevel::Head, {0, -1, 0}},
                         {HeightLevel::Arm, {0, -0.5f, 0}},
                         {HeightLevel::Body, {0, -0.7f, 0}},
                         {HeightLevel::FullWithLeg, {0, 0, 0}}};
        // The index is cast straight to a part type, which relies on the types being numbered from
        // 0 without gaps.
        for (int i = 0; i < PartTypeCount; ++i) {
            engine::GameObject* socket = engine::GameObject::Create("Socket", go->transform());
            auto* place = socket->AddComponent<BodyPartPlace>();
            for (Game::BodyType type : {Game::BodyType::Noobie, Game::BodyType::CatGirl}) {
                engine::GameObject* mesh = engine::GameObject::Create(ToString(type), socket->transform());
                // Meshes start hidden, so one that is visible later was switched on by its place.
                mesh->SetActive(false);
                place->meshes[type] = mesh;
            }
            body->bodyPartPlaces[PartType(i)] = place;
        }
        go->SetActive(true);
        body->Construct(&factory, Game::BodyType::Noobie);
        // Listeners are added after the body is constructed, so nothing sent during the setup
        // reaches the log. A part "fits" when its type is the body's own, here Noobie.
        body->BodyPartAttached.Add(
            [this](bool fits) { log.push_back(std::string("attached:") + (fits ? "fits" : "other")); });
        body->BodyPartDropped.Add(
            [this](bool fits) { log.push_back(std::string("dropped:") + (fits ? "fits" : "other")); });
        // The size is the number of filled places, not of sockets: it reads 0 after a lone part is
        // dropped although all five sockets remain.
        body->BodyPartsChanged.Add(
            [this](const Body::PlacesMap& m) { log.push_back("changed:" + std::to_string(m.size())); });
        // The event passes the number of places first and the count second. The log turns them
        // round, so one fitting part out of five reads "progress:1/5".
        body->CollectProgressChanged.Add([this](int places, int count) {
            log.push_back("progress:" + std::to_string(count) + "/" + std::to_string(places));
        });
    }
    BodyPartPlace* Place(PartType t) { return body->bodyPartPlaces[t].Get(); }
    bool Shown(PartType t, Game::BodyType b) { return Place(t)->meshes[b]->activeSelf(); }

    DropRecorder factory;
    Body* body = nullptr;
    std::vector<std::string> log;
};

TEST_F(BodyTest, AttachingIntoAFullPlaceDropsTheOldPartFirst) {
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    log.clear();
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::CatGirl});
    // The old part is fully gone, with its own change event, before the new one is announced, so
    // listeners see the place empty in between. No progress entry appears because the new part
    // does not fit and so sets no new best.
    EXPECT_EQ(log, (std::vector<std::string>{"dropped:fits", "changed:0", "attached:other", "changed:1"}));
    ASSERT_EQ(factory.drops.size(), 1u);
    EXPECT_EQ(factory.drops[0].part.BodyType, Game::BodyType::Noobie);
    // The dropped Noobie part matches the body's own type, so it is handed over as the player's.
    // The CatGirl part dropped later is not.
    EXPECT_TRUE(factory.drops[0].isPlayerPart);
    EXPECT_TRUE(Shown(PartType::LeftHand, Game::BodyType::CatGirl));
    EXPECT_FALSE(Shown(PartType::LeftHand, Game::BodyType::Noobie));

    body->DropBodyPart(PartType::LeftHand);
    ASSERT_EQ(factory.drops.size(), 2u);
    EXPECT_FALSE(factory.drops[1].isPlayerPart);  // another character's part
    body->DropBodyPart(PartType::LeftHand);       // an empty place: nothing
    EXPECT_EQ(factory.drops.size(), 2u);
}

// Fills the body twice with a full drop between. The second round reaches five again but does not
// beat the earlier best, so neither the progress event nor the one-time event may repeat.
TEST_F(BodyTest, AllPartsCollectedIsSentOnceAndProgressOnlyOnANewBest) {
    for (int i = 0; i < PartTypeCount; ++i) body->AttachBodyPart({PartType(i), Game::BodyType::Noobie});
    EXPECT_TRUE(body->IsAllCollected());
    EXPECT_FLOAT_EQ(body->CollectedRatio(), 1.f);
    EXPECT_EQ(probe->Count("All Parts Collected"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "progress:5/5"), 1);

    body->DropAllParts();
    EXPECT_EQ(factory.drops.size(), 5u);
    EXPECT_EQ(body->GetAllMissedParts().size(), 5u);
    // Removes the first round's entries, so any progress found below belongs to the second
    // filling.
    log.clear();
    for (int i = 0; i < PartTypeCount; ++i) body->AttachBodyPart({PartType(i), Game::BodyType::Noobie});
    EXPECT_EQ(probe->Count("All Parts Collected"), 1);
    // Searching backwards from position 0 can match only at the very start, so this counts the
    // entries that begin with "progress".
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("progress", 0) == 0; }),
              0);
}

TEST_F(BodyTest, CollectedRatioCountsFittingPartsOutOfFive) {
    // One place is removed to show that the ratio still divides by five: three fitting parts give
    // 3 / 5 = 0.6, where the four remaining places would give 0.75. The CatGirl leg fills its
    // place but does not count.
    body->bodyPartPlaces.erase(PartType::RightLeg);
    body->AttachBodyPart({PartType::LeftHand, Game::BodyType::Noobie});
    body->AttachBodyPart({PartType::RightHand, Game::BodyType::Noobie});
    body->AttachBodyPart({PartType::Body, Game::BodyType::Noobie});
    body->AttachBodyPart({PartType::LeftLeg, Game::BodyType::CatGirl});
    EXPECT_FLOAT_EQ(body->CollectedRatio(), 0.6f);
    EXPECT_FALSE(body->IsAllCollected());
}

// One set of held parts with the height and animator state expected for it. The name becomes part
// of the test's name, so it must be unique and hold just letters, digits or underscores.
struct HeightCase {
    const char* name;
    std::vector<PartType> parts;
    HeightLevel level;
    bool animatorOn;
};

class BodyHeightTest : public BodyTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(BodyHeightTest, TheHeightFollowsThePartsHeld) {
    // Raises the body onto a leg and takes it away again first. The height must therefore come
    // back down, and even the empty case checks a recalculated level and not the initial one.
    body->AttachBodyPart({PartType::LeftLeg, Game::BodyType::Noobie});
    body->DropBodyPart(PartType::LeftLeg);
    for (PartType part : GetParam().parts) body->AttachBodyPart({part, Game::BodyType::Noobie});
    EXPECT_EQ(body->CurrentHeight(), GetParam().level);
    EXPECT_EQ(body->animator->enabled(), GetParam().animatorOn);
    EXPECT_EQ(body->rootModel->transform()->localPosition(), body->offsets[GetParam().level]);
}

// A single arm is enough for the arm level, and it wins over the body part when both are held. The
// animator is off for the head alone and for the body without limbs, and on as soon as an arm or a
// leg is held.
INSTANTIATE_TEST_SUITE_P(
    Parts, BodyHeightTest,
    ::testing::Values(HeightCase{"Empty", {}, HeightLevel::Head, false},
                      HeightCase{"BodyOnly", {PartType::Body}, HeightLevel::Body, false},
                      HeightCase{"ArmsOnly", {PartType::LeftHand, PartType::RightHand}, HeightLevel::Arm, true},
                      HeightCase{"ArmsAndBody", {PartType::RightHand, PartType::Body}, HeightLevel::Arm, true},
                      HeightCase{"OneLeg", {PartType::RightLeg}, HeightLevel::FullWithLeg, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(BodyTest, PickingAPartUpSwapsItWithTheOneInItsPlace) {
    // The test needs nothing from the service but its interact button, so the six things it can be
    // given are left null.
    auto input = std::make_shared<Game::WebInputService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The place starts with a part that does not fit. The best count is still 0, which is why the
    // swap below sends "progress:1/5".
    body->AttachBodyPart({PartType::RightLeg, Game::BodyType::CatGirl});
    body->gameObject()->SetTag("Player");
    auto* playerCollider = body->gameObject()->AddComponent<engine::BoxCollider>();

    engine::GameObject* ground = engine::GameObject::Create("PartOnGround");
    engine::GameObject* socket = engine::GameObject::Create("Leg", ground->transform());
    auto* place = socket->AddComponent<BodyPartPlace>();
    engine::GameObject* look = engine::GameObject::Create("Noobie", socket->transform());
    look->SetActive(false);
    place->meshes[Game::BodyType::Noobie] = look;
    auto* part = ground->AddComponent<BodyPartOnGround>();
    part->partPlaces[PartType::RightLeg] = place;
    // Constructing the part shows the mesh for its type, and hands it the player object that it
    // compares with whoever walks in.
    part->Construct(input, {PartType::RightLeg, Game::BodyType::Noobie}, body->gameObject(), body);
    EXPECT_TRUE(look->activeSelf());

    engine::GameObject* bot = engine::GameObject::Create("Bot");
    bot->SetTag("Player");  // tagged, yet not the player itself
    part->OnTriggerEnter(*bot->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(input->GetInteractButton().BindingCount(), 0u);
    // Entering only binds the button. The swap waits for the press, so the log is cleared in
    // between to leave out the setup's own entries.
    part->OnTriggerEnter(*playerCollider);
    ASSERT_EQ(input->GetInteractButton().BindingCount(), 1u);
    log.clear();
    input->GetInteractButton().OnButtonPressed();
    // The old part leaves first, as with a direct attach. Progress is sent before the attach
    // event, so a listener to the latter already finds the new best reported.
    EXPECT_EQ(log,
              (std::vector<std::string>{"dropped:other", "changed:0", "progress:1/5", "attached:fits", "changed:1"}));
    EXPECT_EQ(body->bodyPartPlaces[PartType::RightLeg]->AttachedPart()->BodyType, Game::BodyType::Noobie);
    ASSERT_EQ(factory.drops.size(), 1u);
    EXPECT_EQ(factory.drops[0].part.BodyType, Game::BodyType::CatGirl);
    // Taken while the object still exists, so the check after the next frame can see it gone. The
    // button's binding must go with it, or a later press would call into a destroyed part.
    const engine::Handle<engine::GameObject> lying = ground;
    Frames(1);
    EXPECT_FALSE(lying);
    EXPECT_EQ(input->GetInteractButton().BindingCount(), 0u);
}

}  // namespace
