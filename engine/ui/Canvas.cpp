#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/EngineCore.h"
#include "engine/app/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct LayoutState {
    std::vector<Handle<Canvas>> canvases;  // enabled, in enable order
    bool dirty = true;
    unsigned long long hierarchyVersion = 0;
    glm::vec2 screen{0.f};
    // Lives as long as the engine's lateUpdate listener that holds it; a new
    // engine gets a new listener.
    std::weak_ptr<int> hook;
};

LayoutState& LayoutGlobals() {
    static LayoutState state = [] {
        Screen::changed().Add([] { Canvas::SetLayoutDirty(); });
        return LayoutState{};
    }();
    return state;
}

void HookFrame() {
    EngineCore* engine = EngineCore::Current();
    if (!engine || !LayoutGlobals().hook.expired()) return;
    auto token = std::make_shared<int>(0);
    LayoutGlobals().hook = token;
    engine->lateUpdate().Add([token] { Canvas::ForceUpdateCanvases(); });
}

void ApplyScreen(Canvas& canvas, RectTransform& rt, float scale) {
    const glm::vec2 screen = Screen::size();
    rt.SetAnchors(glm::vec2(0.f), glm::vec2(0.f));
    rt.SetPivot(glm::vec2(0.5f));
    rt.SetSizeDelta(screen / scale);
    Transform* t = canvas.transform();
    t->SetPosition(glm::vec3(screen * 0.5f, 0.f));
    t->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    const glm::vec3 parentScale = t->parent() ? t->parent()->lossyScale() : glm::vec3(1.f);
    glm::vec3 local(scale);
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0.f) local[i] /= parentScale[i];
    t->SetLocalScale(local);
}

}  // namespace

// ---- Canvas --------------------------------------------------------------------

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    SetLayoutDirty();
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor_ = value > 0.f ? value : 1.f;
    SetLayoutDirty();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform() ? transform()->parent() : nullptr;
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::renderOrder() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        auto* c = t->gameObject()->GetComponent<Canvas>();
        if (c && (c->overrideSorting_ || c->isRootCanvas())) return c->sortingOrder_;
    }
    return sortingOrder_;
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::OnEnable() {
    auto& canvases = LayoutGlobals().canvases;
    std::erase_if(canvases, [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
    canvases.emplace_back(this);
    HookFrame();
    SetLayoutDirty();
}

void Canvas::OnDisable() {
    std::erase_if(LayoutGlobals().canvases, [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
    SetLayoutDirty();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (auto& h : LayoutGlobals().canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

std::vector<Canvas*> Canvas::SortingCanvases() {
    std::vector<Canvas*> out;
    for (auto& h : LayoutGlobals().canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting_))
            out.push_back(c);
    return out;
}

void Canvas::SetLayoutDirty() {
    if (!LayoutRebuilder::isRebuilding()) LayoutGlobals().dirty = true;
}

bool Canvas::IsLayoutDirty() {
    auto& s = LayoutGlobals();
    return s.dirty || s.hierarchyVersion != Transform::hierarchyVersion() || s.screen != Screen::size();
}

void Canvas::ForceUpdateCanvases() {
    if (!IsLayoutDirty()) return;
    auto& s = LayoutGlobals();
    s.dirty = false;
    s.hierarchyVersion = Transform::hierarchyVersion();
    s.screen = Screen::size();
    for (Canvas* canvas : RootCanvases()) {
        RectTransform* rt = RectTransform::Of(canvas->gameObject());
        if (canvas->renderMode_ != RenderMode::WorldSpace) {
            if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
                canvas->scaleFactor_ = scaler->ComputeScaleFactor(Screen::size(), Screen::dpi());
            ApplyScreen(*canvas, *rt, canvas->scaleFactor_);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    // The pass itself moved things; what it did needs no second pass.
    s.dirty = false;
    s.hierarchyVersion = Transform::hierarchyVersion();
}

// ---- CanvasScaler --------------------------------------------------------------

float CanvasScaler::ComputeScaleFactor(const glm::vec2& screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor > 0.f ? scaleFactor : 1.f;
        case ScaleMode::ConstantPhysicalSize: return defaultSpriteDPI > 0.f ? dpi / defaultSpriteDPI : 1.f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float logWeighted = std::log2(ratio.x) + (std::log2(ratio.y) - std::log2(ratio.x)) * match;
    return std::pow(2.f, logWeighted);
}

void CanvasScaler::OnEnable() { Canvas::SetLayoutDirty(); }

// ---- CanvasGroup ---------------------------------------------------------------

namespace {
template <class F>
void ForEachGroupOver(const GameObject* object, F&& f) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        std::vector<CanvasGroup*> groups;
        t->gameObject()->GetComponents<CanvasGroup>(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->isActiveAndEnabled()) continue;
            if (!f(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOver(const GameObject* object) {
    float alpha = 1.f;
    ForEachGroupOver(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOver(const GameObject* object) {
    bool ok = true;
    ForEachGroupOver(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOver(const GameObject* object) {
    bool ok = true;
    ForEachGroupOver(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
