/*
 * Turns a reward command into particles and flies them to an entity, along a path in one system
 * and through three timed stages in the other. CommandReact starts a coroutine that makes the
 * particles one after another and appends a flight record for each; UpdateLocal then advances the
 * records every frame and reports each landing. Both halves meet in a shared State, which the
 * coroutine co-owns because it can still be waiting for a particle when the system is destroyed.
 * Whatever a draw needs from components is therefore read before its first wait.
 */
#include "ui/flights/DrawResourceToEntitySystems.h"

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "components/presentation/CameraComponents.h"
#include "core/types/AliveEntity.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/flights/ResourceParticles.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/VisualQueue.h"

namespace Systems {

using Components::VisualQueueLockComponent;
using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::Entity;
using namespace ResourceParticles;

// ---- entity to entity ----

// Resets and the camera are not this kind's concern.
struct DrawResourceByPrefabFromEntityToEntitySystem::State
    : FlightState<DrawResourceByPrefabFromEntityToEntitySystem, MoveResourceContext> {};

DrawResourceByPrefabFromEntityToEntitySystem::DrawResourceByPrefabFromEntityToEntitySystem()
    : state(std::make_shared<State>()) {
    // A plain back pointer that does not keep the system alive; check alive before following it.
    state->system = this;
}

// A draw that is still waiting holds its own reference to the state, so it can read this flag
// after the system is gone.
DrawResourceByPrefabFromEntityToEntitySystem::~DrawResourceByPrefabFromEntityToEntitySystem() { state->alive = false; }

void DrawResourceByPrefabFromEntityToEntitySystem::InitSystem() { state->Init(); }

void DrawResourceByPrefabFromEntityToEntitySystem::Dispose() { state->Dispose(); }

const std::vector<MoveResourceContext>& DrawResourceByPrefabFromEntityToEntitySystem::Resources() const {
    return state->flights.inAir;
}

void DrawResourceByPrefabFromEntityToEntitySystem::CommandReact(
    const Commands::DrawGlobalResourceRewardCommand& command) {
    // The coroutine is static and takes the state and the command by value, so it depends neither
    // on this system nor on the caller's command staying alive. Nobody awaits it.
    DrawGlobalResourceRewardCommandReact(state, command).Forget();
}

engine::Task<> DrawResourceByPrefabFromEntityToEntitySystem::DrawGlobalResourceRewardCommandReact(
    std::shared_ptr<State> state, Commands::DrawGlobalResourceRewardCommand command) {
    if (!state->alive) co_return;
    Entity* owner = state->system->GetOwner();
    const AliveEntity ownerAlive(owner);
    const auto& reward = command.GlobalResourceRewardCommand;
    // Both ends must be alive when the draw begins; otherwise nothing is drawn and nothing is
    // reported.
    if (!reward.From.IsAlive() || !reward.To.IsAlive()) co_return;

    engine::Transform* from = TransformOf(reward.From.Entity);
    // An entity without a transform is not refused: the flight then starts at the world origin.
    // The target below has the same fallback.
    const glm::vec3 start = from ? from->position() : glm::vec3(0.f);
    const engine::Handle<engine::Transform> target(TransformOf(reward.To.Entity));
    // Remembered as the goal for the time when the handle no longer finds its transform.
    const glm::vec3 targetAtStart = target ? target->position() : glm::vec3(0.f);
    const float duration = owner->GetOrAddComponent<Components::DrawMoveConfigComponent>()->Duration();
    // Copied, because the component may be gone by the time a later particle is made.
    const engine::AssetReference reference =
        owner->GetOrAddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference;
    // One unit a particle, up to the default particle cap.
    const std::vector<int> loads = SplitLoads(Components::ParticleResourceCapacityComponent{}, reward.Amount);

    // Named, not temporaries of the co_await: g++ 12 mishandles those.
    const std::function<bool()> wanted = DrawGoesOn(state, ownerAlive, state->resets);
    // Particles are made strictly in turn, so each record enters the air when its own particle is
    // ready and starts its own clock at zero.
    for (const int load : loads) {
        engine::Task<engine::Handle<engine::Transform>> making = MakeParticle(reference, start, wanted, nullptr);
        const engine::Handle<engine::Transform> made = co_await making;
        // An empty handle ends the whole draw, not just this particle. Those already added to
        // inAir are left there and fly on.
        if (!made) co_return;
        // From here the loop touches the state and local copies, not the owner or the system.
        state->flights.inAir.push_back(MoveResourceContext{.Resource = made,
                                                           .CounterID = reward.CounterID,
                                                           .Amount = load,
                                                           .StartPosition = start,
                                                           .TargetTransform = target,
                                                           .AlternativeTargetPosition = targetAtStart,
                                                           .Duration = duration,
                                                           .CurrentTime = 0.f,
                                                           .Delay = 0.f});
    }
}

float DrawResourceByPrefabFromEntityToEntitySystem::MoveAnimationProcess(MoveResourceContext& context) const {
    if (!TickFlight(context.Delay, context.CurrentTime)) return 0.f;
    // A duration of zero or less counts as finished at once, which also avoids the division.
    const float progress = context.Duration > 0.f ? context.CurrentTime / context.Duration : 1.f;
    // The target is read again every tick, so the particle follows an entity that moves during the
    // flight.
    const glm::vec3 target =
        context.TargetTransform ? context.TargetTransform->position() : context.AlternativeTargetPosition;
    // The path settings come from the owner's component on each tick, while the duration was
    // copied into the record at the start; changing the component in mid-flight therefore does not
    // change the timing.
    const glm::vec3 position = PathPoint(GetOwner()->GetComponent<Components::DrawMoveConfigComponent>(), progress,
                                         context.StartPosition, target);
    // A particle that has gone is not moved, but its progress is still returned.
    if (engine::Transform* t = context.Resource.Get()) t->SetPosition(position);
    return progress;
}

// There is no reset-state check here, unlike in the three-stage system, so these flights go on
// during a reset.
void DrawResourceByPrefabFromEntityToEntitySystem::UpdateLocal() {
    state->flights.Advance([this](MoveResourceContext& c) { return MoveAnimationProcess(c); },
                           [this](const MoveResourceContext& c) { OnComplete(c); });
}

void DrawResourceByPrefabFromEntityToEntitySystem::OnComplete(const MoveResourceContext& context) {
    // The amount is this one particle's load, not the whole reward.
    ReportLanding(context.CounterID, context.Amount);
}

// ---- point to the view's centre to an entity ----

struct DrawResourceByPrefabFromPointToCenterToEntitySystem::State
    : FlightState<DrawResourceByPrefabFromPointToCenterToEntitySystem, MoveResourceToPointContext> {};

DrawResourceByPrefabFromPointToCenterToEntitySystem::DrawResourceByPrefabFromPointToCenterToEntitySystem()
    : state(std::make_shared<State>()) {
    // The same lifetime rule as in the system above: the pointer is to be followed only while
    // alive is set.
    state->system = this;
}

DrawResourceByPrefabFromPointToCenterToEntitySystem::~DrawResourceByPrefabFromPointToCenterToEntitySystem() {
    state->alive = false;
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::InitSystem() { state->Init(); }

void DrawResourceByPrefabFromPointToCenterToEntitySystem::Dispose() { state->Dispose(); }

const std::vector<MoveResourceToPointContext>& DrawResourceByPrefabFromPointToCenterToEntitySystem::Resources() const {
    return state->flights.inAir;
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::LateStart() { state->LateStart(); }

glm::vec3 DrawResourceByPrefabFromPointToCenterToEntitySystem::CameraPosition() const {
    return state->CameraPosition();
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::CommandReact(
    const Commands::DrawGlobalResourceRewardCommand& command) {
    // As above, the coroutine gets its own copy of the command and a share of the state, and runs
    // unawaited.
    DrawGlobalResourceRewardCommandReact(state, command).Forget();
}

// Moves from the start point to the view's centre in x and y alone; z stays that of the start. A
// start of (2, 1, 5) with the centre at (10, 4, -10) leads to (10, 4, 5), so the particle does not
// fly into the camera's own depth.
AnimationStageContext DrawResourceByPrefabFromPointToCenterToEntitySystem::GetStartStage(
    const Components::CompositeDrawConfigComponent& config, glm::vec3 start, glm::vec3 center) {
    const auto& stage = config.StartStages();
    return {.Duration = stage.Duration,
            .StartTime = 0.f,
            .StartPosition = start,
            .TargetPosition = {center.x, center.y, start.z},
            .StartScale = stage.StartScale,
            .TargetScale = stage.EndScale,
            .OnProgress = {}};
}

// Holds the particle at the centre: start and target are the same point, so the interpolation
// changes just the scale. The stage begins when the start stage's duration has passed.
AnimationStageContext DrawResourceByPrefabFromPointToCenterToEntitySystem::GetMiddleStage(
    const Components::CompositeDrawConfigComponent& config, engine::Transform* particle, glm::vec3 center) {
    const auto& stage = config.MiddleStages();
    const glm::vec3 hold(center.x, center.y, 0.f);
    AnimationStageContext context{.Duration = stage.Duration,
                                  .StartTime = config.StartStages().Duration,
                                  .StartPosition = hold,
                                  .TargetPosition = hold,
                                  .StartScale = stage.StartScale,
                                  .TargetScale = stage.EndScale,
                                  .OnProgress = {}};
    // A particle without an IProgressable part is fine; OnProgress then stays empty and is not
    // called.
    if (particle && particle->gameObject())
        if (auto* progressable = particle->gameObject()->GetComponent<IProgressable>()) {
            // The part goes with its particle, which outlives the record.
            const engine::Handle<engine::Transform> owner(particle);
            // The captured part is a raw pointer, so the handle is tested on each call before it
            // is used.
            context.OnProgress = [owner, progressable](float progress) {
                if (owner) progressable->SetProgress(progress);
            };
        }
    return context;
}

// Flies from the centre to a fixed point. With stage durations of 0.5, 1 and 0.75 this stage
// starts at 1.5 and ends at 2.25. The target was read when the draw began, so unlike the
// entity-to-entity flight it does not follow an entity that moves.
AnimationStageContext DrawResourceByPrefabFromPointToCenterToEntitySystem::GetEndStage(
    const Components::CompositeDrawConfigComponent& config, glm::vec3 target, glm::vec3 center) {
    const auto& stage = config.EndStages();
    return {.Duration = stage.Duration,
            .StartTime = config.StartStages().Duration + config.MiddleStages().Duration,
            .StartPosition = {center.x, center.y, 0.f},
            .TargetPosition = target,
            .StartScale = stage.StartScale,
            .TargetScale = stage.EndScale,
            .OnProgress = {}};
}

engine::Task<> DrawResourceByPrefabFromPointToCenterToEntitySystem::DrawGlobalResourceRewardCommandReact(
    std::shared_ptr<State> state, Commands::DrawGlobalResourceRewardCommand command) {
    if (!state->alive) co_return;
    DrawResourceByPrefabFromPointToCenterToEntitySystem* self = state->system;
    Entity* owner = self->GetOwner();
    const AliveEntity ownerAlive(owner);
    // Taken before the first wait, so a change in the reset count while a particle is being made
    // can be noticed.
    const int resetMark = state->resets;
    // The lock is taken before the checks and before any wait, so it already covers the time in
    // which particles are being made. Each early exit below that draws nothing must therefore give
    // it back.
    owner->GetOrAddComponent<VisualQueueLockComponent>();

    const auto& reward = command.GlobalResourceRewardCommand;
    if (!reward.From.IsAlive() || !reward.To.IsAlive()) {
        ReleaseIdleLock(owner);
        co_return;
    }
    glm::vec3 start(0.f);
    // Without a usable start point the draw is given up, where the other system would start at the
    // origin.
    if (!DrawStartPoint(reward.From.Entity, start)) {
        ReleaseIdleLock(owner);
        co_return;
    }
    engine::Transform* to = TransformOf(reward.To.Entity);
    const glm::vec3 target = to ? to->position() : glm::vec3(0.f);

    // Everything the loop needs is read now: the components may go while a
    // particle is being made.
    const auto* capacity = owner->GetOrAddComponent<Components::ParticleResourceCapacityComponent>();
    // A full copy, since the stages are built after each wait; the capacity pointer above is used
    // just once, before the first wait.
    const Components::CompositeDrawConfigComponent config =
        *owner->GetOrAddComponent<Components::CompositeDrawConfigComponent>();
    const engine::AssetReference reference =
        owner->GetOrAddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference;
    const std::vector<int> loads = SplitLoads(*capacity, reward.Amount);

    // With no loads the loop never runs, so no landing would come to free the lock.
    if (loads.empty()) ReleaseIdleLock(owner);
    // A reset has already dropped the lock when it ends the draw. Named, not
    // temporaries of the co_await: g++ 12 mishandles those.
    const std::function<bool()> wanted = DrawGoesOn(state, ownerAlive, resetMark);
    for (const int load : loads) {
        engine::Task<engine::Handle<engine::Transform>> making = MakeParticle(reference, start, wanted, owner);
        const engine::Handle<engine::Transform> made = co_await making;
        if (!made) co_return;
        // Asked for after the wait and separately for each particle; the record then keeps this
        // centre for all three of its stages.
        const glm::vec3 center = self->CameraPosition();
        state->flights.inAir.push_back(MoveResourceToPointContext{
            .Resource = made,
            .CounterID = reward.CounterID,
            .Amount = load,
            .AnimationStages = {GetStartStage(config, start, center), GetMiddleStage(config, made.Get(), center),
                                GetEndStage(config, target, center)},
            .TotalDuration = config.TotalDuration(),
            .CurrentTime = 0.f,
            .Delay = config.Delay()});
    }
}

// Finds the stage the flight is in, places and scales the particle linearly within it, and returns
// progress over the whole flight. With stages of 0.5, 1 and 0.75 and a time of 0.8, the first is
// skipped, the middle one gets 0.3, and a TotalDuration of 2.25 gives about 0.36 overall.
float DrawResourceByPrefabFromPointToCenterToEntitySystem::ProcessAnimationProcess(
    MoveResourceToPointContext& context) {
    if (!TickFlight(context.Delay, context.CurrentTime)) return 0.f;
    for (const AnimationStageContext& stage : context.AnimationStages) {
        // The end of a stage belongs to the next one: at exactly 0.5 in that example the middle
        // stage runs with progress 0. A stage of zero length is passed over the same way.
        if (context.CurrentTime >= stage.StartTime + stage.Duration) continue;
        const float progress = stage.Duration > 0.f ? (context.CurrentTime - stage.StartTime) / stage.Duration : 1.f;
        if (stage.OnProgress) stage.OnProgress(progress);
        if (engine::Transform* t = context.Resource.Get()) {
            t->SetPosition(stage.StartPosition + (stage.TargetPosition - stage.StartPosition) * progress);
            t->SetLocalScale(stage.StartScale + (stage.TargetScale - stage.StartScale) * progress);
        }
        // Later stages end later still, so they would pass the test too. Without the break, at
        // time 0.2 the middle stage would overwrite the position and scale using a progress of
        // -0.3.
        break;
    }
    // A total of zero or less reports the flight as complete instead of dividing by it.
    return context.TotalDuration > 0.f ? context.CurrentTime / context.TotalDuration : 1.f;
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::UpdateLocal() {
    // Returning before Advance stops the delays and clocks as well as the movement, so a frozen
    // flight does not jump ahead when updates resume.
    if (InResetState(GetOwner())) return;
    state->flights.Advance([](MoveResourceToPointContext& c) { return ProcessAnimationProcess(c); },
                           [this](const MoveResourceToPointContext& c) { OnComplete(c); });
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::OnComplete(const MoveResourceToPointContext& context) {
    ReportLanding(context.CounterID, context.Amount);
    // The extra step compared with the entity-to-entity system, which takes no lock and so has
    // nothing to settle when a particle lands.
    LandPiece(GetOwner(), "no visual queue lock component");
}

void DrawResourceByPrefabFromPointToCenterToEntitySystem::CommandGlobalReact(const Commands::ResetStateCommand&) {
    // The flights and the reset count live in the shared state, so a draw that is still waiting
    // for a particle sees the same count as this call.
    DropForReset(state->flights, state->resets, GetOwner());
}

}  // namespace Systems
