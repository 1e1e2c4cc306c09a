// The designer's bot harness on the bundled course templates: the element
// sits between the two checkpoints, their path nodes are linked within
// reach, and the bot starts at the first checkpoint heading for its start point.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/modes/AITest.h"
#include "support/CourseTestKit.h"

namespace {

// Builds the harness by hand from bundled templates, lets it spawn its short course, and compares
// the result with positions and links worked out again from the pieces themselves. Links reads the
// connections the harness made and Reachable counts those that distance allows, both as one number
// per start node, so the two can be compared directly. Everything spawned is held by the harness
// in handles, which show after a frame whether a piece was replaced.
class AITestHarnessTest : public TestSupport::CourseFixture {
protected:
    Parkour::AITest* Harness() {
        engine::GameObject* go = engine::GameObject::Create("AITest");
        auto* harness = go->AddComponent<Parkour::AITest>();
        harness->checkpointPrefab = Template<Parkour::LevelCheckpoint>("CourseCheckpoint");
        harness->levelElementPrefab = Template<Parkour::LevelElement>("ElementBlocks");
        harness->botPrefab = templates.at("CourseBot").get();
        // The tests pass the same 2.5 to Reachable, so the two have to be changed together.
        harness->maxDistanceToConnectPoints = 2.5f;
        return harness;
    }
    // How many of `ends` each of `starts` was linked to, in order.
    static std::vector<int> Links(const std::vector<engine::Handle<Parkour::PathNode>>& starts,
                                  const std::vector<engine::Handle<Parkour::PathNode>>& ends) {
        std::vector<int> counts;
        for (const auto& s : starts) {
            int n = 0;
            // A node may have no point list at all, which counts as zero links. An end listed
            // several times still adds only one.
            if (auto* points = s->Points())
                for (const auto& e : ends) n += std::count(points->begin(), points->end(), e) > 0;
            counts.push_back(n);
        }
        return counts;
    }
    static std::vector<int> Reachable(const std::vector<engine::Handle<Parkour::PathNode>>& starts,
                                      const std::vector<engine::Handle<Parkour::PathNode>>& ends, float reach) {
        std::vector<int> counts;
        for (const auto& s : starts) {
            int n = 0;
            // The limit is inclusive: with a reach of 2.5, ends at 1, 2.5 and 3 away give a count
            // of 2.
            for (const auto& e : ends) n += glm::length(s->Position() - e->Position()) <= reach;
            counts.push_back(n);
        }
        return counts;
    }
};

TEST_F(AITestHarnessTest, TheElementSitsBetweenTheCheckpointsWithItsNodesLinkedAndTheBotSetOff) {
    struct Case {
        float elementOffset, checkpointOffset;
    };
    // The first case joins the pieces end to end. The second leaves gaps of 1.5 and 3, which shows
    // that each offset is applied at its own joint.
    for (const Case c : {Case{0.f, 0.f}, Case{1.5f, 3.f}}) {
        Parkour::AITest* harness = Harness();
        harness->elementOffset = c.elementOffset;
        harness->checkpointOffset = c.checkpointOffset;
        harness->StartSpawn();
        Parkour::LevelCheckpoint* start = harness->startCheckpoint.Get();
        Parkour::LevelElement* element = harness->element.Get();
        Parkour::LevelCheckpoint* end = harness->endCheckpoint.Get();
        ASSERT_TRUE(start && element && end) << c.elementOffset;
        EXPECT_EQ(start->transform()->position(), glm::vec3(0.f));
        // The offset runs along the forward direction of the piece before: with 1.5 the element
        // stands 1.5 past the start's EndPoint. The end checkpoint is placed the same way from the
        // element.
        const glm::vec3 elementAt = start->EndPoint->position() + start->transform()->forward() * c.elementOffset;
        EXPECT_NEAR(glm::length(element->transform()->position() - elementAt), 0.f, 1e-4f);
        const glm::vec3 endAt = element->EndPoint->position() + element->transform()->forward() * c.checkpointOffset;
        EXPECT_NEAR(glm::length(end->transform()->position() - endAt), 0.f, 1e-4f);

        // Linked exactly where the nodes are within reach, and some are.
        const auto first = Links(start->EndPathNodes, element->StartPathNodes);
        EXPECT_EQ(first, Reachable(start->EndPathNodes, element->StartPathNodes, 2.5f));
        const auto second = Links(element->EndPathNodes, end->StartPathNodes);
        EXPECT_EQ(second, Reachable(element->EndPathNodes, end->StartPathNodes, 2.5f));
        // Matching counts could all be zero, so without offsets at least one link is also required
        // at each joint. With gaps, the nodes may rightly be out of reach.
        if (c.elementOffset == 0.f) {
            EXPECT_GT(std::count_if(first.begin(), first.end(), [](int n) { return n > 0; }), 0);
            EXPECT_GT(std::count_if(second.begin(), second.end(), [](int n) { return n > 0; }), 0);
        }

        engine::GameObject* bot = harness->bot.Get();
        ASSERT_NE(bot, nullptr);
        EXPECT_NEAR(glm::length(bot->transform()->position() - start->TeleportPosition()), 0.f, 1e-4f);
        auto* follow = bot->GetComponentInChildren<Parkour::AIFollowPathBehaviour>();
        ASSERT_NE(follow, nullptr);
        EXPECT_EQ(follow->targetPoint.Get(), start->BotSpawnStartPoint.Get());
        // The pieces are destroyed one by one along with the harness, and the frame after that
        // completes it, so the next case starts without them.
        engine::Object::Destroy(harness->gameObject());
        for (auto* o : {start->gameObject(), element->gameObject(), end->gameObject(), bot}) engine::Object::Destroy(o);
        engine->RunFrame(kFrame);
    }
}

TEST_F(AITestHarnessTest, ASecondRunAndARespawnReplaceWhatWasBuilt) {
    Parkour::AITest* harness = Harness();
    harness->StartSpawn();
    // Copies of the handles, since the second StartSpawn puts new objects into the harness's own
    // fields.
    engine::Handle<engine::GameObject> oldBot = harness->bot;
    engine::Handle<Parkour::LevelCheckpoint> oldStart = harness->startCheckpoint;
    engine::Handle<Parkour::LevelElement> oldElement = harness->element;
    harness->StartSpawn();
    engine->RunFrame(kFrame);
    EXPECT_FALSE(oldBot);
    EXPECT_FALSE(oldStart);
    EXPECT_FALSE(oldElement);
    ASSERT_TRUE(harness->bot && harness->startCheckpoint && harness->element && harness->endCheckpoint);

    engine::Handle<engine::GameObject> before = harness->bot;
    // Only the bot is replaced here, unlike a second StartSpawn, which rebuilds the course as
    // well.
    harness->RespawnBot();
    engine->RunFrame(kFrame);
    EXPECT_FALSE(before);
    ASSERT_TRUE(harness->bot);
    EXPECT_TRUE(harness->startCheckpoint) << "a respawn keeps the course";
}

}  // namespace
