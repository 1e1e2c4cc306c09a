#pragma once
// Reading the fields of the game's window, preview and popup behaviours from
// content. A field naming another object is a path from the behaviour's own
// object (see data/README.md), resolved when the object wakes; the
// behaviours bind what they need after that.
#include <functional>
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/GameObject.h"

namespace DunroFramework::Content {

// Refuses a member of `j` not in `fields` ("type" aside).
void Only(const nlohmann::json& j, std::initializer_list<const char*> fields);
void Get(const nlohmann::json& j, const char* field, float& out);
void Get(const nlohmann::json& j, const char* field, bool& out);
void Get(const nlohmann::json& j, const char* field, std::string& out);
// [r, g, b] or [r, g, b, a], 0..1.
void Get(const nlohmann::json& j, const char* field, engine::Color& out);
// Looks the scriptable asset `field` names up when `go` wakes (the assets are
// loaded after the templates); a name that is not there is logged.
void LinkAsset(engine::GameObject& go, const nlohmann::json& j, const char* field,
               std::function<bool(engine::GameObject& self, const std::string& name)> apply);
// Runs `apply` with the object `field`'s path leads to, when `go` wakes and
// before the behaviours added after this call wake. Nothing without the field.
void Link(engine::GameObject& go, const nlohmann::json& j, const char* field,
          std::function<void(engine::GameObject& self, engine::GameObject* target)> apply);
// Makes sure the links of `go` resolve before a behaviour added next wakes.
void PrepareLinks(engine::GameObject& go);

}  // namespace DunroFramework::Content
