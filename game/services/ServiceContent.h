#pragma once
// Reading the services' static data from content resources, with errors
// that name the file and the field (ContentError). For the services' .cpp
// files only: it brings in the JSON library.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "core/bridge/EntityContainerContent.h"
#include "engine/base/Color.h"

namespace Game::ServiceContent {

using ZEMTFramework::Engine::ContentError;

// The resource's JSON object; throws when it is missing, malformed or not an object.
nlohmann::json LoadObject(const std::string& resourcePath);

// Required fields: a missing or mistyped one throws.
int Int(const nlohmann::json& object, const std::string& field, const std::string& file);
float Float(const nlohmann::json& object, const std::string& field, const std::string& file);
bool Bool(const nlohmann::json& object, const std::string& field, const std::string& file);
std::string Text(const nlohmann::json& object, const std::string& field, const std::string& file);
glm::vec3 Vec3(const nlohmann::json& value, const std::string& field, const std::string& file);
engine::Color Colour(const nlohmann::json& value, const std::string& field, const std::string& file);
// An array (empty when the field is absent).
const nlohmann::json& List(const nlohmann::json& object, const std::string& field, const std::string& file);
std::vector<glm::vec3> Vec3List(const nlohmann::json& object, const std::string& field, const std::string& file);

// Optional forms: absent or null gives the fallback.
float FloatOr(const nlohmann::json& object, const std::string& field, float fallback, const std::string& file);
std::string TextOr(const nlohmann::json& object, const std::string& field, const std::string& file);

// An enumeration by its names (the index is the value).
template <std::size_t N>
int Enum(const nlohmann::json& value, const std::array<const char*, N>& names, const std::string& field,
         const std::string& file) {
    if (value.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (value.get<std::string>() == names[i]) return static_cast<int>(i);
    std::string known;
    for (const char* name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    throw ContentError(file, field, "expected one of " + known);
}

}  // namespace Game::ServiceContent
