/*
 * Resolves content's paths into an element's entry, exit, path nodes and coin places, and moves a
 * clone's handles onto the clone's own parts.
 */
#include "gameplay/course/LevelElement.h"

#include "gameplay/course/CourseFields.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/PathNode.h"

namespace Parkour {

void LevelElement::Awake() {
    const engine::GameObject& self = *gameObject();
    if (!startPointPath.empty()) StartPoint = CourseFields::FindTransform(self, startPointPath, "LevelElement");
    if (!endPointPath.empty()) EndPoint = CourseFields::FindTransform(self, endPointPath, "LevelElement");
    if (!startPathNodePaths.empty()) StartPathNodes = FindPathNodes(self, startPathNodePaths, "LevelElement");
    if (!endPathNodePaths.empty()) EndPathNodes = FindPathNodes(self, endPathNodePaths, "LevelElement");
    if (!coinPointPaths.empty()) {
        CoinPoints.clear();
        // A path that leads nowhere is logged and left out, so three paths with one bad give two
        // coin places.
        for (const auto& path : coinPointPaths)
            if (auto t = CourseFields::FindTransform(self, path, "LevelElement")) CoinPoints.push_back(t);
    }
    if (!StartPoint) StartPoint = transform();
    // The level manager places the next piece from EndPoint, so it must hold something even when
    // content gives no path.
    if (!EndPoint) EndPoint = transform();
}

// Each handle goes through the map, list entries included; a handle field added later needs the
// same step.
void LevelElement::RemapReferences(const engine::CloneMap& map) {
    StartPoint = map.Map(StartPoint.Get());
    EndPoint = map.Map(EndPoint.Get());
    for (auto& n : StartPathNodes) n = map.Map(n.Get());
    for (auto& n : EndPathNodes) n = map.Map(n.Get());
    nextCheckpoint = map.Map(nextCheckpoint.Get());
    for (auto& c : CoinPoints) c = map.Map(c.Get());
}

}  // namespace Parkour
