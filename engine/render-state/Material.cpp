/*
 * Stores material properties by name in one map per kind, with keywords in a set, and builds a
 * material from JSON through the same setters that code uses. Names are not checked against the
 * shader, and one name may exist in several maps at once. Lookups take a string_view directly
 * because the containers compare with std::less<>; a std::string is made only when storing.
 */
#include "engine/render-state/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

Material::Material(std::string name, std::string shader) : Object(std::move(name)), shaderName(std::move(shader)) {}

bool Material::HasProperty(std::string_view property) const {
    // Tests for presence, not value: a texture set to null still counts.
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

Texture2D* Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // The pointer does not share ownership. It stays valid only while this material, or another
    // holder of the texture, keeps it.
    return it == textures_.end() ? nullptr : it->second.get();
}

void Material::DisableKeyword(std::string_view keyword) {
    // Finds first and erases by iterator, as std::set gained erase by a string_view key only in
    // C++23. An unknown keyword is ignored.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

std::unique_ptr<Material> Material::FromJson(const nlohmann::json& json, const std::string& where) {
    auto fail = [&](const std::string& why) { throw std::runtime_error("Material \"" + where + "\": " + why); };
    if (!json.is_object()) fail("not a JSON object");
    // Without a "name" the material is named after `where`. The unique_ptr frees the half-filled
    // material if a later check throws.
    auto material =
        std::make_unique<Material>(json.value("name", where), json.value("shader", std::string("Standard")));
    if (json.contains("colors")) {
        if (!json["colors"].is_object()) fail("\"colors\" is not an object");
        for (const auto& [property, c] : json["colors"].items()) {
            if (!c.is_array() || c.size() < 3 || c.size() > 4) fail("colour \"" + property + "\" is not [r, g, b, a]");
            for (const auto& v : c)
                if (!v.is_number()) fail("colour \"" + property + "\" holds a non-number");
            // Three components make an opaque colour: [0.2, 0.4, 0.6] gets alpha 1.
            material->SetColor(property, {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                          c.size() == 4 ? c[3].get<float>() : 1.f});
        }
    }
    if (json.contains("floats")) {
        if (!json["floats"].is_object()) fail("\"floats\" is not an object");
        for (const auto& [property, v] : json["floats"].items()) {
            if (!v.is_number()) fail("float \"" + property + "\" is not a number");
            material->SetFloat(property, v.get<float>());
        }
    }
    if (json.contains("keywords")) {
        if (!json["keywords"].is_array()) fail("\"keywords\" is not a list");
        for (const auto& k : json["keywords"]) {
            if (!k.is_string()) fail("\"keywords\" holds a non-text");
            // Repeated keywords collapse into one entry in the set.
            material->EnableKeyword(k.get<std::string>());
        }
    }
    return material;
}

}  // namespace engine
