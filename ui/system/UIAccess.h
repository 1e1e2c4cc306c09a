#pragma once
// How systems and strategy nodes reach the parts of a window by identifier
// instead of by object path: UIAccessMonoComponent holds identifier-keyed
// lists of a window's images, buttons, texts and other parts, UIAccessPrefabs
// the same for templates. Entries come from content (a path from the
// behaviour's object, resolved when it wakes) or from code. The template
// bodies are in UIAccess-inl.h.
#include <memory>
#include <string>
#include <vector>

#include "components/presentation/UIAccessTags.h"
#include "core/bridge/Actor.h"
#include "core/collections/ZEMTPooledArray.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Components {

class UIAccessMonoComponent;

// One named part. Records are equal when their values are the same object.
template <class T>
struct AccessToIdentifier {
    std::shared_ptr<Components::UIAccessIdentifier> UIAccessIdentifier;
    engine::Handle<T> Value;
    // Content's path from the access behaviour's object to the part.
    std::string Path;

    int Id() const { return UIAccessIdentifier ? UIAccessIdentifier->Id() : 0; }
    bool operator==(const AccessToIdentifier& other) const { return Value.Get() == other.Value.Get(); }
};

ZEMT_DOC(Doc::UI, Doc::ZEMT, "the UI elements of a view by identifier")
class UIAccessMonoComponent : public engine::Behaviour {
public:
    std::vector<AccessToIdentifier<ZEMTFramework::Core::Actor>> Actors;
    std::vector<AccessToIdentifier<engine::Image>> Images;
    std::vector<AccessToIdentifier<engine::Button>> Buttons;
    std::vector<AccessToIdentifier<engine::CanvasGroup>> CanvasGroups;
    std::vector<AccessToIdentifier<engine::RectTransform>> RectTransforms;
    std::vector<AccessToIdentifier<engine::TextLabel>> TextLabels;
    std::vector<AccessToIdentifier<engine::Transform>> GenericAccess;
    std::vector<AccessToIdentifier<UIAccessMonoComponent>> UIAccessMonoComponents;

    engine::Image* GetImage(int id) const;
    ZEMTFramework::Core::Actor* GetActor(int id) const;
    engine::Button* GetButton(int id) const;
    engine::CanvasGroup* GetCanvasGroup(int id) const;
    engine::RectTransform* GetRectTransform(int id) const;
    engine::TextLabel* GetTextLabel(int id) const;
    UIAccessMonoComponent* GetUIAccess(int id) const;
    // Pooled arrays: the caller releases them.
    ::Helpers::ZEMTPooledArray<engine::RectTransform*> GetRectTransforms(int id) const;
    ::Helpers::ZEMTPooledArray<ZEMTFramework::Core::Actor*> GetActors(int id) const;
    ::Helpers::ZEMTPooledArray<UIAccessMonoComponent*> GetUIAccessElements(int id) const;
    // Component T of the first generic entry with `id` (only that entry is tried).
    template <class T>
    T* GetGenericComponent(int id) const;
    // Component T of every generic entry with `id` whose object has one.
    template <class T>
    ::Helpers::ZEMTPooledArray<T*> GetGenericComponents(int id) const;

    // The value of the first entry with `id`, or null.
    template <class T>
    static T* Get(int id, const std::vector<AccessToIdentifier<T>>& array);
    // The values of every entry with `id`, in array order.
    template <class T>
    static ::Helpers::ZEMTPooledArray<T*> GetArray(int id, const std::vector<AccessToIdentifier<T>>& array);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

struct UIAccessToPrefab {
    std::shared_ptr<Components::UIAccessIdentifier> Identifier;
    engine::GameObject* Prfb = nullptr;
};

class UIAccessPrefabs : public engine::Behaviour {
public:
    std::vector<UIAccessToPrefab> UIAccessToPrefabs;
    // The template of the first entry with `id`; logs and gives null when none.
    engine::GameObject* GetPrefab(int id) const;
};

// Caches one component of its own object; a missing one is looked for again.
template <class T>
class GetComponentBase : public engine::Behaviour {
public:
    T* Get() {
        if (!component) component = GetComponent<T>();
        return component.Get();
    }

protected:
    engine::Handle<T> component;
};

// Registers the access behaviours as content types ("UIAccessMonoComponent":
// lists of {"id", "path"} under the field names above).
void RegisterUIAccessContent();

}  // namespace Components
