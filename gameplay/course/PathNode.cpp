/*
 * Links bot path nodes to their successors. Awake turns the content's hierarchy paths into
 * handles, RemapReferences moves those handles through a clone map, and Validate tells whether the
 * node has the successors its choose mode needs.
 */
#include "gameplay/course/PathNode.h"

#include "core/base/ZEMTDebug.h"
#include "gameplay/course/CourseFields.h"

namespace Parkour {

glm::vec3 PathNode::Position() const { return transform()->position(); }

void PathNode::AddPoint(PathNode* node) {
    hasPoints = true;
    points.emplace_back(node);
}

void PathNode::DeletePoints() {
    // The flag stays set, so Points() then returns an empty list rather than null.
    hasPoints = true;
    points.clear();
}

bool PathNode::Validate() const {
    const bool anyPoint = hasPoints && !points.empty();
    switch (ChooseMode) {
        case PointChooseMode::SINGLE_POINT: return NextPoint.Get() != nullptr;
        case PointChooseMode::CLOSEST_POINT:
        case PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_WAIT:
        case PointChooseMode::RANDOM_POINT: return anyPoint;
        // Either source will do here: the list, or NextPoint as the fallback.
        case PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE: return anyPoint || NextPoint.Get() != nullptr;
    }
    return false;
}

void PathNode::Awake() {
    if (!nextPointPath.empty())
        if (engine::GameObject* o = CourseFields::Find(*gameObject(), nextPointPath, "PathNode"))
            NextPoint = o->GetComponent<PathNode>();
    if (!pointPaths.empty()) {
        hasPoints = true;
        // Found nodes are appended, so entries added earlier through AddPoint stay in front.
        for (auto& p : FindPathNodes(*gameObject(), pointPaths, "PathNode")) points.push_back(p);
    }
}

// Handles copied from the source would still refer to the source's nodes, so each one is replaced
// by what the map gives for it.
void PathNode::RemapReferences(const engine::CloneMap& map) {
    NextPoint = map.Map(NextPoint.Get());
    for (auto& p : points) p = map.Map(p.Get());
}

// The result can be shorter than `paths`, so its indexes need not match those of the paths.
std::vector<engine::Handle<PathNode>> FindPathNodes(const engine::GameObject& self,
                                                    const std::vector<std::string>& paths, const char* owner) {
    std::vector<engine::Handle<PathNode>> nodes;
    for (const auto& path : paths) {
        engine::GameObject* o = CourseFields::Find(self, path, owner);
        PathNode* node = o ? o->GetComponent<PathNode>() : nullptr;
        if (o && !node)
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[") + owner + "] '" + self.name() +
                                                     "': no PathNode at \"" + path + "\"");
        if (node) nodes.emplace_back(node);
    }
    return nodes;
}

}  // namespace Parkour
