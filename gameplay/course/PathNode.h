#pragma once
// A bot path node: a place inside an element or checkpoint that tells a bot
// where to go next and how (jump, wait, slow down, pause).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"

namespace Parkour {

class PathNode : public engine::Behaviour {
public:
    engine::Handle<PathNode> NextPoint;
    // Absent until linking or content gives it entries.
    std::vector<engine::Handle<PathNode>>* Points() { return hasPoints ? &points : nullptr; }
    float reachDistance = 0.2f;
    bool checkpoint = false;
    PointChooseMode ChooseMode = PointChooseMode::SINGLE_POINT;
    bool СhooseClosestPoint = false;
    float minChooseDistance = 0.f;
    bool waitForDistance = false;
    float minDistance = 0.f;
    bool modifyInput = false;
    bool Jump = false;
    float inputModifier = 1.f;
    float modifyCooldown = 0.f;
    bool pauseInput = false;
    float pauseInputCooldown = 0.f;
    bool drawMinDistanceSphere = false;

    // Content's paths (from the hierarchy's root) to the successors.
    std::string nextPointPath;
    std::vector<std::string> pointPaths;

    glm::vec3 Position() const;
    void SetNextPoint(PathNode* node) { NextPoint = node; }
    void AddPoint(PathNode* node);
    void DeletePoints();
    bool Validate() const;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<engine::Handle<PathNode>> points;
    bool hasPoints = false;
};

// PathNode components on the objects at `paths` (missing ones are logged and left out).
std::vector<engine::Handle<PathNode>> FindPathNodes(const engine::GameObject& self,
                                                    const std::vector<std::string>& paths, const char* owner);

}  // namespace Parkour
