/*
 * Gives the player a grab hook and draws its line. PlayerItemEquipment listens for equip commands
 * and body part changes, creates the GrabHookController on first need and attaches it to a fitting
 * point on the body. The controller owns one hook object, which it reuses for each shot: Charge,
 * then FlyHook, then OnHit and OnPulled, or OnMiss. LineRendererUtility redraws the line between
 * its two ends in LateUpdate while it is enabled.
 */
#include "gameplay/player/items/ItemEquipment.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/base/Euler.h"
#include "engine/render-state/LineRenderer.h"
#include "gameplay/fx/FxChannels.h"
#include "gameplay/player/body/Body.h"

namespace Parkour {

// --- line drawer ---

void LineRendererUtility::RemapReferences(const engine::CloneMap& map) {
    start = map.Map(start.Get());
    target = map.Map(target.Get());
    line = map.Map(line.Get());
}

void LineRendererUtility::Awake() {
    if (!line) line = GetComponent<engine::LineRenderer>();
}

void LineRendererUtility::Clear() {
    if (engine::LineRenderer* l = line.Get()) l->SetPositionCount(0);
}

void LineRendererUtility::LateUpdate() {
    engine::LineRenderer* l = line.Get();
    engine::Transform* from = start.Get();
    engine::Transform* to = target.Get();
    if (!l) return;
    // With either end gone the line is emptied, so no segment stays at an old position.
    if (!from || !to) {
        Clear();
        return;
    }
    l->SetPositions({from->position(), to->position()});
}

// --- hook ---

void GrabHookController::RemapReferences(const engine::CloneMap& map) {
    hookSpawnPoint = map.Map(hookSpawnPoint.Get());
    lineRendererUtility = map.Map(lineRendererUtility.Get());
}

void GrabHookController::Awake() {
    if (const engine::GameObject* prefab = hookPrefab.Get()) {
        // One hook is made up front and kept inactive until Charge; OnDestroy removes it, as
        // FlyHook may have detached it from this object's hierarchy.
        _hook = engine::Instantiate(*prefab);
        if (engine::GameObject* hook = _hook.Get()) hook->SetActive(false);
    }
    if (LineRendererUtility* line = lineRendererUtility.Get()) {
        line->target = _hook ? _hook->transform() : nullptr;
        line->start = hookSpawnPoint;
        line->SetEnabled(false);
    }
}

void GrabHookController::OnDestroy() {
    if (engine::GameObject* hook = _hook.Get()) engine::Object::Destroy(hook);
}

void GrabHookController::SetLine(bool on, engine::Transform* target) {
    LineRendererUtility* line = lineRendererUtility.Get();
    if (!line) return;
    line->target = target;
    // Once disabled, LateUpdate no longer refreshes the points, so the last segment has to be
    // cleared here.
    if (!on) line->Clear();
    line->SetEnabled(on);
}

void GrabHookController::Charge() {
    engine::GameObject* hook = _hook.Get();
    if (!hook) return;
    if (engine::Transform* spawn = hookSpawnPoint.Get()) {
        hook->transform()->SetParent(spawn, true);
        hook->transform()->SetPositionAndRotation(spawn->position(), spawn->rotation());
    }
    // Reparenting with the world pose kept can alter the local scale, so it is set back to 1 for
    // every shot.
    hook->transform()->SetLocalScale(glm::vec3(1.f));
    if (LineRendererUtility* line = lineRendererUtility.Get()) line->target = hook->transform();
    hook->SetActive(true);
}

void GrabHookController::FlyHook(const glm::vec3& target, float t) {
    engine::GameObject* hook = _hook.Get();
    if (!hook) return;
    // Detached on the first step of the flight, so the hook no longer follows the player's hand.
    if (hook->transform()->parent()) hook->transform()->SetParent(nullptr, true);
    if (LineRendererUtility* line = lineRendererUtility.Get()) line->SetEnabled(true);
    // Mixes from the current position, not the launch point, so t is a share of the distance left:
    // with t = 0.5 on each call, a hook 8 units away has 4, then 2, then 1 to go.
    const glm::vec3 from = hook->transform()->position();
    hook->transform()->SetPosition(glm::mix(from, target, std::clamp(t, 0.f, 1.f)));
}

void GrabHookController::RaiseFx(int fxId) {
    engine::GameObject* hook = _hook.Get();
    if (!showFXEventChannel || !hook) return;
    showFXEventChannel->Invoke({.Position = hook->transform()->position(), .FxId = fxId, .Enable = true});
}

void GrabHookController::OnHit() { RaiseFx(HitGrabHookIdentifier); }

void GrabHookController::OnPulled() { SetLine(false, nullptr); }

void GrabHookController::OnMiss() {
    // The effect is raised while the hook is still where it missed, before it is hidden.
    RaiseFx(MissGrabHookIdentifier);
    if (engine::GameObject* hook = _hook.Get()) hook->SetActive(false);
    SetLine(false, nullptr);
}

// --- equipment ---

void PlayerItemEquipment::RemapReferences(const engine::CloneMap& map) {
    body = map.Map(body.Get());
    headHandPoint = map.Map(headHandPoint.Get());
    for (auto& [part, point] : equipPoints) point.Parent = map.Map(point.Parent.Get());
}

void PlayerItemEquipment::Awake() {
    if (!body) body = gameObject()->GetComponentInParent<Parkour::Body>();
    // The callbacks hold a handle instead of this, so one that runs after the component is gone
    // does nothing.
    const engine::Handle<PlayerItemEquipment> self(this);
    if (Parkour::Body* b = body.Get())
        _bodySubscription = b->BodyPartsChanged.Add([self](const Body::PlacesMap&) {
            if (PlayerItemEquipment* e = self.Get()) e->BodyPartsChanged();
        });
    if (itemEquipEvent)
        _equipSubscription = itemEquipEvent->AddListener([self](const ItemEquipCommand& c) {
            if (PlayerItemEquipment* e = self.Get()) e->ItemEquipHandler(c);
        });
}

void PlayerItemEquipment::OnDestroy() {
    if (Parkour::Body* b = body.Get()) b->BodyPartsChanged.Remove(_bodySubscription);
    if (itemEquipEvent) itemEquipEvent->RemoveListener(_equipSubscription);
    _bodySubscription = 0;
    _equipSubscription = {};
}

void PlayerItemEquipment::ItemEquipHandler(const ItemEquipCommand& command) {
    // Remembered so that BodyPartsChanged knows whether the hook has to be seated again when parts
    // come or go.
    isHookEquipment = command.Equip;
    if (command.Equip) {
        if (!_grabHook) CreateGrabHook();
        EquipGrabHookTo();
    } else {
        UnequipGrabHook();
    }
}

void PlayerItemEquipment::BodyPartsChanged() {
    if (!isHookEquipment) return;
    if (!_grabHook) CreateGrabHook();
    EquipGrabHookTo();
}

void PlayerItemEquipment::CreateGrabHook() {
    const engine::GameObject* prefab = grabHookControllerPrefab.Get();
    Parkour::Body* b = body.Get();
    if (!prefab) return;
    // Parented to the body, or to this object when there is none; EquipGrabHookTo then moves it to
    // its point.
    engine::GameObject* hook = engine::Instantiate(*prefab, b ? b->transform() : transform());
    _grabHook = hook ? hook->GetComponent<GrabHookController>() : nullptr;
}

void PlayerItemEquipment::EquipGrabHookTo() {
    GrabHookController* hook = _grabHook.Get();
    if (!hook) return;
    engine::GameObject* object = hook->gameObject();
    object->SetActive(true);
    engine::Transform* t = object->transform();
    if (Parkour::Body* b = body.Get()) {
        // The first part in map order that has a place, is worn and has an equip point wins; the
        // rest are not looked at.
        for (const auto& [part, place] : b->bodyPartPlaces) {
            if (!place || !b->IsPartPlaced(part)) continue;
            auto point = equipPoints.find(part);
            if (point == equipPoints.end()) continue;
            const ItemEquipPointSettings& s = point->second;
            // The parent comes first because the position, scale and rotation that follow are
            // local to it.
            t->SetParent(s.Parent.Get(), true);
            t->SetLocalPosition(s.Position);
            t->SetLocalScale(s.Scale);
            t->SetLocalRotation(engine::EulerToQuat(s.Rotation));
            return;
        }
    }
    // Reached with no body or no matching part: the hook goes to the head's hand point.
    t->SetParent(headHandPoint.Get(), true);
    t->SetLocalPosition(glm::vec3(0.f));
    t->SetLocalScale(glm::vec3(1.f));
}

void PlayerItemEquipment::UnequipGrabHook() {
    // Only hidden, so the next equip command reuses the same controller.
    if (GrabHookController* hook = _grabHook.Get()) hook->gameObject()->SetActive(false);
}

}  // namespace Parkour
