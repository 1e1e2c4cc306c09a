/*
 * Holds one target node at a time and turns the way to it into a movement direction and a jump
 * flag on each tick. Taking a target copies the node's waits, jump and input modifier into the
 * behaviour's own state, which the ticks then count down and obey. Coming within reach of the node
 * picks the next one by the reached node's choose mode. Nodes are kept through handles, since they
 * can be destroyed while the bot is still heading for them.
 */
#include "gameplay/course/AIFollowPathBehaviour.h"

#include "core/base/Random.h"

namespace Parkour {

float AIFollowPathBehaviour::DistanceTo(const PathNode& node) const {
    return glm::length(node.Position() - transform()->position());
}

// Null clears the target. The flags are only raised here, so a jump or modifier from an earlier
// node stays in force until a tick uses it up or its timer runs out.
void AIFollowPathBehaviour::SetTargetPoint(PathNode* node) {
    targetPoint = node;
    hasTarget = node != nullptr;
    // Also called for a null target, and before the node's settings are copied: a listener sees
    // the new targetPoint but still the old distance and reachDistance.
    if (OnTargetPointChanged) OnTargetPointChanged();
    if (!node) return;
    if (node->waitForDistance) {
        inputLockedByMinDistanceWait = true;
        minDistance = node->minDistance;
    }
    if (node->Jump) mustJump = true;
    if (node->modifyInput) {
        inputModifierActive = true;
        modifyTimer = node->modifyCooldown;
        inputModifier = node->inputModifier;
    }
    if (node->pauseInput) {
        inputLockedByNodeCooldown = true;
        inputLockedByNodeCooldownTimer = node->pauseInputCooldown;
    }
    reachDistance = node->reachDistance;
    targetTransform = node->transform();
    distance = DistanceTo(*node);
}

void AIFollowPathBehaviour::PointReached(PathNode& node) {
    if (node.checkpoint) checkpoint = &node;
    const glm::vec3 here = transform()->position();
    auto* candidates = node.Points();
    switch (node.ChooseMode) {
        case PointChooseMode::SINGLE_POINT: SetTargetPoint(node.NextPoint.Get()); return;
        case PointChooseMode::CLOSEST_POINT: {
            PathNode* best = nullptr;
            float bestDistance = 0.f;
            if (candidates)
                for (auto& c : *candidates) {
                    PathNode* p = c.Get();
                    if (!p) continue;
                    const float d = glm::length(p->Position() - here);
                    // The first live candidate is taken as it comes; on equal distances the
                    // earlier one in the list stays.
                    if (!best || d < bestDistance) {
                        best = p;
                        bestDistance = d;
                    }
                }
            SetTargetPoint(best);
            return;
        }
        case PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_WAIT:
        case PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE: {
            // The first candidate in list order that lies within its own minChooseDistance wins,
            // even if a later one is nearer. With none in range, the ELSE_WAIT mode leaves the
            // target as it is, so the next tick within reach asks again.
            if (candidates)
                for (auto& c : *candidates) {
                    PathNode* p = c.Get();
                    if (p && glm::length(p->Position() - here) < p->minChooseDistance) {
                        SetTargetPoint(p);
                        return;
                    }
                }
            if (node.ChooseMode == PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE)
                SetTargetPoint(node.NextPoint.Get());
            return;
        }
        case PointChooseMode::RANDOM_POINT: {
            // Destroyed candidates are passed over; none left means no target.
            if (!candidates || candidates->empty()) {
                SetTargetPoint(nullptr);
                return;
            }
            const int i = ZEMTFramework::Core::Random::Range(0, static_cast<int>(candidates->size()));
            SetTargetPoint((*candidates)[static_cast<std::size_t>(i)].Get());
            return;
        }
    }
}

void AIFollowPathBehaviour::Tick(float dt) {
    // Cleared before any early return, so a bot without a target or with locked input gets no
    // movement and no jump.
    actions.Reset();
    // A target destroyed with its part leaves the bot without one.
    if (hasTarget && !targetPoint.Get()) hasTarget = false;
    if (!hasTarget) return;
    if (inputModifierActive) {
        modifyTimer -= dt;
        if (modifyTimer <= 0.f) inputModifierActive = false;
    }
    if (inputLockedByNodeCooldown) {
        inputLockedByNodeCooldownTimer -= dt;
        if (inputLockedByNodeCooldownTimer <= 0.f) inputLockedByNodeCooldown = false;
    }
    distance = DistanceTo(*targetPoint.Get());
    if (distance <= reachDistance) {
        PointReached(*targetPoint.Get());
        if (!hasTarget) return;
        // Measured again because the target may have changed, and the wait below must be tested
        // against the new node. At most one node is passed per tick.
        distance = DistanceTo(*targetPoint.Get());
    }
    // The lock holds back the bot's own steering, so the distance has to shrink by other means,
    // such as a node that moves towards it.
    if (inputLockedByMinDistanceWait && distance <= minDistance) inputLockedByMinDistanceWait = false;
    inputLock = inputLockedByNodeCooldown || inputLockedByMinDistanceWait;
    if (inputLock) return;
    // Consumed only past the locks: a jump asked for by a node that also pauses input comes on the
    // first unlocked tick, and once.
    if (mustJump) {
        actions.jump = true;
        mustJump = false;
    }
    glm::vec3 toTarget = targetPoint.Get()->Position() - transform()->position();
    const float length = glm::length(toTarget);
    path = length <= 1e-5f ? glm::vec3(0.f) : toTarget / length;
    if (inputModifierActive) path *= inputModifier;
    const glm::vec3 up = transform()->up();
    const float upLength = glm::length(up);
    if (upLength > 1e-5f) {
        const glm::vec3 n = up / upLength;
        // Takes out the part along the up axis without normalising again: with up (0, 1, 0), a
        // direction of (0.6, 0.8, 0) becomes (0.6, 0, 0), so a steep target gives a weaker push.
        path -= n * glm::dot(path, n);
    }
    actions.movement = {path.x, path.z};
}

}  // namespace Parkour
