// Checkpoint activation order and bot path choices.
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/ChillBotsManager.h"
#include "gameplay/course/CourseWidgets.h"
#include "gameplay/course/PathNode.h"
#include "support/CourseTestKit.h"

namespace {

using Parkour::LevelCheckpoint;
using Parkour::LevelManager;

class CheckpointTest : public TestSupport::CourseFixture {
protected:
    // Makes a collider with a tag; the tests pass it to OnTriggerEnter themselves, so its place in
    // the scene does not matter.
    engine::Collider* Toucher(const std::string& tag) {
        engine::GameObject* go = engine::GameObject::Create("Toucher");
        go->SetTag(tag);
        return go->AddComponent<engine::SphereCollider>();
    }
};

TEST_F(CheckpointTest, EventsComeInOrderAndASecondTouchDoesNothing) {
    LevelManager* m = MakeManager([](LevelManager& l) {
        l.partElementsCountMin = 3;
        l.partElementsCountMax = 3;
    });
    // Entry 0 is where the part starts, so entry 1 is the first checkpoint to reach. With three
    // elements, entries 1 and 2 are ordinary ones and the last entry is the end.
    LevelCheckpoint* first = m->currentCheckpointList[1].Get();
    // One list takes the entries of four different sources, so it shows their order relative to
    // each other.
    std::vector<std::string> seen;
    first->OnActivation.Subscribe([&] { seen.push_back("OnActivation"); });
    // The index is read inside the listener, which shows that the variable already holds the new
    // value when the channel is raised.
    checkpointChanged->AddListener(
        [&] { seen.push_back("checkpointChanged index " + std::to_string(currentCheckpointIndex->Value())); });
    onElementActivated->AddListener([&](const Parkour::LevelElementType& t) {
        seen.push_back("elementActivated " + std::to_string(static_cast<int>(t)));
    });
    // This listener still sees the checkpoint as not activated: the flag is set after the last
    // channel has been raised, and is true once the call returns.
    onCheckpointActivated->AddListener([&](LevelCheckpoint* const& c) {
        seen.push_back(std::string("channel, activated ") + (c->Activated() ? "yes" : "no"));
    });

    first->OnTriggerEnter(*Toucher("Untagged"));
    EXPECT_TRUE(seen.empty()) << "only the player's colliders activate";
    engine::Collider* player = Toucher("Player");
    first->OnTriggerEnter(*player);
    const std::vector<std::string> expected = {
        "OnActivation", "checkpointChanged index 1",
        "elementActivated " + std::to_string(static_cast<int>(first->nextElement->Type)), "channel, activated no"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(first->Activated());
    ASSERT_EQ(m->followBots.size(), 1u) << "a bot waits at the next checkpoint";

    seen.clear();
    first->OnTriggerEnter(*player);
    // A direct call has to respect the flag just as a touch does, or a second bot would be spawned
    // and the index channel raised again.
    first->ActivateCheckpoint();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(m->followBots.size(), 1u);

    // The last ordinary checkpoint spawns no bot; the end one finishes the part.
    m->currentCheckpointList[2]->OnTriggerEnter(*player);
    EXPECT_EQ(m->followBots.size(), 1u);
    int completed = 0;
    // The event is static and outlives this test, while the handler refers to a local variable, so
    // it has to be unsubscribed before the test ends.
    auto sub = LevelManager::LevelCompleted().Subscribe([&] { ++completed; });
    // Taken before the touch: reaching the end builds the next part, and after that back() is a
    // different checkpoint.
    engine::Handle<LevelCheckpoint> end = m->currentCheckpointList.back();
    end->OnTriggerEnter(*player);
    LevelManager::LevelCompleted().Unsubscribe(sub);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(levelCompletedCount->Value(), 1);
    EXPECT_EQ(currentCheckpointIndex->Value(), 0);
    EXPECT_EQ(m->currentCheckpoint, end);
    EXPECT_EQ(m->currentCheckpointList.front(), end) << "the next part starts at the reached checkpoint";
    EXPECT_TRUE(m->followBots.empty()) << "the part's bots go with it";
    // The reached end is now the start of the next part. Touching it again must not complete that
    // part.
    end->OnTriggerEnter(*player);
    EXPECT_EQ(levelCompletedCount->Value(), 1);
}

TEST_F(CheckpointTest, TheProgressBarCountsOrdinaryCheckpointsAndNeverFills) {
    LevelManager* m = MakeManager([](LevelManager& l) {
        l.partElementsCountMin = 4;
        l.partElementsCountMax = 4;
    });
    auto* root = engine::RectTransform::Create("Hud");
    root->gameObject()->AddComponent<engine::Canvas>();
    auto* slider = engine::RectTransform::Create("Bar", root)->gameObject()->AddComponent<engine::Slider>();
    engine::GameObject* go = engine::GameObject::Create("Counter");
    // Kept inactive until its fields are set, so that the counter wakes with its slider, labels
    // and variables in place.
    go->SetActive(false);
    auto* counter = go->AddComponent<Parkour::LevelProgressCounter>();
    counter->slider = slider;
    counter->currentMesh =
        engine::RectTransform::Create("Current", root)->gameObject()->AddComponent<engine::TextLabel>();
    counter->totalMesh = engine::RectTransform::Create("Total", root)->gameObject()->AddComponent<engine::TextLabel>();
    counter->currentCheckpoint = currentCheckpointIndex;
    counter->totalCheckpoint = totalCheckpoints;
    go->SetActive(true);
    auto shown = [&] { return counter->currentMesh->text() + " of " + counter->totalMesh->text(); };
    EXPECT_EQ(shown(), "0 of 4");
    EXPECT_EQ(slider->value(), 0.f);
    engine::Collider* player = Toucher("Player");
    // Entries 1 to 3 are the ordinary checkpoints of a part with four elements, touched in course
    // order.
    for (int i = 1; i <= 3; ++i) m->currentCheckpointList[static_cast<std::size_t>(i)]->OnTriggerEnter(*player);
    EXPECT_EQ(shown(), "3 of 4");
    // 3 of 4 is 0.75, the fullest the bar gets.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    m->currentCheckpointList.back()->OnTriggerEnter(*player);
    // Reaching the end sets the index back to 0 for the next part, so 4 of 4 is never shown.
    EXPECT_EQ(shown().substr(0, 2), "0 ");
    EXPECT_EQ(slider->value(), 0.f);
}

TEST_F(CheckpointTest, IdleBotsFillTheirCountAndLeaveWithTheNewLevel) {
    auto* newLevel = MorvaneFramework::ScriptableAssets::Current().Add<MorvaneFramework::VoidEventChannel>("NewLevel");
    auto makeManager = [&](int count) {
        engine::GameObject* go = engine::GameObject::Create("Chill");
        go->SetActive(false);
        auto* chill = go->AddComponent<Parkour::ChillBotsManager>();
        // The count, the prefab, the nodes and the channel are set while the object is inactive,
        // because the bots are spawned after it is switched on.
        chill->maxFollowBots = count;
        chill->botPrefab = Template<Parkour::ParkourFollowBot>("CourseBot");
        // Three nodes for at most two bots, so it is the count that limits the number and not a
        // lack of nodes.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* n = engine::GameObject::Create("Node" + std::to_string(i));
            n->transform()->SetPosition({float(i) * 4.f, 1.f, 0.f});
            chill->allNodes.push_back(n->AddComponent<Parkour::PathNode>());
        }
        chill->newLevel = newLevel;
        go->SetActive(true);
        engine->RunFrame(kFrame);
        return chill;
    };
    EXPECT_TRUE(makeManager(0)->checkpointBots.empty());
    Parkour::ChillBotsManager* chill = makeManager(2);
    ASSERT_EQ(chill->checkpointBots.size(), 2u);
    chill->Spawn();
    EXPECT_EQ(chill->checkpointBots.size(), 2u) << "never more than the count";
    engine::Handle<Parkour::ParkourFollowBot> bot = chill->checkpointBots[0];
    // No frame runs between this and the checks: the list is emptied and the bots are gone as soon
    // as the channel is raised.
    newLevel->Invoke();
    EXPECT_TRUE(chill->checkpointBots.empty());
    EXPECT_FALSE(bot);
}

TEST_F(CheckpointTest, ABotThatFellOffGoesBackToItsLastCheckpointNode) {
    engine::GameObject* node = engine::GameObject::Create("Node");
    node->transform()->SetPosition({0, 1, 0});
    auto* checkpointNode = node->AddComponent<Parkour::PathNode>();
    checkpointNode->checkpoint = true;
    checkpointNode->ChooseMode = Parkour::PointChooseMode::CLOSEST_POINT;
    // The bot starts right on the node, well within this distance, so it counts as arrived and the
    // node becomes its checkpoint.
    checkpointNode->reachDistance = 2.f;
    auto* bot = engine::Instantiate(*Template<Parkour::ParkourFollowBot>("CourseBot"));
    bot->transform()->SetPosition({0, 1, 0});
    bot->SpawnAtNode(checkpointNode);
    for (int i = 0; i < 3; ++i) engine->RunFrame(kFrame);
    ASSERT_EQ(bot->followPathBehaviour->checkpoint.Get(), checkpointNode);
    // Half a unit further below the node than heightToRespawn, so the fall is clearly past the
    // limit.
    bot->transform()->SetPosition({0, 1 - bot->heightToRespawn - 0.5f, 0});
    for (int i = 0; i < 3; ++i) engine->RunFrame(kFrame);
    EXPECT_EQ(bot->respawnCount, 1);
    // The node is at height 1. A count that went up without moving the bot back would leave it far
    // below zero.
    EXPECT_GT(bot->transform()->position().y, 0.f);
}

// A bot standing on node N (reach distance 1) picks its next target.
struct ChoiceCase {
    const char* name;
    Parkour::PointChooseMode mode;
    // The place in this list is the number in the node's name, so the second entry is "c1".
    std::vector<float> candidates;  // distances along +x, in list order
    float minChooseDistance;
    bool withNext;
    const char* expected;  // "c<i>", "next", "stay" or "none"
};

class PathChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    engine::Engine engine;
};

TEST_P(PathChoiceTest, PicksTheRightSuccessor) {
    const ChoiceCase& c = GetParam();
    auto makeNode = [](const std::string& name, glm::vec3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<Parkour::PathNode>();
    };
    Parkour::PathNode* n = makeNode("N", {0, 0, 0});
    n->ChooseMode = c.mode;
    // The bot is created at the origin, on top of N, so the first tick finds N reached and has to
    // choose.
    n->reachDistance = 1.f;
    std::vector<Parkour::PathNode*> candidates;
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
        candidates.push_back(makeNode("c" + std::to_string(i), {c.candidates[i], 0, 0}));
        candidates.back()->minChooseDistance = c.minChooseDistance;
        n->AddPoint(candidates.back());
    }
    // Placed along z while the candidates lie along x, so it cannot be mistaken for one of them.
    Parkour::PathNode* next = c.withNext ? makeNode("next", {0, 0, 7}) : nullptr;
    n->SetNextPoint(next);
    auto* ai = engine::GameObject::Create("Bot")->AddComponent<Parkour::AIFollowPathBehaviour>();
    ai->SetTargetPoint(n);
    ai->Tick(0.02f);
    const std::string expected = c.expected;
    if (expected == "none") {
        EXPECT_FALSE(ai->hasTarget);
        // Losing the target also has to clear the movement, or the bot would walk on with its last
        // input.
        EXPECT_EQ(ai->actions.movement, glm::vec2(0.f));
    } else if (expected == "stay") {
        EXPECT_EQ(ai->targetPoint.Get(), n);
    } else if (expected == "next") {
        EXPECT_EQ(ai->targetPoint.Get(), next);
    } else {
        // One digit is read from the name, which is enough for up to ten candidates.
        EXPECT_EQ(ai->targetPoint.Get(), candidates.at(static_cast<std::size_t>(expected[1] - '0')));
        EXPECT_GT(ai->actions.movement.x, 0.f) << "it steers towards the new target";
    }
}

using Mode = Parkour::PointChooseMode;
// In the two modes with a minimum, a candidate qualifies when it is no farther away than its
// minChooseDistance. 5 fails against 2, so the bot stays or takes the next point; against 4, 5
// fails and 3 passes, which gives c1. The closest mode stops when it has no candidates, even with
// a next point set, and the single mode ignores its candidates.
INSTANTIATE_TEST_SUITE_P(
    Modes, PathChoiceTest,
    ::testing::Values(
        ChoiceCase{"ClosestPicksThreeOverFive", Mode::CLOSEST_POINT, {5.f, 3.f}, 0.f, false, "c1"},
        ChoiceCase{"ClosestWithoutPointsStops", Mode::CLOSEST_POINT, {}, 0.f, true, "none"},
        ChoiceCase{"SingleWithoutNextStops", Mode::SINGLE_POINT, {3.f}, 0.f, false, "none"},
        ChoiceCase{"ElseWaitKeepsTheNode", Mode::MIN_CHOOSE_DISTANCE_ELSE_WAIT, {5.f}, 2.f, true, "stay"},
        ChoiceCase{"ElseWaitTakesAQualifyingOne", Mode::MIN_CHOOSE_DISTANCE_ELSE_WAIT, {5.f, 3.f}, 4.f, true, "c1"},
        ChoiceCase{"ElseSingleFallsBack", Mode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE, {5.f}, 2.f, true, "next"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(PathNodeTest, PauseHoldsInputThenTheJumpFiresOnTheFirstFreeTick) {
    engine::Engine engine;
    auto* node = engine::GameObject::Create("Far")->AddComponent<Parkour::PathNode>();
    // Far outside reach, so the node stays the target for the whole test and the pause is the only
    // reason for missing input.
    node->transform()->SetPosition({0, 0, 10});
    node->pauseInput = true;
    node->pauseInputCooldown = 0.45f;
    node->Jump = true;
    auto* ai = engine::GameObject::Create("Bot")->AddComponent<Parkour::AIFollowPathBehaviour>();
    ai->SetTargetPoint(node);
    int silent = 0;
    while (true) {
        ai->Tick(0.1f);
        if (ai->actions.movement != glm::vec2(0.f)) break;
        EXPECT_FALSE(ai->actions.jump);
        // Ends the loop after 20 ticks if the pause never runs out.
        ASSERT_LT(++silent, 20);
    }
    // After four ticks 0.4 s have passed, still under 0.45. The fifth makes 0.5 and is the first
    // with input.
    EXPECT_EQ(silent, 4) << "the ticks of 0.1 s that cover 0.45 s give no input";
    // The jump has to wait out the pause and not be used up by a silent tick.
    EXPECT_TRUE(ai->actions.jump);
    // The target is still the same node, so this shows that the jump is given once for it and not
    // on each tick.
    ai->Tick(0.1f);
    EXPECT_FALSE(ai->actions.jump);
}

}  // namespace

namespace {

struct CountingStand : engine::Behaviour, Parkour::ICheckpointStand {
    // Counts the calls and does not just note them, so that a repeated Init would show.
    int inits = 0;
    void Init() override { ++inits; }
};

// The stands come up on the checkpoint's first frame, in order, up to the
// first entry that leads to no stand.
TEST_F(CheckpointTest, ABigCheckpointSetsUpItsStandsUpToTheFirstEntryWithoutOne) {
    auto made = engine::GameObject::CreateTemplate("Big");
    auto* big = made->AddComponent<Parkour::BigCheckpoint>();
    // The entries name children of the checkpoint. "Plain" exists but carries no stand, so setting
    // up stops there and B is never reached.
    big->stands = {"A", "Plain", "B"};
    made->CreateChild("A")->AddComponent<CountingStand>();
    made->CreateChild("Plain");
    made->CreateChild("B")->AddComponent<CountingStand>();
    engine::GameObject* copy = engine::Instantiate(*made);
    // Looked up in the copy, because the template's own stands are separate objects that the
    // copy's set-up does not touch.
    auto* a = copy->transform()->Find("A")->gameObject()->GetComponent<CountingStand>();
    auto* b = copy->transform()->Find("B")->gameObject()->GetComponent<CountingStand>();
    EXPECT_EQ(a->inits, 0) << "not before the first frame, when the stands' own links hold";
    engine->RunFrame(kFrame);
    // The second frame shows that the set-up runs once and not on each frame.
    engine->RunFrame(kFrame);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 0);
}

}  // namespace
