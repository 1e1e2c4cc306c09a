#pragma once
// The checkpoints the generator places between level elements. An ordinary
// checkpoint reports its first touch by the player over `activationEvent`;
// a final one (every big checkpoint) raises `onPlayerFinished` instead.
// Checkpoints carry the bot path nodes that link neighbouring pieces.
#include <string>
#include <vector>

#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"

namespace Parkour {

class LevelCheckpoint;
class LevelElement;
class PathNode;

class LevelCheckpointEvent : public MorvaneFramework::GenericEventChannel<LevelCheckpoint*> {};

// Paths (from the checkpoint's root) that content gives for the references.
struct LevelCheckpointPaths {
    std::string botSpawnStartPoint, endPoint, startPoint, playerTeleportPoint, cubeVisual, arrow, border,
        onFinishedSource;
    std::vector<std::string> startPathNodes, endPathNodes;
};

class LevelCheckpoint : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnActivation;
    bool finalCheckpoint = false;
    engine::Handle<LevelCheckpoint> nextCheckpoint;
    engine::Handle<engine::AudioSource> onFinishedSource;
    engine::Handle<LevelElement> nextElement;
    engine::Handle<PathNode> BotSpawnStartPoint;
    std::vector<engine::Handle<PathNode>> StartPathNodes;
    std::vector<engine::Handle<PathNode>> EndPathNodes;
    float fxHeightOffset = 0.f;
    engine::Handle<engine::Renderer> cubeVisual;
    engine::Handle<engine::Renderer> arrow;
    engine::Handle<engine::Renderer> border;
    engine::Color activeColor{0.2f, 0.9f, 0.3f, 1.f};
    engine::Handle<engine::Transform> EndPoint;
    engine::Handle<engine::Transform> StartPoint;
    engine::Handle<engine::Transform> playerTeleportPoint;
    std::string playerTag = "Player";
    LevelCheckpointEvent* activationEvent = nullptr;
    MorvaneFramework::VoidEventChannel* onPlayerFinished = nullptr;
    bool activated = false;

    LevelCheckpointPaths paths;
    // Content names the two channels by asset name.
    std::string activationEventName, onPlayerFinishedName;

    LevelCheckpoint() = default;
    // A copy starts with no editor-event listeners of its own.
    LevelCheckpoint(const LevelCheckpoint&) = default;

    bool Activated() const { return activated; }
    glm::vec3 TeleportPosition() const;
    engine::Transform* TeleportPoint() const { return playerTeleportPoint.Get(); }
    void ActivateCheckpoint();
    void SilentActivateCheckpoint() { activated = true; }
    void SkipCheckpoint() { activated = true; }

    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// A stand on a big checkpoint; the cosmetics' skin stands implement it.
class ICheckpointStand {
public:
    virtual ~ICheckpointStand() = default;
    // Made ready when its checkpoint is created.
    virtual void Init() = 0;
};

// Every big checkpoint is final. Its stands are set up on its first frame,
// when the stands' own links hold, in list order; the walk stops at the
// first entry that leads to no stand.
class BigCheckpoint : public LevelCheckpoint {
public:
    BigCheckpoint() { finalCheckpoint = true; }
    // Paths from the checkpoint's root to the stands.
    std::vector<std::string> stands;

    void Start() override;
};

}  // namespace Parkour

namespace Vantor {
class LevelElementTypeEvent : public MorvaneFramework::GenericEventChannel<Parkour::LevelElementType> {};
}  // namespace Vantor
