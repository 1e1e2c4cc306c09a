/*
 * Turns a reward command into particles that fly to a UI counter. The command starts a coroutine
 * that takes the visual-queue lock, finds the start and target points, splits the amount into
 * loads and makes the particles one after another. The frame update moves the finished ones, and a
 * landing reports its load and takes one piece off the lock. Draws share the state by shared
 * pointer and check its alive flag and reset count, because the system may go or be reset while a
 * particle loads.
 */
#include "ui/flights/DrawResourceToUISystems.h"

#include "commands/CommandBus.h"
#include "commands/records/UICommands.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "components/presentation/CameraComponents.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ActorProviderComponent.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/flights/ResourceParticles.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/ResourceRewardSystems.h"
#include "ui/flights/VisualQueue.h"

namespace Systems {

using Components::VisualQueueLockComponent;
using ZEMTFramework::Core::AliveEntity;
using ZEMTFramework::Core::Entity;
using namespace ResourceParticles;

struct DrawResourceToUIEntitySystemBase::State
    : FlightState<DrawResourceToUIEntitySystemBase, MoveFromPositionToPositionResourceContext> {};

namespace {

int IconAccessId() {
    static const int id = Components::UIAccessIdentifier("Icon").Id();
    return id;
}

}  // namespace

// The back pointer is raw, so a draw may follow it only after seeing `alive` true. That flag stays
// false until InitSystem, and a command that comes earlier draws nothing.
DrawResourceToUIEntitySystemBase::DrawResourceToUIEntitySystemBase() : state(std::make_shared<State>()) {
    state->system = this;
}

DrawResourceToUIEntitySystemBase::~DrawResourceToUIEntitySystemBase() { state->alive = false; }

void DrawResourceToUIEntitySystemBase::InitSystem() {
    state->Init();
    state->flights.inAir.reserve(16);
}

void DrawResourceToUIEntitySystemBase::Dispose() { state->Dispose(); }

const std::vector<MoveFromPositionToPositionResourceContext>& DrawResourceToUIEntitySystemBase::Resources() const {
    return state->flights.inAir;
}

void DrawResourceToUIEntitySystemBase::LateStart() { state->LateStart(); }

glm::vec3 DrawResourceToUIEntitySystemBase::CameraPosition() const { return state->CameraPosition(); }

// Projects the screen point at `depth` from the camera, then overwrites the result's z, so `depth`
// only shapes the x and y. Without a camera the screen x and y pass through as world values.
glm::vec3 DrawResourceToUIEntitySystemBase::GetWorldPositionOfUI(const glm::vec3& screen, float depth, float z) const {
    CameraPosition();  // finds the camera when it came after the late start
    engine::Camera* camera = state->mainCamera ? state->mainCamera->Camera() : nullptr;
    glm::vec3 point = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, depth}) : screen;
    point.z = z;
    return point;
}

void DrawResourceToUIEntitySystemBase::CommandReact(const Commands::DrawGlobalResourceRewardCommand& command) {
    DrawGlobalResourceRewardCommandReact(state, command).Forget();
}

engine::Task<> DrawResourceToUIEntitySystemBase::DrawGlobalResourceRewardCommandReact(
    std::shared_ptr<State> state, Commands::DrawGlobalResourceRewardCommand command) {
    // Tested before the system pointer is read, which may dangle once `alive` is false.
    if (!state->alive) co_return;
    DrawResourceToUIEntitySystemBase* self = state->system;
    Entity* owner = self->GetOwner();
    const AliveEntity ownerAlive(owner);
    const int resetMark = state->resets;
    // Taken before the checks below, so the early exits have to give it back. ReleaseIdleLock
    // leaves it in place while another draw still has pieces counted on it.
    owner->GetOrAddComponent<VisualQueueLockComponent>();

    const auto& reward = command.GlobalResourceRewardCommand;
    glm::vec3 start(0.f);
    engine::Transform* target = nullptr;
    // The order matters: both entities are tested for life before they are used, and the target is
    // assigned inside the condition, so it is non-null past this block.
    if (!reward.From.IsAlive() || !reward.To.IsAlive() || !self->GetStartPoint(reward, start) ||
        !(target = self->GetTargetTransform(reward))) {
        self->ReleaseIdleLock();
        co_return;
    }
    const glm::vec3 targetPoint = self->GetTargetPoint(target->position(), start);

    // Everything the loop needs is read now: the components may go while a
    // particle is being made.
    const auto* capacity = owner->GetOrAddComponent<Components::ParticleResourceCapacityComponent>();
    const auto* config = owner->GetOrAddComponent<Components::DrawMoveConfigComponent>();
    const engine::AssetReference reference =
        owner->GetOrAddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference;
    const std::vector<int> loads = SplitLoads(*capacity, reward.Amount);
    const float duration = config->Duration();
    const float delay = config->Delay();
    const bool randomStart = config->IsStartPositionRandom();
    const float radius = config->PositionRandomRadius();

    // With no loads the loop body does not run, so nothing else here would drop the lock.
    if (loads.empty()) self->ReleaseIdleLock();
    // A reset has already dropped the lock when it ends the draw. Named, not
    // temporaries of the co_await: g++ 12 mishandles those.
    const std::function<bool()> wanted = DrawGoesOn(state, ownerAlive, resetMark);
    for (const int load : loads) {
        engine::Task<engine::Handle<engine::Transform>> making = MakeParticle(reference, start, wanted, owner);
        const engine::Handle<engine::Transform> made = co_await making;
        // A filled handle means `wanted` still held after the load, so the flights may be added
        // to. An empty one ends the draw, its piece already dealt with.
        if (!made) co_return;
        // Scatters the recorded start in x and y: a radius of 0.5 moves it by at most 0.5. The
        // object itself waits at `start` until its delay is over and the first step puts it on the
        // path.
        const glm::vec2 offset = randomStart ? InsideUnitCircle() * radius : glm::vec2(0.f);
        state->flights.inAir.push_back(MoveFromPositionToPositionResourceContext{
            .Resource = made,
            .CounterID = reward.CounterID,
            .Amount = load,
            .StartPosition = {start.x + offset.x, start.y + offset.y, start.z + 2.0f},
            .TargetPosition = targetPoint,
            .Duration = duration,
            .CurrentTime = 0.f,
            .Delay = ZEMTFramework::Core::Random::Range(0.f, delay)});
    }
}

// Prefers the counter's icon and falls back to the transform of the command's target entity. Null,
// when neither is found, makes the caller give up the draw.
engine::Transform* DrawResourceToUIEntitySystemBase::GetTargetTransform(
    const Commands::GlobalResourceRewardCommand& command) const {
    if (Entity* ui = FindCounterUIEntity(GetOwner()->GetWorld(), command.CounterID)) {
        auto* provider = ui->GetComponent<Components::UIAccessProviderComponent>();
        if (Components::UIAccessMonoComponent* access = provider ? provider->Get() : nullptr)
            if (engine::Image* icon = access->GetImage(IconAccessId())) return icon->transform();
    }
    return TransformOf(command.To.Entity);
}

// Gives 0 during the delay, then time over duration, and Advance lands the flight from 1 on. With
// a duration of 0.5, a clock of 0.25 gives 0.5 and one of 0.52 gives 1.04; a duration of 0 lands
// on the first step after the delay.
float DrawResourceToUIEntitySystemBase::MoveAnimationProcess(MoveFromPositionToPositionResourceContext& context) const {
    if (!TickFlight(context.Delay, context.CurrentTime)) return 0.f;
    const float progress = context.Duration > 0.f ? context.CurrentTime / context.Duration : 1.f;
    const glm::vec3 position = PathPoint(GetOwner()->GetComponent<Components::DrawMoveConfigComponent>(), progress,
                                         context.StartPosition, context.TargetPosition);
    // The object may be gone before its flight ends; the clock runs on, so the load is still
    // reported.
    if (engine::Transform* t = context.Resource.Get()) t->SetPosition(position);
    return progress;
}

void DrawResourceToUIEntitySystemBase::UpdateLocal() {
    if (InResetState(GetOwner())) return;
    state->flights.Advance([this](MoveFromPositionToPositionResourceContext& c) { return MoveAnimationProcess(c); },
                           [this](const MoveFromPositionToPositionResourceContext& c) { OnComplete(c); });
}

void DrawResourceToUIEntitySystemBase::OnComplete(const MoveFromPositionToPositionResourceContext& context) {
    ReportLanding(context.CounterID, context.Amount);
    LandPiece(GetOwner(), "VisualQueueLockComponent not found");
}

void DrawResourceToUIEntitySystemBase::CommandGlobalReact(const Commands::ResetStateCommand&) {
    DropForReset(state->flights, state->resets, GetOwner());
}

void DrawResourceToUIEntitySystemBase::ReleaseIdleLock() { ResourceParticles::ReleaseIdleLock(GetOwner()); }

bool DrawResourceByPrefabFromEntityToUIEntitySystem::GetStartPoint(const Commands::GlobalResourceRewardCommand& command,
                                                                   glm::vec3& start) const {
    if (DrawStartPoint(command.From.Entity, start)) return true;
    ZEMTFramework::Core::ZEMTDebug::LogError("DropPoint is null");
    return false;
}

// The depth is the start's z distance from the camera: a start at z 0 and a camera at z -10 give
// 10. The point found is then put on the plane z = 0.
glm::vec3 DrawResourceByPrefabFromEntityToUIEntitySystem::GetTargetPoint(const glm::vec3& screen,
                                                                         const glm::vec3& start) const {
    return GetWorldPositionOfUI(screen, start.z - CameraPosition().z, 0.f);
}

bool DrawResourceByPrefabFromScreenCenterToUIEntitySystem::GetStartPoint(const Commands::GlobalResourceRewardCommand&,
                                                                         glm::vec3& start) const {
    const glm::vec3 camera = CameraPosition();
    start = {camera.x, camera.y, CenterDepth};
    return true;
}

// A camera at z -10 gives a depth of -5 + 10 = 5. The draw adds 2 to the start's z, so a straight
// flight runs from z -3 to z -5.
glm::vec3 DrawResourceByPrefabFromScreenCenterToUIEntitySystem::GetTargetPoint(const glm::vec3& screen,
                                                                               const glm::vec3&) const {
    return GetWorldPositionOfUI(screen, CenterDepth - CameraPosition().z, CenterDepth);
}

}  // namespace Systems
