#include "ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <vector>

#include <glm/glm.hpp>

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
#include "gameplay/player/Body.h"
#include "gameplay/player/BodyPartOnGround.h"
#include "gameplay/player/BodyPartPlace.h"
#include "gameplay/player/ParkourPlayer.h"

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
    const int frame = engine::Time::frameCount();
    // What is decided now is played on the next frame.
    const int next = frame + 1;
    auto setStick = [&](glm::vec2 value) {
        if (s.moveControl.empty()) return;
        // Small wobbles are not worth a step of the device.
        if (glm::length(value - s.stick) < 0.02f && !(glm::length(value) < 1e-3f && glm::length(s.stick) > 0.f)) return;
        s.stick = value;
        s.device->SetValue(next, s.moveControl, value);
    };

    auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>();
    engine::GameObject* player = factory ? factory->Player() : nullptr;
    if (!playing) {
        if (held && s.moveControl.empty()) s.moveControl = ControlOfAction("Move");
        setStick(held.value_or(glm::vec2(0.f)));
        return;
    }
    if (!player || !player->activeInHierarchy()) {
        s.player = nullptr;
        setStick({0.f, 0.f});
        return;
    }
    if (!s.controlsLooked) {
        s.controlsLooked = true;
        s.moveControl = ControlOfAction("Move");
        s.jumpControl = ControlOfAction("Jump");
        s.interactControl = ControlOfAction("Interact");
    }
    if (s.player.Get() != player) {
        // A new level: everything known of the old one is gone.
        s.player = player;
        s.level = nullptr;
        s.target = nullptr;
        s.chased = nullptr;
        s.resting.clear();
        s.hasLastPosition = false;
        s.firstCheckpointFrame = 0;
        s.stepping = false;
    }
    if (!s.level) {
        std::vector<Parkour::LevelManager*> managers;
        engine.scene().FindObjectsOfType(managers);
        if (!managers.empty()) s.level = managers.front();
    }
    Parkour::LevelManager* level = s.level.Get();
    auto* course = player->GetComponent<Parkour::Scripts::ParkourPlayer>();
    auto* actor = player->GetComponent<engine::CharacterActor>();
    auto* controls = player->GetComponentInChildren<engine::CharacterStateController>(true);
    const glm::vec3 position = player->transform()->position();

    // Failed: the screen is up and the character is gone until Retry.
    const bool failed = course && course->Failed();
    if (failed) {
        s.hasFallen = true;
        s.stepping = false;
        s.wasFailed = true;
        s.recent.clear();
        setStick({0.f, 0.f});
        return;
    }
    const bool teleported = s.hasLastPosition && glm::length(position - s.lastPosition) > kTeleportDistance;
    if (teleported || s.wasFailed) {
        s.target = nullptr;
        s.recent.clear();
    }
    s.wasFailed = false;
    s.lastPosition = position;
    s.hasLastPosition = true;
    if (!level || !level->Started()) {
        setStick({0.f, 0.f});
        return;
    }

    // The parts the body still lacks, and those lying about that would take a good place.
    Parkour::Body* body = factory->PlayerBody();
    auto wanted = [body](const Parkour::BodyPartOnGround& part) {
        if (!body || part.BodyPart.BodyType != body->BodyType) return false;
        auto it = body->bodyPartPlaces.find(part.BodyPart.PartType);
        const Parkour::BodyPartPlace* place = it == body->bodyPartPlaces.end() ? nullptr : it->second.Get();
        return place && !place->IsFittablePlaced();
    };
    bool wantedOffered = false, otherOffered = false;
    Parkour::BodyPartOnGround* nearestPart = nullptr;
    float nearestDistance = kPartDetour;
    for (const auto* list : {&factory->PlayerBodyParts(), &factory->FillingBodyParts()})
        for (const auto& handle : *list) {
            Parkour::BodyPartOnGround* part = handle.Get();
            if (!part || !part->gameObject()->activeInHierarchy()) continue;
            const bool good = wanted(*part);
            if (part->IsOffered()) (good ? wantedOffered : otherOffered) = true;
            if (!good) continue;
            auto rest = s.resting.find(part);
            if (rest != s.resting.end() && frame < rest->second) continue;
            const glm::vec3 at = part->transform()->position();
            const float d = FlatDistance(at, position);
            if (d < nearestDistance && std::abs(at.y - position.y) < kPartDetourHeight) {
                nearestDistance = d;
                nearestPart = part;
            }
        }

    // Interact picks up the last part offered: only when that can be no wrong one.
    if (wantedOffered && !otherOffered && !s.interactControl.empty() && frame - s.lastInteractFrame > 10) {
        s.lastInteractFrame = frame;
        s.device->Tap(next, s.interactControl);
    }
    // Told when the body has more good parts than before.
    int fitting = 0;
    if (body)
        for (const auto& [type, place] : body->bodyPartPlaces)
            if (place && place->IsFittablePlaced()) ++fitting;
    if (fitting > s.fitting && s.tell)
        s.tell("the scripted player picks up a body part (" + std::to_string(fitting) + " of " +
               std::to_string(body->bodyPartPlaces.size()) + ")");
    s.fitting = fitting;

    // A part this far below the character lies under the ground it stands on;
    // the detour then aims this far past it, beyond the course's edge.
    constexpr float kUnderfoot = 1.2f;
    constexpr float kPastThePart = 1.f;
    // The step off the course, once, a little after the first checkpoint.
    Parkour::LevelCheckpoint* checkpoint = level->currentCheckpoint.Get();
    if (!s.hasFallen && checkpoint && !checkpoint->finalCheckpoint && !s.firstCheckpointFrame)
        s.firstCheckpointFrame = frame;
    if (!s.hasFallen && !s.stepping && s.firstCheckpointFrame &&
        frame >= s.firstCheckpointFrame + kStepOffAfterFrames && !nearestPart) {
        s.stepping = true;
        const glm::vec3 forward = Flat(checkpoint ? checkpoint->transform()->forward() : glm::vec3(0, 0, 1));
        s.stepDirection =
            glm::length(forward) > 1e-4f ? glm::normalize(glm::vec3(forward.z, 0.f, -forward.x)) : glm::vec3(1, 0, 0);
        if (s.tell) s.tell("the scripted player steps off the course on purpose");
    }

    // Where to go: the side when stepping off, else a part worth the detour, else the path.
    glm::vec3 direction(0.f);
    bool onPath = false;
    if (s.stepping) {
        direction = s.stepDirection;
    } else if (nearestPart) {
        if (s.chased.Get() != nearestPart) {
            s.chased = nearestPart;
            s.chasedSince = frame;
        } else if (frame - s.chasedSince > kPartGiveUpFrames) {
            s.resting[nearestPart] = frame + kPartRestFrames;
            s.chased = nullptr;
        }
        glm::vec3 at = nearestPart->transform()->position();
        // A part lying below the course, under its edge, is out of reach from
        // above: walk past it, off the edge, and take it on the way down.
        if (at.y < position.y - kUnderfoot) {
            // Outward: across the course's heading, from its middle line (through
            // the current checkpoint) to the part.
            const glm::vec3 middle = checkpoint ? checkpoint->transform()->position() : position;
            const glm::vec3 heading =
                FlatDirection(glm::vec3(0.f), checkpoint ? checkpoint->transform()->forward() : glm::vec3(0, 0, 1));
            glm::vec3 across = Flat(at - middle);
            across -= heading * glm::dot(across, heading);
            const glm::vec3 outward = glm::length(across) > 1e-3f ? glm::normalize(across) : s.lastDirection;
            at += outward * kPastThePart;
        }
        direction = FlatDirection(position, at);
    } else {
        s.chased = nullptr;
        if (!s.target) {
            // The nearest node of the course, preferring those at the character's height.
            std::vector<Parkour::PathNode*> nodes;
            engine.scene().FindObjectsOfType(nodes);
            float best = std::numeric_limits<float>::max();
            for (Parkour::PathNode* node : nodes) {
                const glm::vec3 at = node->Position();
                const float d = FlatDistance(at, position) + 3.f * std::abs(at.y - position.y);
                if (d < best) best = d, s.target = node;
            }
            s.nodeJump = false;
        }
        // Reached nodes give way to their successors (a few at most per frame).
        for (int hop = 0; hop < 4; ++hop) {
            Parkour::PathNode* node = s.target.Get();
            if (!node) break;
            const glm::vec3 at = node->Position();
            if (FlatDistance(at, position) > std::max(kNodeReach, node->reachDistance) ||
                std::abs(at.y - position.y) > kNodeReachHeight)
                break;
            Parkour::PathNode* following = NextNode(*node, position);
            if (!following) break;
            s.target = following;
            s.nodeJump = following->Jump;
        }
        if (Parkour::PathNode* node = s.target.Get()) {
            direction = FlatDirection(position, node->Position());
            onPath = true;
        }
    }
    if (glm::length(direction) > 1e-4f) s.lastDirection = direction;

    // Jump: where the node asks, when walking gets nowhere (a step, an
    // obstacle), or at a gap in the ground ahead on the path.
    const bool grounded = actor && actor->IsGrounded();
    s.recent.push_back(position);
    if (static_cast<int>(s.recent.size()) > kStuckFrames) s.recent.pop_front();
    bool jump = false;
    if (grounded && glm::length(direction) > 1e-4f && frame - s.lastJumpFrame > kJumpCooldownFrames) {
        const bool stuck = static_cast<int>(s.recent.size()) == kStuckFrames &&
                           FlatDistance(s.recent.front(), position) < kStuckDistance;
        bool gap = false;
        if (onPath) {
            engine::RaycastHit hit;
            const glm::vec3 ahead = position + direction * 1.2f + glm::vec3(0, 0.5f, 0);
            gap = !engine::Physics::Raycast(ahead, glm::vec3(0, -1, 0), hit, 3.f, engine::Physics::DefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Ignore);
        }
        jump = s.nodeJump || stuck || gap;
    }
    if (jump && !s.jumpControl.empty()) {
        s.nodeJump = false;
        s.lastJumpFrame = frame;
        s.recent.clear();
        s.device->Tap(next, s.jumpControl);
    }

    const engine::Transform* reference = controls ? controls->externalReference.Get() : nullptr;
    setStick(glm::length(direction) > 1e-4f ? StickFor(direction, reference) : glm::vec2(0.f));
}

}  // namespace game
