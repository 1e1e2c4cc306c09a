/*
 * Templates for declaring components as JSON content. Register ties a type name to a reader that
 * fills a newly added component, and LinkTo lets such a reader connect a handle member to another
 * object through the UILinks component. Link callbacks receive the object they work on as an
 * argument instead of capturing it.
 */
#pragma once
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "DunroFramework/windows/stack/WindowContent.h"
#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"

namespace DunroFramework::Content {

template <class T>
void Register(const char* type, std::function<void(engine::GameObject&, T&, const nlohmann::json&)> read) {
    engine::ComponentRegistry::Register(type, [read](engine::GameObject& go, const nlohmann::json& j) {
        // Done before T is added, so the object has its UILinks by the time the reader asks for
        // links.
        PrepareLinks(go);
        T* component = go.AddComponent<T>();
        read(go, *component, j);
    });
}

template <class Owner, class V>
void LinkTo(engine::GameObject& go, const nlohmann::json& j, const char* field, engine::Handle<V> Owner::*member) {
    // Copied out for the error text, because the callback must not depend on the JSON still
    // existing. A field that isn't a string is left for Link to skip or reject.
    const std::string path = j.contains(field) && j.at(field).is_string() ? j.at(field).get<std::string>() : "";
    Link(go, j, field, [member, path, f = std::string(field)](engine::GameObject& self, engine::GameObject* target) {
        V* value = nullptr;
        // GameObject and Transform come straight from the target; every other V is looked up as a
        // component on it.
        if constexpr (std::is_same_v<V, engine::GameObject>) value = target;
        else if constexpr (std::is_same_v<V, engine::Transform>) value = target ? target->transform() : nullptr;
        else value = target ? target->template GetComponent<V>() : nullptr;
        if (!value)
            engine::Log::Error("link \"" + f + "\" of '" + self.name() + "': nothing fitting at \"" + path + "\"");
        // Null is stored too, so a failed link clears the member after logging.
        if (Owner* owner = self.GetComponent<Owner>()) owner->*member = value;
    });
}

// S needs no common base: any struct with these seven members fits, and a missing one fails to
// compile.
template <class S>
void ReadScreenFlags(const nlohmann::json& j, S& s) {
    Read(j, "LockMove", s.LockMove);
    Read(j, "LockCamera", s.LockCamera);
    Read(j, "HideHUD", s.HideHUD);
    Read(j, "ShowCursor", s.ShowCursor);
    Read(j, "PauseGame", s.PauseGame);
    Read(j, "PauseAllSounds", s.PauseAllSounds);
    Read(j, "PauseMusic", s.PauseMusic);
}

}  // namespace DunroFramework::Content
