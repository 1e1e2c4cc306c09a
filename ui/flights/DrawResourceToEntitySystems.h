#pragma once
// Reward flights to an entity in the world. From entity to entity: one
// particle per unit, each chasing the target's transform (or, once that is
// gone, the place it had when the draw began); no lock, no pause, no reset.
// From a point to the view's centre and on to an entity: three stages, each
// moving and scaling the particle linearly, the middle one holding it at the
// centre; like the UI flights it holds a visual-queue lock while particles
// are in the air, freezes in the reset state and a reset drops it.
//
// Both hold the particle count to MaxParticles (the entity-to-entity kind to
// the default), raising the load a particle carries instead; a three-stage
// draw that makes no particle gives back the lock it took.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/RewardCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/update/IUpdatable.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace Components {
class CompositeDrawConfigComponent;
class ViewReferenceGameObjectComponent;
class DrawMoveConfigComponent;
class ParticleResourceCapacityComponent;
class GameStateComponent;
}  // namespace Components

namespace Systems {

struct MoveResourceContext {
    engine::Handle<engine::Transform> Resource;
    int CounterID = 0;
    int Amount = 0;
    glm::vec3 StartPosition{0.f};
    engine::Handle<engine::Transform> TargetTransform;
    // Where the target was when the draw began: the goal once it is gone.
    glm::vec3 AlternativeTargetPosition{0.f};
    float Duration = 0.f;
    float CurrentTime = 0.f;
    float Delay = 0.f;
};

ZEMT_DOC(Doc::DrawRule, Doc::Visual, "flies resource particles from one entity to another")
ZEMT_SYSTEM
class DrawResourceByPrefabFromEntityToEntitySystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IReactCommand<Commands::DrawGlobalResourceRewardCommand>,
      public ZEMTFramework::Core::IUpdatable {
public:
    DrawResourceByPrefabFromEntityToEntitySystem();
    ~DrawResourceByPrefabFromEntityToEntitySystem() override;

    void InitSystem() override;
    void Dispose() override;
    void CommandReact(const Commands::DrawGlobalResourceRewardCommand& command) override;
    void UpdateLocal() override;

    const std::vector<MoveResourceContext>& Resources() const;
    // Advances one flight by the frame time; its progress (not clamped).
    float MoveAnimationProcess(MoveResourceContext& context) const;

    // Filled when the system is bound: the particle template and the flight's timing.
    ZEMT_REQUIRED Components::ViewReferenceGameObjectComponent* ViewReferenceGameObjectComponent = nullptr;
    ZEMT_REQUIRED Components::DrawMoveConfigComponent* DrawMoveConfigComponent = nullptr;

private:
    struct State;
    static engine::Task<> DrawGlobalResourceRewardCommandReact(std::shared_ptr<State> state,
                                                               Commands::DrawGlobalResourceRewardCommand command);
    void OnComplete(const MoveResourceContext& context);

    std::shared_ptr<State> state;
};

// A part of a particle that follows the middle stage's progress.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual void SetProgress(float progress) = 0;
};

struct AnimationStageContext {
    float Duration = 0.f;
    float StartTime = 0.f;
    glm::vec3 StartPosition{0.f};
    glm::vec3 TargetPosition{0.f};
    glm::vec3 StartScale{1.f};
    glm::vec3 TargetScale{1.f};
    std::function<void(float)> OnProgress;
};

struct MoveResourceToPointContext {
    engine::Handle<engine::Transform> Resource;
    int CounterID = 0;
    int Amount = 0;
    std::array<AnimationStageContext, 3> AnimationStages;
    float TotalDuration = 0.f;
    float CurrentTime = 0.f;
    float Delay = 0.f;
};

ZEMT_DOC(Doc::DrawRule, Doc::Visual, "flies resource particles from a point through the screen centre to an entity")
ZEMT_SYSTEM
class DrawResourceByPrefabFromPointToCenterToEntitySystem
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IUpdatable,
      public ZEMTFramework::Core::ILateStart,
      public ZEMTFramework::Core::IReactCommand<Commands::DrawGlobalResourceRewardCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ResetStateCommand> {
public:
    DrawResourceByPrefabFromPointToCenterToEntitySystem();
    ~DrawResourceByPrefabFromPointToCenterToEntitySystem() override;

    void InitSystem() override;
    void Dispose() override;
    void UpdateLocal() override;
    void LateStart() override;
    void CommandReact(const Commands::DrawGlobalResourceRewardCommand& command) override;
    void CommandGlobalReact(const Commands::ResetStateCommand& command) override;

    const std::vector<MoveResourceToPointContext>& Resources() const;
    // Advances one flight by the frame time; its progress over the whole
    // flight (not clamped).
    static float ProcessAnimationProcess(MoveResourceToPointContext& context);

    // Filled when the system is bound: the particle template, the three
    // stages' shape and the particle cap of this entity, and the world's game state.
    ZEMT_REQUIRED Components::ViewReferenceGameObjectComponent* ViewReferenceGameObjectComponent = nullptr;
    ZEMT_REQUIRED Components::CompositeDrawConfigComponent* CompositeDrawConfigComponent = nullptr;
    ZEMT_REQUIRED Components::ParticleResourceCapacityComponent* ParticleResourceCapacityComponent = nullptr;
    ZEMT_SINGLE Components::GameStateComponent* GameStateComponent = nullptr;

private:
    struct State;
    static engine::Task<> DrawGlobalResourceRewardCommandReact(std::shared_ptr<State> state,
                                                               Commands::DrawGlobalResourceRewardCommand command);
    // The stages, with the view's centre `center` (x, y of the main camera).
    static AnimationStageContext GetStartStage(const Components::CompositeDrawConfigComponent& config, glm::vec3 start,
                                               glm::vec3 center);
    static AnimationStageContext GetMiddleStage(const Components::CompositeDrawConfigComponent& config,
                                                engine::Transform* particle, glm::vec3 center);
    static AnimationStageContext GetEndStage(const Components::CompositeDrawConfigComponent& config, glm::vec3 target,
                                             glm::vec3 center);
    glm::vec3 CameraPosition() const;
    void OnComplete(const MoveResourceToPointContext& context);

    std::shared_ptr<State> state;
};

}  // namespace Systems
