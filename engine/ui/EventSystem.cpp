#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem-inl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

constexpr float kDoubleClickSeconds = 0.3f;

// Walks the active objects in draw order and collects the graphics hit.
void CollectHits(GameObject* go, const glm::vec2& point, int& depth, std::vector<RaycastResult>& out) {
    if (!go->activeInHierarchy() || go->IsDestroyed()) return;
    std::vector<Graphic*> graphics;
    go->GetComponents<Graphic>(graphics);
    for (Graphic* g : graphics) {
        const int d = depth++;
        Canvas* canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isScreenSpace()) continue;
        if (!g->Raycast(point)) continue;
        out.push_back({Handle<GameObject>(go), canvas->renderOrder(), d, point});
    }
    for (Transform* child : go->transform()->children()) CollectHits(child->gameObject(), point, depth, out);
}

bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
}

// Which of two reachable back buttons belongs to the window on top: a
// higher canvas first; then, under their nearest common parent, a button
// inside a nested panel (a popup of that window) before one that is the
// window's own; else the one drawn later.
bool BackButtonAbove(GameObject* a, const RaycastResult& aHit, GameObject* b, const RaycastResult& bHit) {
    if (aHit.sortingOrder != bHit.sortingOrder) return aHit.sortingOrder > bHit.sortingOrder;
    std::vector<Transform*> aPath, bPath;  // root first
    for (Transform* t = a->transform(); t; t = t->parent()) aPath.insert(aPath.begin(), t);
    for (Transform* t = b->transform(); t; t = t->parent()) bPath.insert(bPath.begin(), t);
    std::size_t common = 0;
    while (common < aPath.size() && common < bPath.size() && aPath[common] == bPath[common]) ++common;
    if (common > 0 && common < aPath.size() && common < bPath.size()) {
        const bool aNested = common + 1 < aPath.size(), bNested = common + 1 < bPath.size();
        if (aNested != bNested) return aNested;
    }
    return aHit.depth > bHit.depth;
}

}  // namespace

void ExecuteEvents::ReportHandlerException(GameObject* target) {
    Scene::ReportBehaviourException(target ? target->scene() : nullptr, "a UI event handler", target,
                                    std::current_exception());
}

// ---- finding the event system --------------------------------------------------

EventSystem* EventSystem::Find(Scene& scene) {
    auto& systems = Systems();
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h; });
    for (auto& h : systems)
        if (h->gameObject()->scene() == &scene) return h.Get();
    return nullptr;
}

EventSystem* EventSystem::Of(Scene& scene) {
    if (EventSystem* found = Find(scene)) return found;
    auto& systems = Systems();
    GameObject* go = scene.CreateGameObject("EventSystem");
    auto* system = go->AddComponent<EventSystem>();
    systems.emplace_back(system);
    return system;
}

EventSystem* EventSystem::current() {
    Scene* scene = Scene::Active();
    return scene ? Of(*scene) : nullptr;
}

void EventSystem::OnDestroy() {
    std::erase_if(Systems(), [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
}

// ---- raycasts ------------------------------------------------------------------

void EventSystem::RaycastAll(const glm::vec2& position, std::vector<RaycastResult>& results) const {
    results.clear();
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return;
    // Hits follow what is laid out now, not what the last frame left.
    Canvas::ForceUpdateCanvases();
    int depth = 0;
    const std::vector<Transform*> roots = scene->roots();
    for (Transform* root : roots) CollectHits(root->gameObject(), position, depth, results);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

RaycastResult EventSystem::RaycastTop(const glm::vec2& position) const {
    std::vector<RaycastResult> results;
    RaycastAll(position, results);
    return results.empty() ? RaycastResult{Handle<GameObject>(), 0, 0, position} : results.front();
}

bool EventSystem::IsPointerOverUI(const glm::vec2& position) const { return RaycastTop(position).isValid(); }

bool EventSystem::IsPointerOverControl(const glm::vec2& position) const {
    return ExecuteEvents::GetEventHandler<ISelectHandler>(RaycastTop(position).gameObject.Get()) != nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && IsPointerOverUI(it->second.position);
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// ---- selection -----------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    navigated_ = false;
    GameObject* old = selected_.Get();
    if (old == object) return;
    selected_ = object;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::MoveSelection(int step) {
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene || step == 0) return;
    Canvas::ForceUpdateCanvases();
    struct Reachable {
        GameObject* object;
        glm::vec2 centre;
    };
    std::vector<Reachable> reachable;
    std::vector<Selectable*> selectables;
    for (Transform* root : scene->roots()) {
        selectables.clear();
        root->gameObject()->GetComponentsInChildren(selectables);
        for (Selectable* s : selectables) {
            RaycastResult hit;
            // Only what a click at its centre would reach: a popup covers
            // the window below it.
            if (s->IsInteractable() && ReachableAtCentre(s->gameObject(), hit))
                reachable.push_back({s->gameObject(), hit.screenPosition});
        }
    }
    if (reachable.empty()) return;
    // Rows a few pixels apart still read as one row.
    constexpr float kRowPixels = 8.f;
    std::stable_sort(reachable.begin(), reachable.end(), [](const Reachable& a, const Reachable& b) {
        if (std::abs(a.centre.y - b.centre.y) > kRowPixels) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
    const int count = static_cast<int>(reachable.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (reachable[static_cast<std::size_t>(i)].object == selected_.Get()) at = i;
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + (step > 0 ? 1 : -1)) % count + count) % count;
    SetSelectedGameObject(reachable[static_cast<std::size_t>(next)].object);
    navigated_ = true;
}

bool EventSystem::ReachableAtCentre(GameObject* object, RaycastResult& hit) const {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) return false;
    hit = RaycastTop(rect->screenRect().center());
    for (Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == object) return true;
    return false;
}

GameObject* EventSystem::focusHighlighted() const {
    GameObject* selected = selected_.Get();
    return navigated_ && selected && selected->activeInHierarchy() ? selected : nullptr;
}

bool EventSystem::PressBackButton() {
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return false;
    Canvas::ForceUpdateCanvases();
    GameObject* top = nullptr;
    RaycastResult topHit;
    std::vector<BackButton*> marks;
    for (Transform* root : scene->roots()) {
        marks.clear();
        root->gameObject()->GetComponentsInChildren(marks);
        for (BackButton* mark : marks) {
            auto* button = mark->GetComponent<Button>();
            RaycastResult hit;
            if (!button || !mark->isActiveAndEnabled() || !button->IsInteractable() ||
                !ReachableAtCentre(mark->gameObject(), hit))
                continue;
            if (!top || BackButtonAbove(mark->gameObject(), hit, top, topHit)) {
                top = mark->gameObject();
                topHit = hit;
            }
        }
    }
    if (!top) return false;
    return ExecuteEvents::Execute<ISubmitHandler>(top, [](ISubmitHandler& h) { h.OnSubmit(); });
}

bool EventSystem::Submit() {
    GameObject* selected = selected_.Get();
    if (!selected || !selected->activeInHierarchy()) return false;
    return ExecuteEvents::Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
}

// ---- pointer processing --------------------------------------------------------

EventSystem::Feeding::~Feeding() {
    if (--system.feeding_ > 0) return;
    for (int id : system.forgotten_)
        if (!system.pressed_[id]) {
            system.pointers_.erase(id);
            system.pressed_.erase(id);
        }
    system.forgotten_.clear();
}

void EventSystem::Forget(int pointerId) { forgotten_.push_back(pointerId); }

PointerEventData& EventSystem::Pointer(int pointerId, const glm::vec2& position) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    PointerEventData& e = it->second;
    e.pointerId = pointerId;
    e.delta = added ? glm::vec2(0.f) : position - e.position;
    e.position = position;
    e.pointerCurrentRaycast = RaycastTop(position);
    return e;
}

void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* newEnter) {
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(t->gameObject());
    const std::vector<Handle<GameObject>> old = e.hovered;
    for (auto& h : old)
        if (GameObject* go = h.Get(); go && !Contains(chain, go))
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    e.hovered = chain;
    e.pointerEnter = newEnter;
    for (auto& h : chain)
        if (GameObject* go = h.Get(); go && !Contains(old, go))
            ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& position) {
    Feeding feeding(*this);
    if (pressed_[pointerId]) PointerUp(pointerId, position);  // a lost release
    PointerEventData& e = Pointer(pointerId, position);
    pressed_[pointerId] = true;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(e, over);

    e.eligibleForClick = true;
    e.delta = glm::vec2(0.f);
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    if (GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over); selectable != selected_.Get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    if (pressed && pressed == e.pointerPress.GetEvenIfDestroyed() && now - e.clickTime < kDoubleClickSeconds)
        ++e.clickCount;
    else e.clickCount = 1;
    e.clickTime = now;

    e.pointerPress = pressed;
    e.rawPointerPress = over;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = e.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessDrag(PointerEventData& e) {
    GameObject* drag = e.pointerDrag.Get();
    if (!drag) return;
    if (!e.dragging) {
        const glm::vec2 moved = e.position - e.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        if (e.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // A drag is not a click; a press handler that is not the dragged
        // object is released now.
        e.eligibleForClick = false;
        if (GameObject* press = e.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
    }
    if (GameObject* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& position) {
    Feeding feeding(*this);
    PointerEventData& e = Pointer(pointerId, position);
    HandleEnterExit(e, e.pointerCurrentRaycast.gameObject.Get());
    if (pressed_[pointerId]) ProcessDrag(e);
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& position) {
    Feeding feeding(*this);
    PointerEventData& e = Pointer(pointerId, position);
    if (!pressed_[pointerId]) {
        if (pointerId >= 0) Forget(pointerId);
        return;
    }
    pressed_[pointerId] = false;
    GameObject* over = e.pointerCurrentRaycast.gameObject.Get();

    if (GameObject* press = e.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = e.pointerPress.Get();
    if (press && press == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    else if (e.dragging && e.pointerDrag)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });

    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    if (GameObject* drag = e.pointerDrag.Get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag = nullptr;

    if (pointerId >= 0) {
        // A lifted finger is over nothing.
        HandleEnterExit(e, nullptr);
        Forget(pointerId);
    } else {
        HandleEnterExit(e, over);
    }
}

void EventSystem::Scroll(int pointerId, const glm::vec2& position, const glm::vec2& scrollDelta) {
    Feeding feeding(*this);
    PointerEventData& e = Pointer(pointerId, position);
    e.scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(e); });
    e.scrollDelta = glm::vec2(0.f);
    if (pointerId >= 0 && !pressed_[pointerId]) Forget(pointerId);
}

}  // namespace engine
