#pragma once
// The readers the course behaviours' content builders share (included by
// those builders only): plain fields checked now, links kept for the wake.
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "engine/scene/ContentFields.h"
#include "engine/scene/GameObject.h"
#include "gameplay/content/ContentLinks.h"

namespace Parkour::Content {

using nlohmann::json;

// The plain fields are the engine's content fields.
using engine::ContentFields::Only;
using engine::ContentFields::Read;

inline void Read(const json& j, const char* field, glm::vec3& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw std::runtime_error(std::string("field \"") + field + "\" must be an array of 3 numbers");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

inline std::string Text(const json& v, const std::string& field) {
    if (!v.is_string()) throw std::runtime_error("field \"" + field + "\" must be a text");
    return v.get<std::string>();
}

// A scriptable asset named by the field, found when the object wakes.
template <class B, class A>
void AssetLink(B& component, const json& j, const char* field, A* B::*member, const char* behaviour) {
    if (!j.contains(field) || j.at(field).is_null()) return;
    const std::string name = Text(j.at(field), field);
    const std::string where = std::string(behaviour) + "." + field;
    ContentLinks::Of(*component.gameObject()).Add([name, where, member](engine::GameObject& self) {
        B* target = self.GetComponent<B>();
        if (!target) return;
        A* asset = MorvaneFramework::ScriptableAssets::Current().Get<A>(name);
        if (!asset) ContentLinks::LogMissing(where, "no asset \"" + name + "\" of the right type");
        target->*member = asset;
    });
}

// A component of another object of the template, by path.
template <class B, class C>
void ObjectLink(B& component, const json& j, const char* field, engine::Handle<C> B::*member, const char* behaviour) {
    if (!j.contains(field) || j.at(field).is_null()) return;
    const std::string path = Text(j.at(field), field);
    const std::string where = std::string(behaviour) + "." + field;
    ContentLinks::Of(*component.gameObject()).Add([path, where, member](engine::GameObject& self) {
        B* target = self.GetComponent<B>();
        engine::GameObject* other = ContentLinks::FindObject(self, path, where);
        if (!target || !other) return;
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            target->*member = other;
        } else if constexpr (std::is_same_v<C, engine::Transform>) {
            target->*member = other->transform();
        } else {
            C* component = other->GetComponent<C>();
            if (!component) ContentLinks::LogMissing(where, "nothing of the right kind at \"" + path + "\"");
            target->*member = component;
        }
    });
}

// A list of object paths, each resolved when the object wakes.
template <class B, class C>
void ObjectListLink(B& component, const json& j, const char* field, std::vector<engine::Handle<C>> B::*member,
                    const char* behaviour) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_array()) throw std::runtime_error(std::string("field \"") + field + "\" must be a list");
    std::vector<std::string> paths;
    for (const json& p : j.at(field)) paths.push_back(Text(p, field));
    const std::string where = std::string(behaviour) + "." + field;
    ContentLinks::Of(*component.gameObject()).Add([paths, where, member](engine::GameObject& self) {
        B* target = self.GetComponent<B>();
        if (!target) return;
        for (const std::string& path : paths) {
            engine::GameObject* other = ContentLinks::FindObject(self, path, where);
            if (!other) continue;
            if constexpr (std::is_same_v<C, engine::GameObject>) (target->*member).push_back(other);
            else if constexpr (std::is_same_v<C, engine::Transform>) (target->*member).push_back(other->transform());
            else if (C* c = other->GetComponent<C>()) (target->*member).push_back(c);
        }
    });
}

}  // namespace Parkour::Content
