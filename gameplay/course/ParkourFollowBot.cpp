/*
 * Drives a bot along path nodes: each physics step the follow-path behaviour fills its actions,
 * and FixedUpdate turns them into a CharacterController move. The Spawn methods only hand the
 * behaviour a target node and do not move the bot, whereas Respawn also places it on its last
 * checkpoint node. Awake has to run first, since it finds the components and subscribes to target
 * changes.
 */
#include "gameplay/course/ParkourFollowBot.h"

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/course/TransformVariable.h"

namespace Parkour {

// The clone finds its own behaviour and controller when it wakes.
void ParkourFollowBot::Trace(const std::string& line) {
    if (debug) debugString += "[" + std::to_string(engine::Time::time()) + "] " + line + "\n";
}

void ParkourFollowBot::Awake() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
    if (!followPathBehaviour) followPathBehaviour = GetComponent<AIFollowPathBehaviour>();
    if (!playerTransformVariable && !playerTransformVariableName.empty())
        playerTransformVariable =
            MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::TransformVariable>(
                playerTransformVariableName);
    // The transform is read once here, so a value set on the variable later does not reach
    // playerTransform.
    if (playerTransformVariable) playerTransform = playerTransformVariable->Value();
    if (followPathBehaviour) {
        // The callback holds a handle rather than a raw pointer, so a call after the bot is gone
        // does nothing. It is assigned before OnEnter so that a target change raised in there is
        // not missed.
        followPathBehaviour->OnTargetPointChanged = [self = engine::Handle<ParkourFollowBot>(this)] {
            if (ParkourFollowBot* bot = self.Get()) bot->OnTargetChanged();
        };
        followPathBehaviour->OnEnter();
    } else {
        ZEMTFramework::Core::ZEMTDebug::LogError("[ParkourFollowBot] '" + gameObject()->name() +
                                                 "': no AIFollowPathBehaviour on the bot");
    }
}

void ParkourFollowBot::OnDestroy() {
    // The behaviour may have been destroyed before the bot, hence the liveness test.
    if (engine::Object::IsAlive(followPathBehaviour)) followPathBehaviour->OnTargetPointChanged = nullptr;
}

void ParkourFollowBot::OnTargetChanged() {
    currentNode = followPathBehaviour->targetPoint;
    if (!currentNode) Trace("no target node");
}

void ParkourFollowBot::SpawnAtCheckpoint(LevelCheckpoint* checkpoint) {
    Trace("spawn at checkpoint");
    if (followPathBehaviour && checkpoint) followPathBehaviour->SetTargetPoint(checkpoint->BotSpawnStartPoint.Get());
}

void ParkourFollowBot::SpawnAtNode(PathNode* node) {
    Trace("spawn at node");
    if (followPathBehaviour) followPathBehaviour->SetTargetPoint(node);
}

void ParkourFollowBot::SpawnAtPathNode(PathNode* node) {
    Trace("spawn at path node");
    if (followPathBehaviour) followPathBehaviour->SetTargetPoint(node);
}

// Needs a behaviour with a live checkpoint node; FixedUpdate checks both before calling.
void ParkourFollowBot::Respawn() {
    PathNode* node = followPathBehaviour->checkpoint.Get();
    ++respawnCount;
    Trace("respawn");
    transform()->SetPosition(node->Position());
    // Without this the speed gathered in the fall would carry on after the move.
    verticalSpeed = 0.f;
    followPathBehaviour->SetTargetPoint(node);
}

void ParkourFollowBot::FixedUpdate() {
    if (!followPathBehaviour) return;
    const float dt = engine::Time::fixedDeltaTime();
    // The test runs before Tick, so the behaviour plans from the restored position. The difference
    // is absolute: with a limit of 10 and a node at height 3, both -7 and 13 trigger a respawn.
    if (PathNode* last = followPathBehaviour->checkpoint.Get())
        if (std::abs(transform()->position().y - last->Position().y) >= heightToRespawn) Respawn();
    followPathBehaviour->Tick(dt);
    if (!engine::Object::IsAlive(controller)) return;
    const AIActions& a = followPathBehaviour->actions;
    if (controller->isGrounded()) {
        // The small downward speed keeps a standing character pressed to the ground, so that
        // isGrounded stays true between steps.
        verticalSpeed = a.jump ? jumpSpeed : -1.f;
    } else {
        // With gravity -20 and a step of 0.02 s, each airborne step takes 0.4 off the speed.
        verticalSpeed += gravity * dt;
    }
    const glm::vec3 motion{a.movement.x * moveSpeed, verticalSpeed, a.movement.y * moveSpeed};
    controller->Move(motion * dt);
}

}  // namespace Parkour
