/*
 * Turns JSON descriptions into live objects or templates, with a registry that maps component type
 * names to builder functions. BuildTemplate and LoadSceneObjects make the root objects, and
 * FillObjectFromJson fills each one and calls itself for the children. A path string called
 * `where` grows along the way, so an error deep in a tree can say which object it came from. The
 * registry is shared static state: a type has to be registered before a description that names it
 * is loaded.
 */
#include "engine/scene/Prefab.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The static lives inside the function, so it is constructed on first use and registering from
// another file's static initializer works too.
std::map<std::string, ComponentRegistry::Builder>& Builders() {
    static std::map<std::string, ComponentRegistry::Builder> builders;
    return builders;
}

// The engine's own builders, kept apart so that Reset can restore them after games have added or
// replaced types.
std::map<std::string, ComponentRegistry::Builder>& EngineTypes() {
    static std::map<std::string, ComponentRegistry::Builder> builders;
    return builders;
}

[[noreturn]] void Bad(const std::string& where, const char* field, const std::string& what) {
    throw std::runtime_error(where + ": field \"" + field + "\" " + what);
}

// Expects `field` to be present, so callers test contains() first. Whole numbers are accepted and
// converted: [0, 1, 0] gives (0, 1, 0), while [0, 1] throws.
glm::vec3 ReadVec3(const nlohmann::json& j, const char* field, const std::string& where) {
    const auto& v = j.at(field);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        Bad(where, field, "must be an array of 3 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Also the check that the description is an object at all, so it runs before anything else reads
// `j`. A missing name is allowed and gives "GameObject".
std::string NameOf(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + ": an object description must be a JSON object");
    if (!j.contains("name")) return "GameObject";
    if (!j.at("name").is_string()) Bad(where, "name", "must be a string");
    return j.at("name").get<std::string>();
}

bool ActiveOf(const nlohmann::json& j, const std::string& where) {
    if (!j.contains("active")) return true;
    if (!j.at("active").is_boolean()) Bad(where, "active", "must be true or false");
    return j.at("active").get<bool>();
}

}  // namespace

// A second registration under the same name replaces the first.
void ComponentRegistry::Register(std::string type, Builder builder) {
    Builders()[std::move(type)] = std::move(builder);
}
void ComponentRegistry::RegisterEngineType(std::string type, Builder builder) {
    // emplace leaves an existing entry alone, so a game's builder registered earlier stays in use.
    // Both arguments are copied here because the next line moves from them.
    Builders().emplace(type, builder);
    EngineTypes()[std::move(type)] = std::move(builder);
}
bool ComponentRegistry::Has(const std::string& type) { return Builders().count(type) != 0; }
void ComponentRegistry::Reset() { Builders() = EngineTypes(); }
bool ComponentRegistry::Build(GameObject& object, const std::string& type, const nlohmann::json& json) {
    const Builder* builder = Find(type);
    if (!builder) return false;
    (*builder)(object, json);
    return true;
}
// The pointer refers to the map's own entry. Adding other types does not move it, but Reset
// reassigns the map, so don't keep it across that call.
const ComponentRegistry::Builder* ComponentRegistry::Find(const std::string& type) {
    auto it = Builders().find(type);
    return it == Builders().end() ? nullptr : &it->second;
}

// Fields that are absent leave the object's current values untouched. Components are built before
// children, so a builder that looks for child objects finds none from this description yet.
void FillObjectFromJson(GameObject& go, const nlohmann::json& j, const std::string& where) {
    if (j.contains("tag")) {
        if (!j.at("tag").is_string()) Bad(where, "tag", "must be a string");
        go.SetTag(j.at("tag").get<std::string>());
    }
    if (j.contains("layer")) {
        if (!j.at("layer").is_number_integer()) Bad(where, "layer", "must be an integer");
        go.SetLayer(j.at("layer").get<int>());
    }
    Transform* t = go.transform();
    if (j.contains("position")) t->SetLocalPosition(ReadVec3(j, "position", where));
    if (j.contains("euler")) t->SetLocalRotation(glm::quat(glm::radians(ReadVec3(j, "euler", where))));
    // Applied after "euler", so "rotation" wins when both are given.
    if (j.contains("rotation")) {
        const auto& r = j.at("rotation");
        if (!r.is_array() || r.size() != 4) Bad(where, "rotation", "must be an array of 4 numbers (x, y, z, w)");
        // The JSON puts w last but glm's constructor takes it first: [0, 0, 0, 1] becomes quat(1,
        // 0, 0, 0), the identity.
        t->SetLocalRotation(glm::quat(r[3].get<float>(), r[0].get<float>(), r[1].get<float>(), r[2].get<float>()));
    }
    if (j.contains("scale")) t->SetLocalScale(ReadVec3(j, "scale", where));
    if (j.contains("components")) {
        if (!j.at("components").is_array()) Bad(where, "components", "must be an array");
        std::size_t i = 0;
        for (const auto& c : j.at("components")) {
            // With `where` as "scene Coin/Gem", the first component's errors start with "scene
            // Coin/Gem component 0".
            const std::string cw = where + " component " + std::to_string(i++);
            if (!c.is_object() || !c.contains("type") || !c.at("type").is_string())
                throw std::runtime_error(cw + ": field \"type\" is missing");
            const std::string type = c.at("type").get<std::string>();
            // Looks the builder up directly instead of calling Build, so an unknown type can be
            // reported with the component's path rather than as a plain false.
            const ComponentRegistry::Builder* builder = ComponentRegistry::Find(type);
            if (!builder) throw std::runtime_error(cw + ": field \"type\" names an unknown component " + type);
            try {
                (*builder)(go, c);
            } catch (const std::exception& e) {
                // A component's own content errors get the object path too.
                throw std::runtime_error(cw + " (" + type + "): " + e.what());
            }
        }
    }
    if (j.contains("children")) {
        if (!j.at("children").is_array()) Bad(where, "children", "must be an array");
        for (const auto& cj : j.at("children")) {
            // The child's own path needs its name, so an error in the name itself is reported
            // under the parent's path.
            const std::string name = NameOf(cj, where);
            const std::string cw = where + "/" + name;
            // Read before the child is created, so a bad "active" value throws without leaving a
            // half-made child behind.
            const bool active = ActiveOf(cj, cw);
            GameObject* child = go.CreateChild(name);
            child->SetActive(false);  // wakes with the whole hierarchy
            FillObjectFromJson(*child, cj, cw);
            child->SetActive(active);
        }
    }
}

std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& j, const std::string& where) {
    const std::string name = NameOf(j, where);
    auto root = GameObject::CreateTemplate(name);
    FillObjectFromJson(*root, j, where + " " + name);
    // The active flag is set last, after the components and children are in place.
    root->SetActive(ActiveOf(j, where));
    return root;
}

std::vector<GameObject*> LoadSceneObjects(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object() || !j.contains("objects") || !j.at("objects").is_array())
        throw std::runtime_error(where + ": field \"objects\" must be an array");
    std::vector<GameObject*> built;
    try {
        for (const auto& oj : j.at("objects")) {
            const std::string name = NameOf(oj, where);
            const std::string ow = where + " " + name;
            const bool active = ActiveOf(oj, ow);
            GameObject* go = GameObject::Create(name);
            // Recorded before it is filled, so an object whose description fails halfway is also
            // in the list that the catch block destroys.
            built.push_back(go);
            go->SetActive(false);
            FillObjectFromJson(*go, oj, ow);
            go->SetActive(active);
        }
    } catch (...) {
        // Objects finished earlier in the same load go as well, then the original exception
        // carries on to the caller.
        for (GameObject* go : built) Object::Destroy(go);
        throw;
    }
    return built;
}

}  // namespace engine
