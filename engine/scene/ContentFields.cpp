/*
 * Checks JSON records and copies the accepted values into the caller's variables. Only refuses
 * names outside the record's lists, and each Read overload handles one field: it returns at once
 * when the field is absent, tests the JSON kind, and writes last. A refused field therefore leaves
 * its variable untouched, while fields read before it keep their new values.
 */
#include "engine/scene/ContentFields.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::ContentFields {
namespace {

[[noreturn]] void Wrong(const std::string& field, const std::string& what) {
    throw std::runtime_error("field \"" + field + "\" must be " + what);
}

}  // namespace

void Only(const nlohmann::json& j, std::span<const char* const> fields, std::span<const char* const> more) {
    if (!j.is_object()) throw std::runtime_error("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        // "type" passes even when neither list names it.
        if (it.key() == "type") continue;
        bool known = false;
        for (const char* f : fields) known = known || it.key() == f;
        for (const char* f : more) known = known || it.key() == f;
        if (!known) throw std::runtime_error("unknown field \"" + it.key() + "\"");
    }
}

void Only(const nlohmann::json& j, std::initializer_list<const char*> fields) {
    Only(j, std::span<const char* const>(fields.begin(), fields.size()), {});
}

int WholeNumber(const nlohmann::json& v, const std::string& field, long long min, long long max) {
    const std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // The stored kind decides, not the value: 3.0 is held as a floating-point number and is
    // refused.
    if (!v.is_number_integer()) Wrong(field, range);
    // An unsigned value past the signed range is out of any int's range too.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        Wrong(field, range);
    // Without the unsigned check above, a huge value could wrap here to a negative number and pass
    // the range test.
    const long long value = v.get<long long>();
    if (value < min || value > max) Wrong(field, range);
    // Loses nothing while the caller's bounds lie within int, as the default ones do.
    return static_cast<int>(value);
}

void Read(const nlohmann::json& j, const char* field, float& out) {
    if (!j.contains(field)) return;
    const nlohmann::json& v = j.at(field);
    // The limit is tested on the double, before narrowing: 1e39 is finite as a double but exceeds
    // FLT_MAX (about 3.4e38), so it is refused.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > FLT_MAX)
        Wrong(field, "a finite number");
    out = v.get<float>();
}

void Read(const nlohmann::json& j, const char* field, int& out, long long min, long long max) {
    if (j.contains(field)) out = WholeNumber(j.at(field), field, min, max);
}

void Read(const nlohmann::json& j, const char* field, bool& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_boolean()) Wrong(field, "true or false");
    out = j.at(field).get<bool>();
}

void Read(const nlohmann::json& j, const char* field, std::string& out) {
    if (!j.contains(field)) return;
    if (!j.at(field).is_string()) Wrong(field, "a text");
    out = j.at(field).get<std::string>();
}

void Read(const nlohmann::json& j, const char* field, glm::vec3& out) {
    if (!j.contains(field)) return;
    const nlohmann::json& v = j.at(field);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        Wrong(field, "an array of 3 numbers");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace engine::ContentFields
