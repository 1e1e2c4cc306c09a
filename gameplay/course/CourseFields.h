#pragma once
// Reading the course behaviours' fields from template and scene files, and
// finding the objects they name by path. Paths are resolved against the
// root of the object's hierarchy ("Nodes/End"; "." is the root itself), so a
// clone of a template finds its own parts when it wakes.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "engine/base/Color.h"

namespace Parkour::CourseFields {

// Each throws std::runtime_error naming the field on a value of the wrong
// kind; an absent field leaves the target as it is.
void Read(const nlohmann::json& j, const char* field, float& out);
void Read(const nlohmann::json& j, const char* field, int& out);
void Read(const nlohmann::json& j, const char* field, bool& out);
void Read(const nlohmann::json& j, const char* field, std::string& out);
void Read(const nlohmann::json& j, const char* field, std::vector<std::string>& out);
void Read(const nlohmann::json& j, const char* field, engine::Color& out);
// Refuses members not in `known`.
void OnlyFields(const nlohmann::json& j, std::initializer_list<const char*> known);

// The object at `path` under the root of `self`'s hierarchy; null (logged
// with `owner` and the path) when there is none. An empty path is no object.
engine::GameObject* Find(const engine::GameObject& self, const std::string& path, const char* owner);
// The transform of that object; empty when there is none.
engine::Handle<engine::Transform> FindTransform(const engine::GameObject& self, const std::string& path,
                                                const char* owner);

}  // namespace Parkour::CourseFields
