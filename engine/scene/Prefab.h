#pragma once
// Scene objects described in JSON: templates (prefabs) and the objects of a
// scene. Components are made by name through the ComponentRegistry.
//
//   {"name": "Coin", "active": true, "tag": "Pickup", "layer": 3,
//    "position": [0, 1, 0], "euler": [0, 90, 0] (degrees) or "rotation": [x, y, z, w],
//    "scale": [1, 1, 1],
//    "components": [{"type": "Spin", ...the component's own fields...}],
//    "children": [ ...objects... ]}
//
// A scene file is {"objects": [ ...objects... ]}. Bad content throws
// std::runtime_error naming the object path and the field.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Builder = std::function<void(GameObject&, const nlohmann::json&)>;

    static void Register(std::string type, Builder builder);
    // Adds a T, then lets `configure` read the component's fields.
    template <class T>
    static void Register(std::string type, std::function<void(T&, const nlohmann::json&)> configure = {}) {
        Register(std::move(type), MakeBuilder<T>(std::move(configure)));
    }
    template <class T>
    static Builder MakeBuilder(std::function<void(T&, const nlohmann::json&)> configure) {
        return [configure = std::move(configure)](GameObject& go, const nlohmann::json& j) {
            T* component = go.AddComponent<T>();
            if (configure) configure(*component, j);
        };
    }
    // An engine room's own type (each room's RegisterXContent, which the
    // frame driver calls): kept by Reset. A game's type of the same name,
    // registered first, stays until Reset.
    static void RegisterEngineType(std::string type, Builder builder);
    static bool Has(const std::string& type);
    // Adds the component `type` to `object` from its JSON; false when the
    // type is unknown. Bad fields throw.
    static bool Build(GameObject& object, const std::string& type, const nlohmann::json& json);
    // Back to the engine's own types (the UI, physics, navigation and drawn components) only.
    static void Reset();

private:
    friend void FillObjectFromJson(GameObject&, const nlohmann::json&, const std::string&);
    static const Builder* Find(const std::string& type);
};

// Fills `object` (name aside) from its JSON description and makes its children.
void FillObjectFromJson(GameObject& object, const nlohmann::json& json, const std::string& where);

// A template hierarchy, owned by the caller.
std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& json, const std::string& where = "template");

// Creates the objects of a scene file in the active scene. Each object wakes
// once its whole hierarchy is built. Nothing is left behind on failure.
std::vector<GameObject*> LoadSceneObjects(const nlohmann::json& json, const std::string& where = "scene");

}  // namespace engine
