/*
 * Turns content text into course values: names into enum values, JSON fields into lists and
 * colours, and paths into scene objects. The parsers and Find report failure through their result,
 * while the Read overloads here throw on a field of the wrong shape. Nothing is kept between
 * calls, so they may come in any order.
 */
#include "gameplay/course/CourseFields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"

namespace Parkour {

namespace {
struct KindName {
    const char* name;
    LevelElementType type;
};
// Names match exactly, case included. A new LevelElementType needs a row here, or content that
// names it fails to parse.
constexpr KindName kKinds[] = {
    {"SPINING_PLATFORM", LevelElementType::SPINING_PLATFORM},
    {"MOVING_PLATFORM", LevelElementType::MOVING_PLATFORM},
    {"HORIZONTAL_PROPELLER", LevelElementType::HORIZONTAL_PROPELLER},
    {"VERTICAL_PROPELLER", LevelElementType::VERTICAL_PROPELLER},
    {"COLOR_PICK", LevelElementType::COLOR_PICK},
    {"RAINBOW_TUNNEL", LevelElementType::RAINBOW_TUNNEL},
    {"SIMPLE_CUBES", LevelElementType::SIMPLE_CUBES},
    {"SIMPLE_SPHERES", LevelElementType::SIMPLE_SPHERES},
    {"SIMPLE_OTHER", LevelElementType::SIMPLE_OTHER},
    {"SIMPLE_DAMAGE", LevelElementType::SIMPLE_DAMAGE},
    {"SPRING_PLATFORM", LevelElementType::SPRING_PLATFORM},
    {"ROPE", LevelElementType::ROPE},
    {"WHEEL", LevelElementType::WHEEL},
    {"POPIT", LevelElementType::POPIT},
    {"SIMPLE_HEIGHT", LevelElementType::SIMPLE_HEIGHT},
    {"SIMPLE_TRIANGLE", LevelElementType::SIMPLE_TRIANGLE},
};
struct ModeName {
    const char* name;
    PointChooseMode mode;
};
constexpr ModeName kModes[] = {
    {"SINGLE_POINT", PointChooseMode::SINGLE_POINT},
    {"CLOSEST_POINT", PointChooseMode::CLOSEST_POINT},
    {"MIN_CHOOSE_DISTANCE_ELSE_WAIT", PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_WAIT},
    {"MIN_CHOOSE_DISTANCE_ELSE_SINGLE", PointChooseMode::MIN_CHOOSE_DISTANCE_ELSE_SINGLE},
    {"RANDOM_POINT", PointChooseMode::RANDOM_POINT},
};
}  // namespace

// Walks the table until a name matches; an unknown name leaves `out` as it was. `name` must not be
// null, since the comparison reads it.
bool ParseLevelElementType(const char* name, LevelElementType& out) {
    for (const auto& k : kKinds)
        if (std::string_view(k.name) == name) {
            out = k.type;
            return true;
        }
    return false;
}

// The same walk over kModes: "RANDOM_POINT" gives PointChooseMode::RANDOM_POINT, while
// "random_point" gives false.
bool ParsePointChooseMode(const char* name, PointChooseMode& out) {
    for (const auto& m : kModes)
        if (std::string_view(m.name) == name) {
            out = m.mode;
            return true;
        }
    return false;
}

namespace CourseFields {

using nlohmann::json;

namespace {
// Builds messages such as: field "stands" must be a list of texts. It throws, so code after a
// check can count on the check having passed.
[[noreturn]] void Wrong(const char* field, const char* expected) {
    throw std::runtime_error(std::string("field \"") + field + "\" must be " + expected);
}
}  // namespace

void Read(const json& j, const char* field, std::vector<std::string>& out) {
    // An absent field keeps the default already in `out`; one that is present but null is no array
    // and throws.
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array()) Wrong(field, "a list of texts");
    // Content replaces the default list, so an empty array gives an empty list.
    out.clear();
    for (const auto& item : v) {
        if (!item.is_string()) Wrong(field, "a list of texts");
        out.push_back(item.get<std::string>());
    }
}

void Read(const json& j, const char* field, engine::Color& out) {
    if (!j.contains(field)) return;
    const json& v = j.at(field);
    if (!v.is_array() || v.size() != 4) Wrong(field, "an array of 4 numbers");
    // All four are checked before `out` is written, so a bad component leaves the old colour
    // whole.
    for (const auto& c : v)
        if (!c.is_number()) Wrong(field, "an array of 4 numbers");
    out = engine::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

engine::GameObject* Find(const engine::GameObject& self, const std::string& path, const char* owner) {
    if (path.empty()) return nullptr;
    // Climbs to the top of the hierarchy as it stands at this moment: once a piece is parented
    // under another object, the same path starts from a different root.
    engine::Transform* root = self.transform();
    while (root->parent()) root = root->parent();
    engine::Transform* found = path == "." ? root : root->Find(path);
    if (!found) {
        ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[") + owner + "] '" + self.name() + "': no object at \"" +
                                                 path + "\"");
        return nullptr;
    }
    return found->gameObject();
}

engine::Handle<engine::Transform> FindTransform(const engine::GameObject& self, const std::string& path,
                                                const char* owner) {
    engine::GameObject* o = Find(self, path, owner);
    return o ? engine::Handle<engine::Transform>(o->transform()) : engine::Handle<engine::Transform>();
}

}  // namespace CourseFields
}  // namespace Parkour
