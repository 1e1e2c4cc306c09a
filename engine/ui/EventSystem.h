#pragma once
// The pointer event system: one per scene. It is fed pointer input (by the
// input layer, or by tests directly), finds the top-most raycast target
// under each pointer (canvas sort order, then hierarchy order) and delivers
// the events to the nearest handler at or above it.
//
// Pointers are told apart by id: touches use their finger id (0, 1, ...) and
// are forgotten at their release; the mouse uses a negative id and keeps
// hovering. A press that moves more than the drag threshold becomes a drag
// (begin-drag, drags, end-drag) and gives no click; a press released over
// the handler it went down on gives a click.
//
// Delivery is safe against handlers that destroy what they touch (their own
// window included): targets are held by handles and taken from a snapshot.
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct RaycastResult {
    Handle<GameObject> gameObject;
    int sortingOrder = 0;
    int depth = 0;  // hierarchy (draw) order; higher is on top
    glm::vec2 screenPosition{0.f};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    glm::vec2 scrollDelta{0.f};
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Handle<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

// Handler interfaces; a behaviour implements the ones it wants. Only enabled
// behaviours of active objects hear events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};
// The selected object's answer to the keyboard's Enter or a gamepad's Start.
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit() = 0;
};

class EventSystem : public Behaviour {
public:
    // The event system of `scene`; made (on a root object "EventSystem")
    // when the scene has none.
    static EventSystem* Of(Scene& scene);
    // The event system of `scene`, or null; makes none.
    static EventSystem* Find(Scene& scene);
    // The event system of the active scene (made when needed); null without
    // an active scene.
    static EventSystem* current();

    // Pixels a press must move before it becomes a drag.
    int pixelDragThreshold = 10;

    // ---- feed: screen pixels, origin bottom-left -------------------------
    void PointerDown(int pointerId, const glm::vec2& position);
    void PointerMove(int pointerId, const glm::vec2& position);
    void PointerUp(int pointerId, const glm::vec2& position);
    void Scroll(int pointerId, const glm::vec2& position, const glm::vec2& scrollDelta);

    // Whether the pointer (at its last position) is over a raycast target. A
    // released touch is over nothing.
    bool IsPointerOverUI(int pointerId) const;
    bool IsPointerOverUI(const glm::vec2& screenPosition) const;
    // Whether the top-most target under the point is, or is inside, a
    // control (a selectable: button, toggle, slider, input field); a bare
    // panel or a touch zone is not one.
    bool IsPointerOverControl(const glm::vec2& screenPosition) const;
    // Whether a click at `object`'s centre reaches it (nothing covers it
    // there), with the hit's draw order.
    bool ReachableAtCentre(GameObject* object, RaycastResult& hit) const;
    bool ReachableAtCentre(GameObject* object) const {
        RaycastResult hit;
        return ReachableAtCentre(object, hit);
    }
    // Every raycast target under the point, top-most first.
    void RaycastAll(const glm::vec2& screenPosition, std::vector<RaycastResult>& results) const;
    // The pointer's state; null when the event system does not know it.
    const PointerEventData* GetPointer(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // ---- navigation without a pointer (keyboard, gamepad) -----------------
    // Selects the next (step > 0) or previous (step < 0) selectable that a
    // click could reach now: interactable, on a screen canvas, not covered at
    // its centre. They go in reading order (rows from the top, then left to
    // right) and wrap; with nothing selected, the first (or the last).
    void MoveSelection(int step);
    // Hands the selected object a submit; false when nothing took it.
    bool Submit();
    // The object to draw the focus frame on: the selection, while it came
    // from navigation (a press of the pointer takes the frame away).
    GameObject* focusHighlighted() const;
    // Presses the top-most back button (see BackButton) that a click could
    // reach now, as a click would; false when there is none, so the caller
    // decides what Back means with no window to close.
    bool PressBackButton();

protected:
    void OnDestroy() override;

private:
    PointerEventData& Pointer(int pointerId, const glm::vec2& position);
    RaycastResult RaycastTop(const glm::vec2& position) const;
    void HandleEnterExit(PointerEventData& e, GameObject* newEnter);
    void ProcessDrag(PointerEventData& e);
    // Forgets a touch once no delivery is running (a handler may feed input
    // itself; the state it runs on stays in place until then).
    void Forget(int pointerId);
    struct Feeding {
        EventSystem& system;
        explicit Feeding(EventSystem& s) : system(s) { ++system.feeding_; }
        ~Feeding();
    };

    std::map<int, PointerEventData> pointers_;
    std::vector<int> forgotten_;
    int feeding_ = 0;
    std::map<int, bool> pressed_;
    Handle<GameObject> selected_;
    bool navigated_ = false;
};

// Calls handlers (bodies in EventSystem-inl.h). Execute: every enabled
// behaviour of `target` implementing H (from a snapshot); returns whether any
// did. GetEventHandler: the nearest object at or above `object` with such a
// behaviour. A handler's exception is logged and the others go on.
namespace ExecuteEvents {
template <class H, class F>
bool Execute(GameObject* target, F&& call);
template <class H>
GameObject* GetEventHandler(GameObject* object);
// Execute on the nearest handler at or above `object`; returns it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call);
// Logs an exception out of a handler and hands it to the scene's hook.
void ReportHandlerException(GameObject* target);
}  // namespace ExecuteEvents

}  // namespace engine
