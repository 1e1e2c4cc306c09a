#pragma once
// Reward flights to a counter on the UI: particles made from the draw-rule
// entity's view template fly from the source (or the view's centre) to the
// counter's "Icon" image, each carrying part of the amount. While particles
// are in the air the draw-rule entity holds a visual-queue lock (one piece per
// particle); the flights freeze in the reset state and a reset drops them.
//
// A draw that ends up making no particle gives back the lock it took, and the
// particle count is held to the capacity component's MaxParticles.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/RewardCommands.h"
#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/AliveEntity.h"
#include "core/update/IUpdatable.h"
#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace Components {
class MainCameraComponent;
class ViewReferenceGameObjectComponent;
class DrawMoveConfigComponent;
class ParticleResourceCapacityComponent;
class GameStateComponent;
}  // namespace Components

namespace Systems {

struct MoveFromPositionToPositionResourceContext {
    engine::Handle<engine::Transform> Resource;
    int CounterID = 0;
    int Amount = 0;
    glm::vec3 StartPosition{0.f};
    glm::vec3 TargetPosition{0.f};
    float Duration = 0.f;
    float CurrentTime = 0.f;
    float Delay = 0.f;
};

// The common part of the UI flights; the kinds differ in their start point
// and in the depth at which the target is projected.
class DrawResourceToUIEntitySystemBase
    : public ZEMTFramework::Core::BaseSystem,
      public ZEMTFramework::Core::IUpdatable,
      public ZEMTFramework::Core::ILateStart,
      public ZEMTFramework::Core::IReactCommand<Commands::DrawGlobalResourceRewardCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ResetStateCommand> {
public:
    DrawResourceToUIEntitySystemBase();
    ~DrawResourceToUIEntitySystemBase() override;

    void InitSystem() override;
    void Dispose() override;
    void UpdateLocal() override;
    void LateStart() override;
    void CommandReact(const Commands::DrawGlobalResourceRewardCommand& command) override;
    void CommandGlobalReact(const Commands::ResetStateCommand& command) override;

    // The flights in the air.
    const std::vector<MoveFromPositionToPositionResourceContext>& Resources() const;
    // Advances one flight by the frame time; its progress (not clamped).
    float MoveAnimationProcess(MoveFromPositionToPositionResourceContext& context) const;

    // Filled when the system is bound: the particle template, the flight's
    // shape and the particle cap of this entity, and the world's game state.
    ZEMT_REQUIRED Components::ViewReferenceGameObjectComponent* ViewReferenceGameObjectComponent = nullptr;
    ZEMT_REQUIRED Components::DrawMoveConfigComponent* DrawMoveConfigComponent = nullptr;
    ZEMT_REQUIRED Components::ParticleResourceCapacityComponent* ParticleResourceCapacityComponent = nullptr;
    ZEMT_SINGLE Components::GameStateComponent* GameStateComponent = nullptr;

protected:
    struct State;
    // The flight's start point; false (with a log line) when there is none.
    virtual bool GetStartPoint(const Commands::GlobalResourceRewardCommand& command, glm::vec3& start) const = 0;
    // The world point the particles fly to, given the target's screen position.
    virtual glm::vec3 GetTargetPoint(const glm::vec3& screen, const glm::vec3& start) const = 0;
    glm::vec3 CameraPosition() const;
    glm::vec3 GetWorldPositionOfUI(const glm::vec3& screen, float depth, float z) const;

private:
    static engine::Task<> DrawGlobalResourceRewardCommandReact(std::shared_ptr<State> state,
                                                               Commands::DrawGlobalResourceRewardCommand command);
    engine::Transform* GetTargetTransform(const Commands::GlobalResourceRewardCommand& command) const;
    void OnComplete(const MoveFromPositionToPositionResourceContext& context);
    // Drops the lock when the draw-rule entity holds no piece of work.
    void ReleaseIdleLock();

    std::shared_ptr<State> state;
};

ZEMT_DOC(Doc::DrawRule, Doc::Visual, "flies resource particles from an entity to a UI element")
ZEMT_SYSTEM
class DrawResourceByPrefabFromEntityToUIEntitySystem : public DrawResourceToUIEntitySystemBase {
protected:
    bool GetStartPoint(const Commands::GlobalResourceRewardCommand& command, glm::vec3& start) const override;
    glm::vec3 GetTargetPoint(const glm::vec3& screen, const glm::vec3& start) const override;
};

ZEMT_DOC(Doc::DrawRule, Doc::Visual, "flies resource particles from the screen centre to a UI element")
ZEMT_SYSTEM
class DrawResourceByPrefabFromScreenCenterToUIEntitySystem : public DrawResourceToUIEntitySystemBase {
public:
    static constexpr float CenterDepth = -5.0f;

protected:
    bool GetStartPoint(const Commands::GlobalResourceRewardCommand& command, glm::vec3& start) const override;
    glm::vec3 GetTargetPoint(const glm::vec3& screen, const glm::vec3& start) const override;
};

}  // namespace Systems
