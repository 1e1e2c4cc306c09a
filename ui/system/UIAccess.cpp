/*
 * Fills, remaps and queries the identifier-keyed lists of UI parts. ReadList parses content into
 * id and path, Awake turns each path into a pointer, and RemapReferences rewrites those pointers
 * through a clone map; the getters then read the values. Until Awake has run, an entry read from
 * content has no value, so a lookup gives null. A new list has to be added to Awake,
 * RemapReferences, the known field names and the ReadList calls alike.
 */
#include "ui/system/UIAccess-inl.h"

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIJson.h"

namespace Components {

namespace {

template <class T>
void Resolve(engine::GameObject* self, std::vector<AccessToIdentifier<T>>& array) {
    for (auto& entry : array) {
        // An entry set from code has a value and no path, and is kept. Whatever has a path is
        // resolved anew, even when it already holds a value.
        if (entry.Path.empty() && entry.Value) continue;
        engine::GameObject* target = engine::UILinks::Resolve(self, entry.Path);
        T* value = nullptr;
        // A transform is taken from the object directly; the other kinds are looked up as
        // components.
        if constexpr (std::is_same_v<T, engine::Transform>) value = target ? target->transform() : nullptr;
        else value = target ? target->template GetComponent<T>() : nullptr;
        if (!value)
            ZEMTFramework::Core::ZEMTDebug::LogError("[UIAccess] '" + self->name() + "': nothing of the kind at \"" +
                                                     entry.Path + "\"");
        // Stored even when null, so a failed path replaces an older value instead of leaving it in
        // place.
        entry.Value = value;
    }
}

template <class T>
void Remap(const engine::CloneMap& map, std::vector<AccessToIdentifier<T>>& array) {
    // Only the value is translated; identifier and path stay as they were.
    for (auto& entry : array) entry.Value = map.Map(entry.Value.Get());
}

template <class T>
void ReadList(const nlohmann::json& j, const char* field, std::vector<AccessToIdentifier<T>>& array) {
    // A missing list is allowed and leaves the array as it is; a field of the wrong shape throws.
    if (!j.contains(field)) return;
    const nlohmann::json& list = j.at(field);
    if (!list.is_array()) throw std::runtime_error(std::string("field \"") + field + "\": expected an array");
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("id") || !item.at("id").is_string())
            throw std::runtime_error(std::string("field \"") + field +
                                     "\": entries are {\"id\": name, \"path\": path}");
        AccessToIdentifier<T> entry;
        entry.UIAccessIdentifier = std::make_shared<UIAccessIdentifier>(item.at("id").get<std::string>());
        // Without a path the string stays empty, and Awake resolves that empty path too, since the
        // value is still null.
        entry.Path = item.value("path", std::string());
        array.push_back(std::move(entry));
    }
}

}  // namespace

void UIAccessMonoComponent::Awake() {
    engine::GameObject* self = gameObject();
    Resolve(self, Actors);
    Resolve(self, Images);
    Resolve(self, Buttons);
    Resolve(self, CanvasGroups);
    Resolve(self, RectTransforms);
    Resolve(self, TextLabels);
    Resolve(self, GenericAccess);
    Resolve(self, UIAccessMonoComponents);
}

void UIAccessMonoComponent::RemapReferences(const engine::CloneMap& map) {
    Remap(map, Actors);
    Remap(map, Images);
    Remap(map, Buttons);
    Remap(map, CanvasGroups);
    Remap(map, RectTransforms);
    Remap(map, TextLabels);
    Remap(map, GenericAccess);
    Remap(map, UIAccessMonoComponents);
}

engine::Image* UIAccessMonoComponent::GetImage(int id) const { return Get(id, Images); }
ZEMTFramework::Core::Actor* UIAccessMonoComponent::GetActor(int id) const { return Get(id, Actors); }
engine::Button* UIAccessMonoComponent::GetButton(int id) const { return Get(id, Buttons); }
engine::CanvasGroup* UIAccessMonoComponent::GetCanvasGroup(int id) const { return Get(id, CanvasGroups); }
engine::RectTransform* UIAccessMonoComponent::GetRectTransform(int id) const { return Get(id, RectTransforms); }
engine::TextLabel* UIAccessMonoComponent::GetTextLabel(int id) const { return Get(id, TextLabels); }
UIAccessMonoComponent* UIAccessMonoComponent::GetUIAccess(int id) const { return Get(id, UIAccessMonoComponents); }
Helpers::ZEMTPooledArray<engine::RectTransform*> UIAccessMonoComponent::GetRectTransforms(int id) const {
    return GetArray(id, RectTransforms);
}
Helpers::ZEMTPooledArray<ZEMTFramework::Core::Actor*> UIAccessMonoComponent::GetActors(int id) const {
    return GetArray(id, Actors);
}
Helpers::ZEMTPooledArray<UIAccessMonoComponent*> UIAccessMonoComponent::GetUIAccessElements(int id) const {
    return GetArray(id, UIAccessMonoComponents);
}

engine::GameObject* UIAccessPrefabs::GetPrefab(int id) const {
    // Entries without an identifier are skipped here, so id 0 does not find them, whereas
    // AccessToIdentifier::Id reports 0 for such entries.
    for (const auto& entry : UIAccessToPrefabs)
        if (entry.Identifier && entry.Identifier->Id() == id) return entry.Prfb;
    ZEMTFramework::Core::ZEMTDebug::LogError("we dont have such prfb for id " + std::to_string(id));
    return nullptr;
}

void RegisterUIAccessContent() {
    engine::ComponentRegistry::Register<UIAccessMonoComponent>(
        "UIAccessMonoComponent", [](UIAccessMonoComponent& c, const nlohmann::json& j) {
            // Names are checked before anything is read, so a misspelt list name throws instead of
            // leaving that list silently empty. The "type" field is accepted but not read here.
            for (const auto& [key, value] : j.items()) {
                static const char* kFields[] = {"type",       "Actors",        "Images",
                                                "Buttons",    "CanvasGroups",  "RectTransforms",
                                                "TextLabels", "GenericAccess", "UIAccessMonoComponents"};
                bool known = false;
                for (const char* f : kFields) known = known || key == f;
                if (!known) throw std::runtime_error("unknown field \"" + key + "\"");
                (void)value;
            }
            ReadList(j, "Actors", c.Actors);
            ReadList(j, "Images", c.Images);
            ReadList(j, "Buttons", c.Buttons);
            ReadList(j, "CanvasGroups", c.CanvasGroups);
            ReadList(j, "RectTransforms", c.RectTransforms);
            ReadList(j, "TextLabels", c.TextLabels);
            ReadList(j, "GenericAccess", c.GenericAccess);
            ReadList(j, "UIAccessMonoComponents", c.UIAccessMonoComponents);
        });
}

}  // namespace Components
