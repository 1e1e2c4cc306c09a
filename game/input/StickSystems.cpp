/*
 * Runs the stick from pointer events and a per-update pass. Panel events reach the follow system
 * through handlers that the input system registers after initialisation and removes in Dispose. A
 * press or drag stores the finger's position, a drag also sets the deflection, and UpdateLocal
 * then places the knob and pulls the base along. A stored position of zero means that no finger is
 * down, which is what a release leaves behind.
 */
#include "game/input/StickSystems.h"

#include <string>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "core/ecs/Entity.h"
#include "engine/input/InputSystem.h"

namespace Systems {

using ZEMTFramework::Core::ZEMTDebug;

namespace {
float LengthSquared(glm::vec2 v) { return v.x * v.x + v.y * v.y; }
}  // namespace

void StickFollowSystem::AfterEntityInit() {
    if (actor) {
        std::vector<Game::StickWidget*> widgets;
        actor->gameObject()->GetComponentsInChildren(widgets, false);
        for (Game::StickWidget* widget : widgets) {
            // The first widget that is both active and enabled wins; disabled ones are passed
            // over.
            if (widget->isActiveAndEnabled()) {
                stick = widget;
                break;
            }
        }
    }
    if (!stick)
        ZEMTDebug::LogError(std::string("[Stick] no active StickWidget under the stick's actor; it stays idle"));
    if (GetOwner()) stickInputSystem = GetOwner()->GetSystem<StickInputSystem>();
}

void StickFollowSystem::UpdateLocal() {
    Game::StickWidget* widget = stick.Get();
    if (!widget) return;
    const engine::InputSystem* input = engine::InputSystem::Current();
    // Covers a touch that is gone although no release has cleared the stored position: the stick
    // would otherwise stay deflected.
    if (input && input->pointerIsTouch() && input->touches().empty() && LengthSquared(lastCursorPos) >= 1e-10f) {
        ProcessPointerUp(lastCursorPos);
        return;
    }
    // A pinch counts as a release, and repeats as one on each update while it lasts.
    if (stickInputSystem && stickInputSystem->IsPinched) {
        ProcessPointerUp(lastCursorPos);
        return;
    }
    if (LengthSquared(lastCursorPos) < 1e-10f) return;
    const glm::vec2 d = lastCursorPos - widget->Center();
    const float r = Radius();
    glm::vec2 k = d;
    // With radius 50 and a finger 80 to the right of the centre, the knob stops at 50 and o
    // becomes (30, 0), the part beyond the radius.
    if (LengthSquared(d) > r * r) k = d / std::sqrt(LengthSquared(d)) * r;
    if (engine::RectTransform* knob = widget->Rect()) knob->SetAnchoredPosition(k);
    const glm::vec2 o = d - k;
    if (LengthSquared(o) < 1e-10f) return;
    // Only the direction is passed on, so the base moves by one unit per update however far away
    // the finger is.
    widget->UpdatePosition(o / std::sqrt(LengthSquared(o)));
}

void StickFollowSystem::ProcessPointerDown(glm::vec2 position) {
    lastCursorPos = position;
    if (Game::StickWidget* widget = stick.Get()) widget->SetPosition(position);
}

void StickFollowSystem::ProcessPointerUp(glm::vec2) {
    lastCursorPos = {0.f, 0.f};
    Game::StickWidget* widget = stick.Get();
    if (!widget) return;
    if (engine::RectTransform* knob = widget->Rect()) knob->SetAnchoredPosition({0.f, 0.f});
    widget->RestorePosition();
    widget->Delta = {0.f, 0.f};
}

void StickFollowSystem::ProcessDrag(glm::vec2 position) {
    // Stored before the checks, since UpdateLocal works from this position even when no deflection
    // can be computed.
    lastCursorPos = position;
    Game::StickWidget* widget = stick.Get();
    const float r = Radius();
    if (!widget || r <= 0.f) return;
    // The deflection is the offset in radii: 25 at radius 50 gives 0.5, and anything past the
    // radius is cut to length 1. The check above keeps a zero radius out of the division.
    glm::vec2 v = (position - widget->Center()) / r;
    if (LengthSquared(v) > 1.f) v /= std::sqrt(LengthSquared(v));
    widget->Delta = v;
}

void StickInputSystem::AfterEntityInit() {
    if (GetOwner()) {
        for (const auto& system : GetOwner()->GetSystems()) {
            // Searched by interface, so any system of the owner that implements it can serve; the
            // first match is used.
            if (auto* follow = dynamic_cast<IStickFollowSystem*>(system.get())) {
                followSystem = follow;
                break;
            }
        }
    }
    if (actor) stickPanel = actor->gameObject()->GetComponentInChildren<Game::StickPanelWidget>(true);
    Game::StickPanelWidget* panel = stickPanel.Get();
    if (!panel) return;
    if (!followSystem) {
        ZEMTDebug::LogError(std::string("[Stick] a stick panel without a follow system; it stays idle"));
        return;
    }
    // The handlers hold this plain pointer, so the follow system must outlive their registration
    // on the panel.
    IStickFollowSystem* follow = followSystem;
    dragId = panel->Dragged.Add([follow](glm::vec2 p) { follow->ProcessDrag(p); });
    downId = panel->PointerDown.Add([follow](glm::vec2 p) { follow->ProcessPointerDown(p); });
    upId = panel->PointerUp.Add([follow](glm::vec2 p) { follow->ProcessPointerUp(p); });
}

void StickInputSystem::Dispose() {
    BaseSystem::Dispose();
    if (Game::StickPanelWidget* panel = stickPanel.Get()) {
        panel->Dragged.Remove(dragId);
        panel->PointerDown.Remove(downId);
        panel->PointerUp.Remove(upId);
    }
}

}  // namespace Systems
