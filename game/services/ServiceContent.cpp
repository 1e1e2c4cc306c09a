/*
 * Reads JSON values into plain numbers, names, vectors and colours, throwing ContentError with the
 * resource and field at the first value of the wrong shape. Readers given an object look the field
 * up by name, and there a null counts as absent. Vec3 and Colour are given the value itself, so
 * their field name serves just for messages. Range and finiteness are checked here, so callers
 * need not repeat them for each field.
 */
#include "game/services/ServiceContent.h"

#include <cmath>

#include "engine/app/Resources.h"

namespace Game::ServiceContent {

namespace {
// The result refers into the object passed in, so that object must outlive it; the same holds for
// a list found by List.
const nlohmann::json& Field(const nlohmann::json& object, const std::string& field, const std::string& file) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) throw ContentError(file, field, "missing");
    return *it;
}
// Whole numbers pass too: 5 in the file reads as 5.0.
float Finite(const nlohmann::json& value, const std::string& field, const std::string& file) {
    if (!value.is_number()) throw ContentError(file, field, "expected a number");
    const double v = value.get<double>();
    if (!std::isfinite(v)) throw ContentError(file, field, "expected a finite number");
    return static_cast<float>(v);
}
}  // namespace

nlohmann::json LoadObject(const std::string& resourcePath) {
    // An empty result covers both an absent resource and text that does not parse, hence the joint
    // message.
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(resourcePath);
    if (!json) throw ContentError(resourcePath, "", "missing or not JSON");
    if (!json->is_object()) throw ContentError(resourcePath, "", "expected an object");
    return *json;
}

int Int(const nlohmann::json& object, const std::string& field, const std::string& file) {
    const auto& v = Field(object, field, file);
    // A number written as 2.0 is a floating-point value in JSON and is refused here.
    if (!v.is_number_integer()) throw ContentError(file, field, "expected an integer");
    // Read at 64 bits so that 3000000000 reaches the range check and is refused, instead of being
    // cut down to some other int.
    const auto n = v.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) throw ContentError(file, field, "out of the 32-bit range");
    return static_cast<int>(n);
}

float Float(const nlohmann::json& object, const std::string& field, const std::string& file) {
    return Finite(Field(object, field, file), field, file);
}

bool Bool(const nlohmann::json& object, const std::string& field, const std::string& file) {
    const auto& v = Field(object, field, file);
    if (!v.is_boolean()) throw ContentError(file, field, "expected true or false");
    return v.get<bool>();
}

std::string Text(const nlohmann::json& object, const std::string& field, const std::string& file) {
    const auto& v = Field(object, field, file);
    // An empty string is refused like a wrong type; TextOr accepts one.
    if (!v.is_string() || v.get<std::string>().empty()) throw ContentError(file, field, "expected a name");
    return v.get<std::string>();
}

glm::vec3 Vec3(const nlohmann::json& value, const std::string& field, const std::string& file) {
    if (!value.is_array() || value.size() != 3) throw ContentError(file, field, "expected [x, y, z]");
    return {Finite(value[0], field, file), Finite(value[1], field, file), Finite(value[2], field, file)};
}

engine::Color Colour(const nlohmann::json& value, const std::string& field, const std::string& file) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        throw ContentError(file, field, "expected [r, g, b] or [r, g, b, a]");
    // Three components mean an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    const float a = value.size() == 4 ? Finite(value[3], field, file) : 1.f;
    return {Finite(value[0], field, file), Finite(value[1], field, file), Finite(value[2], field, file), a};
}

const nlohmann::json& List(const nlohmann::json& object, const std::string& field, const std::string& file) {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return empty;
    if (!it->is_array()) throw ContentError(file, field, "expected a list");
    return *it;
}

std::vector<glm::vec3> Vec3List(const nlohmann::json& object, const std::string& field, const std::string& file) {
    std::vector<glm::vec3> points;
    const auto& list = List(object, field, file);
    // Each point is labelled with its index, so a bad third entry of "path" is reported as
    // path[2].
    for (std::size_t i = 0; i < list.size(); ++i)
        points.push_back(Vec3(list[i], field + "[" + std::to_string(i) + "]", file));
    return points;
}

float FloatOr(const nlohmann::json& object, const std::string& field, float fallback, const std::string& file) {
    auto it = object.find(field);
    // The fallback stands in for an absent or null field; a present value of the wrong type still
    // throws.
    if (it == object.end() || it->is_null()) return fallback;
    return Finite(*it, field, file);
}

// Absence gives an empty string, which the caller cannot tell from an empty string in the file.
std::string TextOr(const nlohmann::json& object, const std::string& field, const std::string& file) {
    auto it = object.find(field);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw ContentError(file, field, "expected a name");
    return it->get<std::string>();
}

}  // namespace Game::ServiceContent
