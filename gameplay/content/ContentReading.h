#pragma once
// The readers the course behaviours' content builders share (included by
// those builders only): plain fields checked now, links kept for the wake.
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "engine/scene/ContentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "gameplay/content/ContentLinks.h"

namespace Parkour::Content {

using nlohmann::json;

// The plain fields and points are the engine's content fields.
using engine::ContentFields::Field;
using engine::ContentFields::Only;
using engine::ContentFields::Read;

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

namespace detail {

// One field of a behaviour's table, by the kind of its member: a handle is a
// link to another object, a list of handles a list of them, a pointer to a
// scriptable asset a link to that asset, anything else a plain field.
template <class B, class C>
void ReadField(B& c, const json& j, const char* field, engine::Handle<C> B::*member, const char* behaviour) {
    ObjectLink(c, j, field, member, behaviour);
}
template <class B, class C>
void ReadField(B& c, const json& j, const char* field, std::vector<engine::Handle<C>> B::*member,
               const char* behaviour) {
    ObjectListLink(c, j, field, member, behaviour);
}
template <class B, class A>
    requires std::is_base_of_v<MorvaneFramework::ScriptableObject, A>
void ReadField(B& c, const json& j, const char* field, A* B::*member, const char* behaviour) {
    AssetLink(c, j, field, member, behaviour);
}
template <class B, class T>
void ReadField(B& c, const json& j, const char* field, T B::*member, const char*) {
    Read(j, field, c.*member);
}

}  // namespace detail

// A behaviour whose fields are named in its table, but for the fields
// `more` that its reader reads itself: refuses a field neither lists, then
// reads the table's fields in its order (plain fields now, links kept for
// the wake). `behaviour` names the owner in what the links log.
template <class B, class... Owner, class... T>
void ReadFields(B& c, const json& j, [[maybe_unused]] const char* behaviour, std::initializer_list<const char*> more,
                const Field<Owner, T>&... fields) {
    const std::array<const char*, sizeof...(T)> own{fields.name...};
    Only(j, own, std::span<const char* const>(more.begin(), more.size()));
    (detail::ReadField<B>(c, j, fields.name, static_cast<T B::*>(fields.member), behaviour), ...);
}
// The same, for a behaviour whose fields are all in its table.
template <class B, class... Owner, class... T>
void ReadFields(B& c, const json& j, const char* behaviour, const Field<Owner, T>&... fields) {
    ReadFields(c, j, behaviour, {}, fields...);
}

// Registers the behaviour `B` under `name`, read by its table of fields.
template <class B, class... Owner, class... T>
void RegisterFields(const char* name, const Field<Owner, T>&... fields) {
    engine::ComponentRegistry::Register<B>(
        name, [name, fields...](B& c, const json& j) { ReadFields(c, j, name, fields...); });
}

}  // namespace Parkour::Content
