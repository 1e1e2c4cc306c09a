#pragma once
// Steers a character from path node to path node: each tick it writes a
// movement direction and a jump flag into the character's actions, which the
// character's motor (ParkourFollowBot) carries out.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/PathNode.h"

namespace Parkour {

// What one tick asks of the character.
struct AIActions {
    glm::vec2 movement{0.f};
    bool jump = false;
    void Reset() { *this = AIActions{}; }
};

class AIFollowPathBehaviour : public engine::Behaviour {
public:
    std::function<void()> OnTargetPointChanged;
    bool hasTarget = false;
    engine::Handle<engine::Transform> targetTransform;
    engine::Handle<PathNode> targetPoint;
    engine::Handle<PathNode> checkpoint;
    bool mustJump = false;
    bool inputLock = false;
    bool inputLockedByNodeCooldown = false;
    float inputLockedByNodeCooldownTimer = 0.f;
    bool inputLockedByMinDistanceWait = false;
    float minDistance = 0.f;
    bool inputModifierActive = false;
    float modifyTimer = 0.f;
    float inputModifier = 1.f;
    float distance = 0.f;
    bool debug = false;
    std::string debugString;
    float reachDistance = 1.f;
    float refreshTime = 0.f;
    float timer = 0.f;
    glm::vec3 path{0.f};
    AIActions actions;

    void SetTargetPoint(PathNode* node);
    // The enter hook of the character's AI state.
    void OnEnter() { timer = refreshTime; }
    // One AI tick of `dt` seconds.
    void Tick(float dt);

private:
    void PointReached(PathNode& node);
    float DistanceTo(const PathNode& node) const;
};

}  // namespace Parkour
