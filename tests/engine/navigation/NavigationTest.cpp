/*
 * Builds a floor with a wall across it, bakes a NavMesh from the box colliders and checks agents
 * and path queries on it. The boxes must stand before the bake, whether it is asked for or done in
 * the first frame for an agent. Agents move only while frames run, so a test sets a goal, steps
 * the engine and then reads the position.
 */
#include <gtest/gtest.h>

#include "engine/driver/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"

namespace {

using namespace engine;

constexpr float kNavStep = 0.02f;

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedDeltaTime(kNavStep);
        // Centred half a unit down and one unit high, so the walkable top is at y = 0 and reaches
        // 15 units out on each side.
        Box("Ground", {0, -0.5f, 0}, {30, 1, 30});
        // Covers z from -6 to 6, so a path along z = 0 has to go round one end, while one at z =
        // -8 is free.
        Box("Wall", {0, 1, 0}, {1, 2, 12});  // between the start and the goal
    }
    GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    NavMeshAgent* Agent(glm::vec3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    Engine engine;
};

TEST_F(NavigationTest, AnAgentGoesAroundAnObstacleAndStopsAtItsStoppingDistance) {
    ASSERT_TRUE(NavMesh::Bake());
    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->speed = 4.f;
    agent->stoppingDistance = 0.5f;
    // The agent needs this frame to be placed on the mesh before it can take a destination.
    engine.RunFrames(1, kNavStep);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line is 10 long; going by the wall's end at z = 6 takes about 16.
    EXPECT_GT(agent->remainingDistance(), 14.f);  // around the wall, not through it
    int steps = 0;
    float closestToWall = 1e9f;
    // The cap of 1500 steps, 30 s of game time, makes a stuck agent fail the test instead of
    // hanging it.
    while (steps < 1500 && agent->remainingDistance() > agent->stoppingDistance + 0.01f) {
        engine.RunFrames(1, kNavStep);
        ++steps;
        const glm::vec3 p = agent->transform()->position();
        if (std::abs(p.x) < 0.5f) closestToWall = std::min(closestToWall, std::abs(p.z));
    }
    EXPECT_LT(steps, 1500);
    EXPECT_GT(closestToWall, 6.f);  // crossed x = 0 beyond the wall's end
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.01f);
    EXPECT_NEAR(glm::distance(agent->transform()->position(), glm::vec3(5, 0, 0)), 0.5f, 0.3f);
    // One more second, so the agent has time to come to rest.
    engine.RunFrames(50, kNavStep);
    EXPECT_LT(glm::length(agent->velocity()), 0.2f);
}

TEST_F(NavigationTest, StoppedAgentsWaitAndWarpedOnesStartAfresh) {
    NavMeshAgent* agent = Agent({-5, 0, -8});
    engine.RunFrames(1, kNavStep);  // bakes by itself for the agent
    ASSERT_TRUE(NavMesh::isBaked());
    agent->SetDestination({5, 0, -8});
    // Stopping keeps the destination: the agent walks on once this is cleared, without a new
    // SetDestination.
    agent->isStopped = true;
    engine.RunFrames(20, kNavStep);
    EXPECT_NEAR(agent->transform()->position().x, -5.f, 0.05f);
    agent->isStopped = false;
    engine.RunFrames(20, kNavStep);
    EXPECT_GT(agent->transform()->position().x, -4.5f);
    agent->Warp({-10, 0, 10});
    // Warping drops the old path; otherwise the agent would set off towards it again in the frames
    // below.
    EXPECT_FALSE(agent->hasPath());
    engine.RunFrames(5, kNavStep);
    EXPECT_NEAR(agent->transform()->position().x, -10.f, 0.05f);
}

TEST_F(NavigationTest, SamplePositionAndCalculatePath) {
    ASSERT_TRUE(NavMesh::Bake());
    NavMeshHit hit;
    // The point floats 2 above the floor, within the search distance of 3, and the hit is brought
    // down to the surface.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2, 3}, hit, 3.f));
    EXPECT_NEAR(hit.position.y, 0.f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 100}, hit, 1.f));
    // The same point as above, so it is the negative distance that makes the search fail.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 2, 3}, hit, -1.f));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u);  // bends around the wall
    // The goal lies far off the floor, so the query reports failure.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {100, 0, 100}, NavMesh::AllAreas, path));
}

}  // namespace
