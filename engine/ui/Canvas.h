#pragma once
// Canvases, their scalers and canvas groups.
//
// A root canvas on the screen (overlay or camera mode) sizes its rectangle to
// the screen divided by its scale factor and places its Transform so that
// world space is screen pixels. Canvases draw, and take pointer hits, by sort
// order (higher on top), then in hierarchy order (later on top); a nested
// canvas keeps its parent's order unless it overrides sorting.
//
// Layout (scalers, layout groups, size fitters, positions) resolves once per
// frame after a change, after LateUpdate (the engine's lateUpdate event), or
// at once through ForceUpdateCanvases.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Fwd.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Camera mode: the camera the canvas faces (it is still laid out on the
    // whole screen) and its distance from it.
    Handle<Camera> worldCamera;
    float planeDistance = 100.f;

    // Set by the scaler, or by hand without one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    bool isScreenSpace() const { return rootCanvas()->renderMode_ != RenderMode::WorldSpace; }
    // The order it draws and takes hits in: its own when it is a root or
    // overrides sorting, else its parent canvas's.
    int renderOrder() const;
    RectTransform* rectTransform() const;

    // Root canvases that are enabled, in the order they were enabled.
    static std::vector<Canvas*> RootCanvases();
    // The canvases that draw by an order of their own: the enabled root
    // canvases and the nested ones that override sorting, in the order they
    // were enabled.
    static std::vector<Canvas*> SortingCanvases();
    // Resolves every canvas's layout now when anything changed.
    static void ForceUpdateCanvases();
    // Asks for a layout pass (setters of layout values call it).
    static void SetLayoutDirty();
    static bool IsLayoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRebuilder;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
};

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0: match the width, 1: the height, between: a blend (in log space).
    float matchWidthOrHeight = 0.f;
    // ConstantPixelSize.
    float scaleFactor = 1.f;
    // ConstantPhysicalSize: the density the UI was made for.
    float defaultSpriteDPI = 96.f;

    // The factor for a screen of `screenSize` pixels.
    float ComputeScaleFactor(const glm::vec2& screenSize, float dpi) const;

protected:
    void OnEnable() override;
};

// Fades and gates a subtree: alpha multiplies, interactable and
// blocks-raycasts must hold on every group up to (and including) the first
// that ignores its parent groups.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas, the conjunctions of the flags, of the groups
    // over `object` (disabled groups count as absent).
    static float AlphaOver(const GameObject* object);
    static bool InteractableOver(const GameObject* object);
    static bool BlocksRaycastsOver(const GameObject* object);
};

}  // namespace engine
