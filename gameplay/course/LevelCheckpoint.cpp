/*
 * Turns the player's first touch of a checkpoint into one signal. Awake resolves content's paths
 * and channel names into references; OnTriggerEnter filters by tag and hands over to
 * ActivateCheckpoint, which sends either the checkpoint itself over the activation channel or the
 * finish signal. The `activated` flag guards this path, so whatever sets it first silences later
 * touches. RemapReferences moves a clone's references onto the clone's own parts.
 */
#include "gameplay/course/LevelCheckpoint.h"

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "core/base/ZEMTDebug.h"
#include "engine/audio/Audio.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/Rendering.h"
#include "gameplay/course/CourseFields.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/PathNode.h"

namespace Parkour {

namespace {
// A missing object is logged by Find; an object without a T gives an empty handle and no log.
template <class T>
engine::Handle<T> FindComponent(const engine::GameObject& self, const std::string& path) {
    engine::GameObject* o = CourseFields::Find(self, path, "LevelCheckpoint");
    return o ? engine::Handle<T>(o->GetComponent<T>()) : engine::Handle<T>();
}
template <class T>
void Remap(const engine::CloneMap& map, engine::Handle<T>& h) {
    h = map.Map(h.Get());
}
// A missing renderer or material is skipped, so a checkpoint without an arrow or border still
// activates.
void Tint(engine::Renderer* renderer, const engine::Color& color) {
    if (!renderer) return;
    if (engine::Material* m = renderer->material()) m->SetColor(color);
}
}  // namespace

glm::vec3 LevelCheckpoint::TeleportPosition() const {
    return playerTeleportPoint ? playerTeleportPoint->position() : transform()->position();
}

// Each non-empty path overwrites its reference; an empty one leaves it as it was. Paths start at
// the top of the hierarchy, so this has to run before the checkpoint is put under another object.
void LevelCheckpoint::Awake() {
    const engine::GameObject& self = *gameObject();
    if (!paths.botSpawnStartPoint.empty()) BotSpawnStartPoint = FindComponent<PathNode>(self, paths.botSpawnStartPoint);
    if (!paths.endPoint.empty()) EndPoint = CourseFields::FindTransform(self, paths.endPoint, "LevelCheckpoint");
    if (!paths.startPoint.empty()) StartPoint = CourseFields::FindTransform(self, paths.startPoint, "LevelCheckpoint");
    if (!paths.playerTeleportPoint.empty())
        playerTeleportPoint = CourseFields::FindTransform(self, paths.playerTeleportPoint, "LevelCheckpoint");
    if (!paths.cubeVisual.empty()) cubeVisual = FindComponent<engine::Renderer>(self, paths.cubeVisual);
    if (!paths.arrow.empty()) arrow = FindComponent<engine::Renderer>(self, paths.arrow);
    if (!paths.border.empty()) border = FindComponent<engine::Renderer>(self, paths.border);
    if (!paths.onFinishedSource.empty())
        onFinishedSource = FindComponent<engine::AudioSource>(self, paths.onFinishedSource);
    if (!paths.startPathNodes.empty()) StartPathNodes = FindPathNodes(self, paths.startPathNodes, "LevelCheckpoint");
    if (!paths.endPathNodes.empty()) EndPathNodes = FindPathNodes(self, paths.endPathNodes, "LevelCheckpoint");
    // Points that content leaves out are the checkpoint itself.
    if (!EndPoint) EndPoint = transform();
    if (!StartPoint) StartPoint = transform();
    if (!playerTeleportPoint) playerTeleportPoint = transform();
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    // A channel assigned directly wins over its name.
    if (!activationEvent && !activationEventName.empty()) {
        activationEvent = assets.Get<LevelCheckpointEvent>(activationEventName);
        if (!activationEvent)
            ZEMTFramework::Core::ZEMTDebug::LogError("[LevelCheckpoint] no LevelCheckpointEvent \"" +
                                                     activationEventName + "\"");
    }
    if (!onPlayerFinished && !onPlayerFinishedName.empty()) {
        onPlayerFinished = assets.Get<MorvaneFramework::VoidEventChannel>(onPlayerFinishedName);
        if (!onPlayerFinished)
            ZEMTFramework::Core::ZEMTDebug::LogError("[LevelCheckpoint] no VoidEventChannel \"" + onPlayerFinishedName +
                                                     "\"");
    }
}

void BigCheckpoint::Start() {
    for (const std::string& path : stands) {
        // By now the checkpoint may hang under the level manager, so the path starts at its own
        // transform, not at the top of the hierarchy as in Awake.
        engine::Transform* found = path.empty() ? nullptr : transform()->Find(path);
        auto* stand = found ? found->gameObject()->GetComponent<ICheckpointStand>() : nullptr;
        if (!stand) break;
        stand->Init();
    }
}

// An ordinary checkpoint tells OnActivation and the activation channel, then tints its parts. A
// final one raises just the finish channel, with no tint and no activation report.
void LevelCheckpoint::ActivateCheckpoint() {
    if (activated) return;
    if (!finalCheckpoint) {
        OnActivation.Invoke();
        if (activationEvent) activationEvent->Invoke(this);
        activated = true;
        Tint(cubeVisual.Get(), activeColor);
        Tint(arrow.Get(), activeColor);
        Tint(border.Get(), activeColor);
        return;
    }
    if (onPlayerFinished) onPlayerFinished->Invoke();
    activated = true;
}

void LevelCheckpoint::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject() || !other.gameObject()->CompareTag(playerTag) || activated) return;
    ActivateCheckpoint();
    // The sound belongs to a touch: a final checkpoint activated from code, such as the level's
    // start checkpoint, stays silent.
    if (finalCheckpoint)
        if (engine::AudioSource* source = onFinishedSource.Get()) source->Play();
}

// A handle field added to the class needs a line here, or clones go on using the template's
// object.
void LevelCheckpoint::RemapReferences(const engine::CloneMap& map) {
    Remap(map, nextCheckpoint);
    Remap(map, onFinishedSource);
    Remap(map, nextElement);
    Remap(map, BotSpawnStartPoint);
    for (auto& n : StartPathNodes) Remap(map, n);
    for (auto& n : EndPathNodes) Remap(map, n);
    Remap(map, cubeVisual);
    Remap(map, arrow);
    Remap(map, border);
    Remap(map, EndPoint);
    Remap(map, StartPoint);
    Remap(map, playerTeleportPoint);
}

}  // namespace Parkour
