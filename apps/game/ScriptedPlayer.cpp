#include "ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "OpenOnes.h"
#include "core/ecs/Ecs.h"
#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CharacterActor.h"
#include "engine/physics/CharacterStates.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputTimeline.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/body/BodyPartOnGround.h"
#include "gameplay/player/body/BodyPartPlace.h"
#include "gameplay/player/character/ParkourPlayer.h"

namespace game {

namespace {

// How near (on the ground plane, and in height) a path node counts as reached.
constexpr float kNodeReach = 0.7f;
constexpr float kNodeReachHeight = 2.f;
// A part on the map is worth a detour when it lies this near.
constexpr float kPartDetour = 10.f;
constexpr float kPartDetourHeight = 5.f;
// A part chased this long without being picked up is left for a while.
constexpr int kPartGiveUpFrames = 600;
constexpr int kPartRestFrames = 1200;
// Stuck: pushing the stick for this many frames moves the character less than this.
constexpr int kStuckFrames = 30;
constexpr float kStuckDistance = 0.3f;
constexpr int kJumpCooldownFrames = 40;
// A part this far below the character lies under the ground it stands on;
// the detour then aims this far past it, beyond the course's edge.
constexpr float kUnderfoot = 1.2f;
constexpr float kPastThePart = 1.f;
// The step off the course: this long after the first checkpoint is reached.
constexpr int kStepOffAfterFrames = 20;
// A move of the character by more than this in one frame is a teleport.
constexpr float kTeleportDistance = 2.5f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(Flat(a - b)); }

glm::vec3 FlatDirection(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = Flat(to - from);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : glm::vec3(0.f);
}

// The stick that walks the character along `direction` (on the ground
// plane): the character reads the stick against its camera's heading when
// it has one, else against the world's axes.
glm::vec2 StickFor(const glm::vec3& direction, const engine::Transform* reference) {
    glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    if (reference) {
        const glm::vec3 f = Flat(reference->forward());
        if (glm::length(f) > 1e-4f) {
            forward = glm::normalize(f);
            right = glm::vec3(forward.z, 0.f, -forward.x);
        }
    }
    return {glm::dot(direction, right), glm::dot(direction, forward)};
}

// The control that stands for a player action, as a timeline step naming it would use.
std::string ControlOfAction(const char* name) {
    using ZEMTFramework::Core::Entity;
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return {};
    Entity* input = ZEMTFramework::Core::EntityManager::Default()->GetEntity(
        [](Entity* e) { return e && e->GetID() == "InputManager" && e->IsInited() && e->IsAlive(); });
    auto* actions = input ? input->GetComponent<Components::InputActionsComponent>() : nullptr;
    const engine::InputActionAsset* asset = actions ? actions->Actions() : nullptr;
    const engine::InputAction* action = asset ? asset->FindAction(name) : nullptr;
    const engine::InputBinding* control = action ? Game::InputTimeline::ControlOf(*action) : nullptr;
    return control ? control->path : std::string();
}

// The node a bot heads for after `node`, chosen as the bots choose but
// without dice: the nearest candidate stands for a random one.
Parkour::PathNode* NextNode(Parkour::PathNode& node, const glm::vec3& from) {
    using Mode = Parkour::PointChooseMode;
    std::vector<engine::Handle<Parkour::PathNode>>* points = node.Points();
    auto nearest = [&]() -> Parkour::PathNode* {
        Parkour::PathNode* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        if (points)
            for (auto& candidate : *points)
                if (Parkour::PathNode* p = candidate.Get()) {
                    const float d = glm::length(p->Position() - from);
                    if (d < bestDistance) bestDistance = d, best = p;
                }
        return best;
    };
    switch (node.ChooseMode) {
        case Mode::SINGLE_POINT: return node.NextPoint.Get();
        case Mode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE:
            if (Parkour::PathNode* p = nearest()) return p;
            return node.NextPoint.Get();
        default: return nearest();
    }
}

// What the player looks at in one frame.
struct FrameView {
    int frame = 0;
    // What is decided now is played on the next frame.
    int next = 0;
    Gameplay::GameFactory* factory = nullptr;
    Parkour::LevelManager* level = nullptr;
    glm::vec3 position{0.f};
    Parkour::LevelCheckpoint* checkpoint = nullptr;
};

// The body parts lying about: whether a wanted one and an unwanted one are
// offered for pick-up, and the nearest wanted one worth a detour.
struct PartsInSight {
    bool wantedOffered = false, otherOffered = false;
    Parkour::BodyPartOnGround* nearest = nullptr;
};

}  // namespace

struct ScriptedPlayer::State {
    std::function<void(const std::string&)> tell;
    std::unique_ptr<engine::ScriptedInput> device;
    std::string moveControl, jumpControl, interactControl;
    bool controlsLooked = false;

    engine::Handle<Parkour::LevelManager> level;
    engine::Handle<engine::GameObject> player;
    engine::Handle<Parkour::PathNode> target;
    // A jump the node being headed for asks for, given once the character stands.
    bool nodeJump = false;

    glm::vec2 stick{0.f};
    glm::vec3 lastPosition{0.f};
    glm::vec3 lastDirection{0.f};
    bool hasLastPosition = false;
    std::deque<glm::vec3> recent;
    int lastJumpFrame = -1000;
    int lastInteractFrame = -1000;

    // The part being chased, since when, and the parts left alone until a frame.
    engine::Handle<Parkour::BodyPartOnGround> chased;
    int chasedSince = 0;
    std::map<const Parkour::BodyPartOnGround*, int> resting;
    int fitting = 0;

    // The planned step off the course: when the first checkpoint was seen,
    // the side to walk to, and whether it is done (a fall has been seen).
    int firstCheckpointFrame = 0;
    bool stepping = false;
    glm::vec3 stepDirection{0.f};
    bool hasFallen = false;
    bool wasFailed = false;

    // The phases of a frame, in the order OnFrame runs them.
    void SetStick(const FrameView& view, glm::vec2 value);
    void Forget(engine::GameObject* newPlayer);
    void WatchFall(const FrameView& view);
    PartsInSight LookAtParts(const FrameView& view, Parkour::Body* body) const;
    void PickUpParts(const FrameView& view, const PartsInSight& parts, Parkour::Body* body);
    void PlanStepOff(const FrameView& view, const PartsInSight& parts);
    glm::vec3 ChasePart(const FrameView& view, Parkour::BodyPartOnGround& part);
    glm::vec3 FollowPath(const FrameView& view, engine::Scene& scene, bool& onPath);
    void JumpWhereNeeded(const FrameView& view, const glm::vec3& direction, bool onPath, bool grounded);
};

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine, std::function<void(const std::string&)> tell)
    : engine(engine), state(std::make_unique<State>()) {
    state->tell = std::move(tell);
    state->device = std::make_unique<engine::ScriptedInput>(&engine.input());
    frameListener = engine.endOfFrame().Add([this] { OnFrame(); });
}

ScriptedPlayer::~ScriptedPlayer() { engine.endOfFrame().Remove(frameListener); }

void ScriptedPlayer::OnFrame() {
    State& s = *state;
    FrameView view;
    view.frame = engine::Time::frameCount();
    view.next = view.frame + 1;
    view.factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>();
    engine::GameObject* player = view.factory ? view.factory->Player() : nullptr;
    if (!playing) {
        if (held && s.moveControl.empty()) s.moveControl = ControlOfAction("Move");
        s.SetStick(view, held.value_or(glm::vec2(0.f)));
        return;
    }
    if (!player || !player->activeInHierarchy()) {
        s.player = nullptr;
        s.SetStick(view, {0.f, 0.f});
        return;
    }
    if (!s.controlsLooked) {
        s.controlsLooked = true;
        s.moveControl = ControlOfAction("Move");
        s.jumpControl = ControlOfAction("Jump");
        s.interactControl = ControlOfAction("Interact");
    }
    if (s.player.Get() != player) s.Forget(player);
    if (!s.level) s.level = OpenOne<Parkour::LevelManager>(engine.scene());
    view.level = s.level.Get();
    view.position = player->transform()->position();
    auto* course = player->GetComponent<Parkour::Scripts::ParkourPlayer>();
    auto* actor = player->GetComponent<engine::CharacterActor>();
    auto* controls = player->GetComponentInChildren<engine::CharacterStateController>(true);

    // Failed: the screen is up and the character is gone until Retry.
    if (course && course->Failed()) {
        s.hasFallen = true;
        s.stepping = false;
        s.wasFailed = true;
        s.recent.clear();
        s.SetStick(view, {0.f, 0.f});
        return;
    }
    s.WatchFall(view);
    if (!view.level || !view.level->Started()) {
        s.SetStick(view, {0.f, 0.f});
        return;
    }
    view.checkpoint = view.level->currentCheckpoint.Get();

    Parkour::Body* body = view.factory->PlayerBody();
    const PartsInSight parts = s.LookAtParts(view, body);
    s.PickUpParts(view, parts, body);
    s.PlanStepOff(view, parts);

    // Where to go: the side when stepping off, else a part worth the detour, else the path.
    glm::vec3 direction(0.f);
    bool onPath = false;
    if (s.stepping) direction = s.stepDirection;
    else if (parts.nearest) direction = s.ChasePart(view, *parts.nearest);
    else direction = s.FollowPath(view, engine.scene(), onPath);
    if (glm::length(direction) > 1e-4f) s.lastDirection = direction;

    s.JumpWhereNeeded(view, direction, onPath, actor && actor->IsGrounded());
    const engine::Transform* reference = controls ? controls->externalReference.Get() : nullptr;
    s.SetStick(view, glm::length(direction) > 1e-4f ? StickFor(direction, reference) : glm::vec2(0.f));
}

void ScriptedPlayer::State::SetStick(const FrameView& view, glm::vec2 value) {
    if (moveControl.empty()) return;
    // Small wobbles are not worth a step of the device.
    if (glm::length(value - stick) < 0.02f && !(glm::length(value) < 1e-3f && glm::length(stick) > 0.f)) return;
    stick = value;
    device->SetValue(view.next, moveControl, value);
}

// A new level: everything known of the old one is gone.
void ScriptedPlayer::State::Forget(engine::GameObject* newPlayer) {
    player = newPlayer;
    level = nullptr;
    target = nullptr;
    chased = nullptr;
    resting.clear();
    hasLastPosition = false;
    firstCheckpointFrame = 0;
    stepping = false;
}

// Back from a fall, or moved far in one frame: the path is looked for anew.
void ScriptedPlayer::State::WatchFall(const FrameView& view) {
    const bool teleported = hasLastPosition && glm::length(view.position - lastPosition) > kTeleportDistance;
    if (teleported || wasFailed) {
        target = nullptr;
        recent.clear();
    }
    wasFailed = false;
    lastPosition = view.position;
    hasLastPosition = true;
}

// The parts the body still lacks, and those lying about that would take a good place.
PartsInSight ScriptedPlayer::State::LookAtParts(const FrameView& view, Parkour::Body* body) const {
    auto wanted = [body](const Parkour::BodyPartOnGround& part) {
        if (!body || part.BodyPart.BodyType != body->BodyType) return false;
        auto it = body->bodyPartPlaces.find(part.BodyPart.PartType);
        const Parkour::BodyPartPlace* place = it == body->bodyPartPlaces.end() ? nullptr : it->second.Get();
        return place && !place->IsFittablePlaced();
    };
    PartsInSight seen;
    float nearestDistance = kPartDetour;
    for (const auto* list : {&view.factory->PlayerBodyParts(), &view.factory->FillingBodyParts()})
        for (const auto& handle : *list) {
            Parkour::BodyPartOnGround* part = handle.Get();
            if (!part || !part->gameObject()->activeInHierarchy()) continue;
            const bool good = wanted(*part);
            if (part->IsOffered()) (good ? seen.wantedOffered : seen.otherOffered) = true;
            if (!good) continue;
            auto rest = resting.find(part);
            if (rest != resting.end() && view.frame < rest->second) continue;
            const glm::vec3 at = part->transform()->position();
            const float d = FlatDistance(at, view.position);
            if (d < nearestDistance && std::abs(at.y - view.position.y) < kPartDetourHeight) {
                nearestDistance = d;
                seen.nearest = part;
            }
        }
    return seen;
}

void ScriptedPlayer::State::PickUpParts(const FrameView& view, const PartsInSight& parts, Parkour::Body* body) {
    // Interact picks up the last part offered: only when that can be no wrong one.
    if (parts.wantedOffered && !parts.otherOffered && !interactControl.empty() && view.frame - lastInteractFrame > 10) {
        lastInteractFrame = view.frame;
        device->Tap(view.next, interactControl);
    }
    // Told when the body has more good parts than before.
    int fittingNow = 0;
    if (body)
        for (const auto& [type, place] : body->bodyPartPlaces)
            if (place && place->IsFittablePlaced()) ++fittingNow;
    if (fittingNow > fitting && tell)
        tell("the scripted player picks up a body part (" + std::to_string(fittingNow) + " of " +
             std::to_string(body->bodyPartPlaces.size()) + ")");
    fitting = fittingNow;
}

// The step off the course, once, a little after the first checkpoint.
void ScriptedPlayer::State::PlanStepOff(const FrameView& view, const PartsInSight& parts) {
    Parkour::LevelCheckpoint* checkpoint = view.checkpoint;
    if (!hasFallen && checkpoint && !checkpoint->finalCheckpoint && !firstCheckpointFrame)
        firstCheckpointFrame = view.frame;
    if (hasFallen || stepping || !firstCheckpointFrame || view.frame < firstCheckpointFrame + kStepOffAfterFrames ||
        parts.nearest)
        return;
    stepping = true;
    const glm::vec3 forward = Flat(checkpoint ? checkpoint->transform()->forward() : glm::vec3(0, 0, 1));
    stepDirection =
        glm::length(forward) > 1e-4f ? glm::normalize(glm::vec3(forward.z, 0.f, -forward.x)) : glm::vec3(1, 0, 0);
    if (tell) tell("the scripted player steps off the course on purpose");
}

// Toward a part worth the detour; one chased too long is left for a while.
glm::vec3 ScriptedPlayer::State::ChasePart(const FrameView& view, Parkour::BodyPartOnGround& part) {
    if (chased.Get() != &part) {
        chased = &part;
        chasedSince = view.frame;
    } else if (view.frame - chasedSince > kPartGiveUpFrames) {
        resting[&part] = view.frame + kPartRestFrames;
        chased = nullptr;
    }
    glm::vec3 at = part.transform()->position();
    // A part lying below the course, under its edge, is out of reach from
    // above: walk past it, off the edge, and take it on the way down.
    if (at.y < view.position.y - kUnderfoot) {
        // Outward: across the course's heading, from its middle line (through
        // the current checkpoint) to the part.
        Parkour::LevelCheckpoint* checkpoint = view.checkpoint;
        const glm::vec3 middle = checkpoint ? checkpoint->transform()->position() : view.position;
        const glm::vec3 heading =
            FlatDirection(glm::vec3(0.f), checkpoint ? checkpoint->transform()->forward() : glm::vec3(0, 0, 1));
        glm::vec3 across = Flat(at - middle);
        across -= heading * glm::dot(across, heading);
        const glm::vec3 outward = glm::length(across) > 1e-3f ? glm::normalize(across) : lastDirection;
        at += outward * kPastThePart;
    }
    return FlatDirection(view.position, at);
}

// Along the path the bots follow: from the nearest node on, each reached
// node giving way to the one after it.
glm::vec3 ScriptedPlayer::State::FollowPath(const FrameView& view, engine::Scene& scene, bool& onPath) {
    const glm::vec3& position = view.position;
    chased = nullptr;
    if (!target) {
        // The nearest node of the course, preferring those at the character's height.
        float best = std::numeric_limits<float>::max();
        for (Parkour::PathNode* node : ActiveOnes<Parkour::PathNode>(scene)) {
            const glm::vec3 at = node->Position();
            const float d = FlatDistance(at, position) + 3.f * std::abs(at.y - position.y);
            if (d < best) best = d, target = node;
        }
        nodeJump = false;
    }
    // Reached nodes give way to their successors (a few at most per frame).
    for (int hop = 0; hop < 4; ++hop) {
        Parkour::PathNode* node = target.Get();
        if (!node) break;
        const glm::vec3 at = node->Position();
        if (FlatDistance(at, position) > std::max(kNodeReach, node->reachDistance) ||
            std::abs(at.y - position.y) > kNodeReachHeight)
            break;
        Parkour::PathNode* following = NextNode(*node, position);
        if (!following) break;
        target = following;
        nodeJump = following->Jump;
    }
    Parkour::PathNode* node = target.Get();
    if (!node) return glm::vec3(0.f);
    onPath = true;
    return FlatDirection(position, node->Position());
}

// Jump: where the node asks, when walking gets nowhere (a step, an
// obstacle), or at a gap in the ground ahead on the path.
void ScriptedPlayer::State::JumpWhereNeeded(const FrameView& view, const glm::vec3& direction, bool onPath,
                                            bool grounded) {
    const glm::vec3& position = view.position;
    recent.push_back(position);
    if (static_cast<int>(recent.size()) > kStuckFrames) recent.pop_front();
    bool jump = false;
    if (grounded && glm::length(direction) > 1e-4f && view.frame - lastJumpFrame > kJumpCooldownFrames) {
        const bool stuck =
            static_cast<int>(recent.size()) == kStuckFrames && FlatDistance(recent.front(), position) < kStuckDistance;
        bool gap = false;
        if (onPath) {
            engine::RaycastHit hit;
            const glm::vec3 ahead = position + direction * 1.2f + glm::vec3(0, 0.5f, 0);
            gap = !engine::Physics::Raycast(ahead, glm::vec3(0, -1, 0), hit, 3.f, engine::Physics::DefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Ignore);
        }
        jump = nodeJump || stuck || gap;
    }
    if (jump && !jumpControl.empty()) {
        nodeJump = false;
        lastJumpFrame = view.frame;
        recent.clear();
        device->Tap(view.next, jumpControl);
    }
}

}  // namespace game
