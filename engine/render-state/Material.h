#pragma once
// Materials: a shader name and named colour, float and texture properties,
// plus shader keywords. Renderers refer to a shared material (content or
// code owns it) or make an instance of their own (Rendering.h). Textures are
// held shared, so a texture made at run time lives as long as a material
// uses it.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/render-state/Texture2D.h"

namespace engine {

class Material : public Object {
public:
    explicit Material(std::string name = {}, std::string shader = "Standard");
    // A copy is a new material with the same shader, properties and keywords.
    Material(const Material& other) = default;

    // {"shader": "...", "colors": {"_Color": [r, g, b, a]}, "floats": {"_Glossiness": 0.5},
    //  "keywords": ["..."]}; throws std::runtime_error naming `where`.
    static std::unique_ptr<Material> FromJson(const nlohmann::json& json, const std::string& where);

    std::string shaderName;

    bool HasProperty(std::string_view property) const;
    // A property never set reads as transparent black, 0, or null.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    Texture2D* GetTexture(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
