#pragma once
// Reading the fields of the game's window, preview and popup behaviours from
// content. A field naming another object is a path from the behaviour's own
// object (see data/README.md), resolved when the object wakes; the
// behaviours bind what they need after that.
#include <functional>
#include <initializer_list>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"
#include "engine/scene/ContentFields.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework::Content {

// The plain fields are the engine's content fields, and a colour besides.
using engine::ContentFields::Only;
using engine::ContentFields::Read;
// [r, g, b] or [r, g, b, a], 0..1.
void Read(const nlohmann::json& j, const char* field, engine::Color& out);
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

// The content type `type`: adds T after the object's link resolver, so T's
// links hold when it wakes, then reads its fields. Body in WindowContent-inl.h.
template <class T>
void Register(const char* type, std::function<void(engine::GameObject&, T&, const nlohmann::json&)> read);
// A link to the component V on the object the path leads to (the object
// itself for V = GameObject, its transform for V = Transform); nothing
// fitting there is logged.
template <class Owner, class V>
void LinkTo(engine::GameObject& go, const nlohmann::json& j, const char* field, engine::Handle<V> Owner::*member);
// The flags of a screen or popup (LockMove, LockCamera, HideHUD, ShowCursor,
// PauseGame, PauseAllSounds, PauseMusic), each optional; the caller's Only
// says which of them its type takes from content.
template <class S>
void ReadScreenFlags(const nlohmann::json& j, S& s);

}  // namespace DunroFramework::Content
