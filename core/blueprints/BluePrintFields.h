#pragma once
// The stored fields of component types: what a component blueprint keeps of
// the component it holds, copies onto an entity's component, and reads from
// a content file. One table per component type, a list of named fields,
// each with a writer to JSON and a reader from JSON. A reader refuses a value
// of the wrong JSON type, an integer the field cannot hold and a number that
// is not a finite value of the field's type with a ContentFieldError naming
// the field.
//
// A type gets its table by specialising StoredFields<T>:
//
//   template <> struct StoredFields<PlayerPointsComponent> {
//       static const FieldList<PlayerPointsComponent>& Get() {
//           static const FieldList<PlayerPointsComponent> list{
//               MakeField("Points", &PlayerPointsComponent::Points)};
//           return list;
//       }
//   };
//
// A type without a specialisation stores nothing (a tag component).
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace ZEMTFramework::Engine {

// A content value that does not fit its field. `Field` is the path of the
// field inside the file ("components[2].Points"); loaders prefix it as they
// go up, and the file loader adds the file name.
class ContentFieldError : public std::runtime_error {
public:
    ContentFieldError(std::string field, const std::string& message)
        : std::runtime_error(message), Field(std::move(field)), Message(message) {}
    std::string Field;
    std::string Message;

    std::string Describe() const { return "field \"" + Field + "\": " + Message; }
    // The same error one level further out: "outer.field" or "outer[2].field".
    ContentFieldError Nested(const std::string& outer) const {
        std::string path = outer;
        if (!Field.empty()) path += (Field.front() == '[' ? "" : ".") + Field;
        return ContentFieldError(path, Message);
    }
};

namespace FieldJson {

inline const char* TypeName(const nlohmann::json& j) { return j.type_name(); }

template <class V>
void Read(const nlohmann::json& j, V& out, const std::string& field);

inline void Expect(bool ok, const nlohmann::json& j, const char* wanted, const std::string& field) {
    if (!ok) throw ContentFieldError(field, std::string("expected ") + wanted + ", got " + TypeName(j));
}

// The JSON integer when the type can hold it; a converting read would wrap.
template <class V>
V ReadInteger(const nlohmann::json& j, const std::string& field) {
    bool fits = false;
    if (j.is_number_unsigned()) {
        fits = j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<V>::max());
    } else {
        const std::int64_t v = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<V>)
            fits = v >= static_cast<std::int64_t>(std::numeric_limits<V>::min()) &&
                   v <= static_cast<std::int64_t>(std::numeric_limits<V>::max());
        else fits = v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<V>::max();
    }
    if (!fits)
        throw ContentFieldError(field, "the number " + j.dump() + " is out of range for this field (" +
                                           std::to_string(std::numeric_limits<V>::min()) + " to " +
                                           std::to_string(std::numeric_limits<V>::max()) + ")");
    return j.get<V>();
}

template <class V>
void Read(const nlohmann::json& j, V& out, const std::string& field) {
    if constexpr (std::is_same_v<V, bool>) {
        Expect(j.is_boolean(), j, "a boolean", field);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        Expect(j.is_number_integer(), j, "an integer", field);
        out = ReadInteger<V>(j, field);
    } else if constexpr (std::is_floating_point_v<V>) {
        Expect(j.is_number(), j, "a number", field);
        // A value the type cannot hold would become infinity and fail far
        // from the file that holds it.
        const double value = j.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<V>::max()))
            throw ContentFieldError(field, "the number " + j.dump() + " is out of range for a " +
                                               (sizeof(V) == sizeof(float) ? "float" : "double"));
        out = static_cast<V>(value);
    } else if constexpr (std::is_enum_v<V>) {
        Expect(j.is_number_integer(), j, "an integer", field);
        out = static_cast<V>(ReadInteger<std::underlying_type_t<V>>(j, field));
    } else if constexpr (std::is_same_v<V, std::string>) {
        Expect(j.is_string(), j, "a string", field);
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        Expect(j.is_array() && j.size() == 3, j, "an array of 3 numbers", field);
        for (int i = 0; i < 3; ++i) Read(j[i], out[i], field + "[" + std::to_string(i) + "]");
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        Expect(j.is_array() && j.size() == 2, j, "an array of 2 numbers", field);
        for (int i = 0; i < 2; ++i) Read(j[i], out[i], field + "[" + std::to_string(i) + "]");
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        // x, y, z, w: the order content tools write.
        Expect(j.is_array() && j.size() == 4, j, "an array of 4 numbers (x, y, z, w)", field);
        Read(j[0], out.x, field + "[0]");
        Read(j[1], out.y, field + "[1]");
        Read(j[2], out.z, field + "[2]");
        Read(j[3], out.w, field + "[3]");
    } else {
        static_assert(sizeof(V) == 0, "no JSON reader for this field type");
    }
}

template <class V>
nlohmann::json Write(const V& v) {
    if constexpr (std::is_same_v<V, glm::vec3>) return nlohmann::json::array({v.x, v.y, v.z});
    else if constexpr (std::is_same_v<V, glm::vec2>) return nlohmann::json::array({v.x, v.y});
    else if constexpr (std::is_same_v<V, glm::quat>) return nlohmann::json::array({v.x, v.y, v.z, v.w});
    else if constexpr (std::is_enum_v<V>) return static_cast<std::underlying_type_t<V>>(v);
    else return nlohmann::json(v);
}

}  // namespace FieldJson

template <class T>
struct StoredField {
    std::string Name;
    std::function<nlohmann::json(const T&)> Write;
    std::function<void(T&, const nlohmann::json&)> Read;
};

template <class T>
using FieldList = std::vector<StoredField<T>>;

// A public data member.
template <class T, class V>
StoredField<T> MakeField(std::string name, V T::*member) {
    StoredField<T> f;
    f.Name = name;
    f.Write = [member](const T& t) { return FieldJson::Write(t.*member); };
    f.Read = [member, name](T& t, const nlohmann::json& j) { FieldJson::Read(j, t.*member, name); };
    return f;
}

// A field behind a getter and a setter.
template <class T, class V>
StoredField<T> MakeField(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
    StoredField<T> f;
    f.Name = name;
    f.Write = [get](const T& t) { return FieldJson::Write(get(t)); };
    f.Read = [set, name](T& t, const nlohmann::json& j) {
        V v{};
        FieldJson::Read(j, v, name);
        set(t, std::move(v));
    };
    return f;
}

template <class T>
struct StoredFields {
    static const FieldList<T>& Get() {
        static const FieldList<T> none;
        return none;
    }
};

// The stored fields of `component` as one JSON object.
template <class T>
nlohmann::json WriteStoredFields(const T& component) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& f : StoredFields<T>::Get()) out[f.Name] = f.Write(component);
    return out;
}

// Overwrites the fields named in `data`; the others keep their values. With
// `strict`, a name that is not a stored field of T is an error (content
// files); without, it is passed over (cached texts).
template <class T>
void ReadStoredFields(T& component, const nlohmann::json& data, bool strict) {
    if (!data.is_object()) throw ContentFieldError("", std::string("expected an object, got ") + data.type_name());
    const auto& fields = StoredFields<T>::Get();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const StoredField<T>* found = nullptr;
        for (const auto& f : fields)
            if (f.Name == it.key()) found = &f;
        if (!found) {
            if (strict) throw ContentFieldError(it.key(), "not a stored field of this component");
            continue;
        }
        found->Read(component, it.value());
    }
}

}  // namespace ZEMTFramework::Engine
