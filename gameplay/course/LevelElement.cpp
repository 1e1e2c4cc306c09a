#include "gameplay/course/LevelElement.h"

#include "gameplay/course/CourseFields.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/PathNode.h"

namespace Parkour {

namespace {
engine::Handle<engine::Transform> FindTransform(const engine::GameObject& self, const std::string& path) {
    engine::GameObject* o = CourseFields::Find(self, path, "LevelElement");
    return o ? engine::Handle<engine::Transform>(o->transform()) : engine::Handle<engine::Transform>();
}
}  // namespace

void LevelElement::Awake() {
    const engine::GameObject& self = *gameObject();
    if (!startPointPath.empty()) StartPoint = FindTransform(self, startPointPath);
    if (!endPointPath.empty()) EndPoint = FindTransform(self, endPointPath);
    if (!startPathNodePaths.empty()) StartPathNodes = FindPathNodes(self, startPathNodePaths, "LevelElement");
    if (!endPathNodePaths.empty()) EndPathNodes = FindPathNodes(self, endPathNodePaths, "LevelElement");
    if (!coinPointPaths.empty()) {
        CoinPoints.clear();
        for (const auto& path : coinPointPaths)
            if (auto t = FindTransform(self, path)) CoinPoints.push_back(t);
    }
    if (!StartPoint) StartPoint = transform();
    if (!EndPoint) EndPoint = transform();
}

void LevelElement::RemapReferences(const engine::CloneMap& map) {
    StartPoint = map.Map(StartPoint.Get());
    EndPoint = map.Map(EndPoint.Get());
    for (auto& n : StartPathNodes) n = map.Map(n.Get());
    for (auto& n : EndPathNodes) n = map.Map(n.Get());
    nextCheckpoint = map.Map(nextCheckpoint.Get());
    for (auto& c : CoinPoints) c = map.Map(c.Get());
}

}  // namespace Parkour
