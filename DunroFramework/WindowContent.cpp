/*
 * Reads typed fields from a behaviour's JSON and reports bad ones by throwing an error that names
 * the field. Links to other objects are collected on a UILinks component instead of being followed
 * at once.
 */
#include "DunroFramework/WindowContent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ui/UIJson.h"

namespace DunroFramework::Content {

namespace {

[[noreturn]] void Bad(const char* field, const std::string& what) {
    throw std::runtime_error(std::string("field \"") + field + "\" " + what);
}

}  // namespace

// With the fields "tool" and "key", an object holding "type" and "tool" passes, while a misspelt
// "tools" throws instead of being silently ignored.
void Only(const nlohmann::json& j, std::initializer_list<const char*> fields) {
    if (!j.is_object()) throw std::runtime_error("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type") continue;
        bool known = false;
        for (const char* f : fields) known = known || it.key() == f;
        if (!known) throw std::runtime_error("unknown field \"" + it.key() + "\"");
    }
}

void Get(const nlohmann::json& j, const char* f, float& out) {
    // An absent field leaves `out` untouched, so the caller's default stands. An explicit null
    // counts as present and fails the type check.
    if (!j.contains(f)) return;
    // Whole numbers pass as well: 3 is read as 3.0.
    if (!j.at(f).is_number()) Bad(f, "must be a number");
    out = j.at(f).get<float>();
}

void Get(const nlohmann::json& j, const char* f, bool& out) {
    if (!j.contains(f)) return;
    if (!j.at(f).is_boolean()) Bad(f, "must be true or false");
    out = j.at(f).get<bool>();
}

void Get(const nlohmann::json& j, const char* f, std::string& out) {
    if (!j.contains(f)) return;
    if (!j.at(f).is_string()) Bad(f, "must be a string");
    out = j.at(f).get<std::string>();
}

void PrepareLinks(engine::GameObject& go) {
    // Repeated calls keep the one component, so all links of an object share it.
    if (!go.GetComponent<engine::UILinks>()) go.AddComponent<engine::UILinks>();
}

void Link(engine::GameObject& go, const nlohmann::json& j, const char* f,
          std::function<void(engine::GameObject& self, engine::GameObject* target)> apply) {
    // Here, unlike in the Get functions, null means no link.
    if (!j.contains(f) || j.at(f).is_null()) return;
    if (!j.at(f).is_string()) Bad(f, "must be a path (a string)");
    PrepareLinks(go);
    go.GetComponent<engine::UILinks>()->Add(j.at(f).get<std::string>(), std::move(apply));
}

}  // namespace DunroFramework::Content
