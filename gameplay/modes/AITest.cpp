/*
 * Builds a small test course in a chain: each piece is placed from the end of the one before it,
 * then their path nodes are linked, and last a bot is set on its way. StartSpawn does the whole
 * run and leaves its results in handles, which RespawnBot reads to send another bot over the same
 * course.
 */
#include "gameplay/modes/AITest.h"

#include <vector>

#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/modes/ModeSupport.h"

namespace Parkour {

namespace {

constexpr const char* kAITestLog = "AITest";

// The level manager's rule: every start node gets every end node within reach.
void LinkWithin(const std::vector<engine::Handle<PathNode>>& starts, const std::vector<engine::Handle<PathNode>>& ends,
                float maxDistance) {
    for (const auto& s : starts)
        for (const auto& e : ends)
            if (s && e && glm::length(s->Position() - e->Position()) <= maxDistance) s->AddPoint(e.Get());
}

// Clones the whole object that carries the prefab component and returns the clone's own component
// of that type.
template <class T>
T* AITestSpawn(const T& prefab, const glm::vec3& position, const glm::quat& rotation) {
    engine::GameObject* clone = engine::Instantiate(*prefab.gameObject(), position, rotation);
    return clone ? clone->GetComponent<T>() : nullptr;
}

void AITestDestroy(engine::GameObject* object) {
    if (object) engine::Object::Destroy(object);
}

}  // namespace

void AITest::ConnectPoints(LevelCheckpoint& from, LevelElement& to) const {
    LinkWithin(from.EndPathNodes, to.StartPathNodes, maxDistanceToConnectPoints);
}

void AITest::ConnectPoints(LevelElement& from, LevelCheckpoint& to) const {
    LinkWithin(from.EndPathNodes, to.StartPathNodes, maxDistanceToConnectPoints);
}

// The earlier run is cleared before the templates are checked, so a call with a template missing
// leaves no course standing.
void AITest::StartSpawn() {
    AITestDestroy(bot.Get());
    AITestDestroy(startCheckpoint ? startCheckpoint->gameObject() : nullptr);
    AITestDestroy(endCheckpoint ? endCheckpoint->gameObject() : nullptr);
    AITestDestroy(element ? element->gameObject() : nullptr);
    bot = nullptr;
    if (!checkpointPrefab || !levelElementPrefab || !botPrefab) {
        Gameplay::ModeLog(kAITestLog, "needs its checkpoint, element and bot templates");
        return;
    }
    LevelCheckpoint* start = AITestSpawn(*checkpointPrefab, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    startCheckpoint = start;
    // A checkpoint without a teleport point lets the bot start at the checkpoint's own transform.
    spawnPoint = start->TeleportPoint() ? start->TeleportPoint() : start->transform();
    engine::Transform* startEnd = start->EndPoint ? start->EndPoint.Get() : start->transform();
    // The offset is added along the checkpoint's forward direction from its end point: an end
    // point 4 units ahead and an offset of 1 put the element 5 units ahead. The rotation is
    // carried over, so the chain keeps its heading.
    LevelElement* made =
        AITestSpawn(*levelElementPrefab, startEnd->position() + start->transform()->forward() * elementOffset,
                    start->transform()->rotation());
    element = made;
    // Linking reads world positions, so it has to wait until both pieces are placed.
    ConnectPoints(*start, *made);
    engine::Transform* elementEnd = made->EndPoint ? made->EndPoint.Get() : made->transform();
    LevelCheckpoint* end =
        AITestSpawn(*checkpointPrefab, elementEnd->position() + made->transform()->forward() * checkpointOffset,
                    made->transform()->rotation());
    endCheckpoint = end;
    ConnectPoints(*made, *end);
    Gameplay::ModeLog(kAITestLog, "checkpoint, " + made->gameObject()->name() + " and closing checkpoint built");
    // Comes last because the bot needs the spawn point and the start checkpoint set above.
    RespawnBot();
}

void AITest::RespawnBot() {
    AITestDestroy(bot.Get());
    bot = nullptr;
    engine::Transform* at = spawnPoint.Get();
    // The old bot is already gone here, so without a template or a spawn point the course is left
    // with no bot.
    if (!botPrefab || !at) return;
    engine::GameObject* made = engine::Instantiate(*botPrefab, at->position(), at->rotation());
    bot = made;
    LevelCheckpoint* start = startCheckpoint.Get();
    // A bot without the follow behaviour is still placed, but gets no target.
    if (auto* follow = made->GetComponentInChildren<AIFollowPathBehaviour>(); follow && start)
        follow->SetTargetPoint(start->BotSpawnStartPoint.Get());
    Gameplay::ModeLog(kAITestLog, "a bot starts from the checkpoint");
}

}  // namespace Parkour
