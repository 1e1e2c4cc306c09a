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
#include "engine/scene/ContentFields.h"

namespace Parkour::CourseFields {

// The plain fields are the engine's content fields; these add the course's
// lists and colours, with the same errors.
using engine::ContentFields::Only;
using engine::ContentFields::Read;
void Read(const nlohmann::json& j, const char* field, std::vector<std::string>& out);
void Read(const nlohmann::json& j, const char* field, engine::Color& out);

// The object at `path` under the root of `self`'s hierarchy; null (logged
// with `owner` and the path) when there is none. An empty path is no object.
engine::GameObject* Find(const engine::GameObject& self, const std::string& path, const char* owner);
// The transform of that object; empty when there is none.
engine::Handle<engine::Transform> FindTransform(const engine::GameObject& self, const std::string& path,
                                                const char* owner);

}  // namespace Parkour::CourseFields
