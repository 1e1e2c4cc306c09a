#pragma once
// The UI components as content describes them (engine/README.md, UI). The
// builders are registered with the ComponentRegistry under these names:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, Text,
// Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, InputField,
// HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
// ContentSizeFitter, LayoutElement, Mask, EventTrigger.
//
// A field that names another object ("targetGraphic", "content", ...) holds a
// path from the component's own object: "" is the object itself, ".." its
// parent, "Viewport/Content" a descendant. Links are resolved when the
// object wakes, so they hold in every copy of a template.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {

// Registers these readers with the ComponentRegistry as engine types.
void RegisterUIContent();

// Resolves the links of the components of its object when it wakes.
class UILinks : public Behaviour {
public:
    using Apply = std::function<void(GameObject& self, GameObject* target)>;
    void Add(std::string path, Apply apply) { links_.emplace_back(std::move(path), std::move(apply)); }
    // The object `path` leads to from `from`; null when it leads nowhere.
    static GameObject* Resolve(GameObject* from, const std::string& path);

protected:
    void Awake() override;

private:
    std::vector<std::pair<std::string, Apply>> links_;
};

}  // namespace engine
