/*
 * Field readers and link helpers used when JSON content becomes components. A value of the wrong
 * type throws at once and names the field, whereas object paths and asset names are handed to the
 * object's UILinks with a callback. An asset that can't be applied is logged, not thrown. Link and
 * LinkAsset treat an absent or null field as no link.
 */
#include "DunroFramework/windows/stack/WindowContent.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "engine/base/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIJson.h"

namespace DunroFramework::Content {

namespace {

[[noreturn]] void Bad(const char* field, const std::string& what) {
    throw std::runtime_error(std::string("field \"") + field + "\" " + what);
}

}  // namespace

void Read(const nlohmann::json& j, const char* f, engine::Color& out) {
    // An absent field keeps the caller's default, but null isn't skipped here: it fails the array
    // test and throws.
    if (!j.contains(f)) return;
    const nlohmann::json& v = j.at(f);
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4);
    for (std::size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
    if (!ok) Bad(f, "must be [r, g, b] or [r, g, b, a]");
    // Reached only after every element passed, so out is never half written. [1, 0.5, 0] becomes
    // an opaque colour with alpha 1.
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}

void LinkAsset(engine::GameObject& go, const nlohmann::json& j, const char* f,
               std::function<bool(engine::GameObject& self, const std::string& name)> apply) {
    if (!j.contains(f) || j.at(f).is_null()) return;
    if (!j.at(f).is_string()) Bad(f, "must be an asset name (a string)");
    PrepareLinks(go);
    const std::string name = j.at(f).get<std::string>();
    // The callback ignores its target argument: apply works from the object itself and the name.
    // Everything is captured by value, since j and f may be gone when it runs.
    go.GetComponent<engine::UILinks>()->Add("", [apply, name, field = std::string(f)](engine::GameObject& self,
                                                                                      engine::GameObject*) {
        if (!apply(self, name))
            engine::Log::Error("'" + self.name() + "': field \"" + field + "\": no asset \"" + name + "\" of its kind");
    });
}

void PrepareLinks(engine::GameObject& go) {
    // Repeated calls are harmless: the object keeps a single UILinks that collects the links of
    // all its fields.
    if (!go.GetComponent<engine::UILinks>()) go.AddComponent<engine::UILinks>();
}

void Link(engine::GameObject& go, const nlohmann::json& j, const char* f,
          std::function<void(engine::GameObject& self, engine::GameObject* target)> apply) {
    if (!j.contains(f) || j.at(f).is_null()) return;
    if (!j.at(f).is_string()) Bad(f, "must be a path (a string)");
    PrepareLinks(go);
    // A screen's close or back button is also its way back (Escape, a gamepad's B, the platform's Back).
    const std::string_view field(f);
    // Comparing through string_view compares text; == on the raw pointer would compare addresses.
    // The wrapper takes over the original callback and calls it after marking, so the caller's
    // link is still made.
    if (field == "closeButton" || field == "mainBackButton" || field == "backToTypeButton")
        apply = [apply = std::move(apply)](engine::GameObject& self, engine::GameObject* target) {
            // A missing target or one without a Button is not marked, but apply still runs and can
            // report it.
            if (target && target->GetComponent<engine::Button>()) engine::BackButton::Mark(target);
            apply(self, target);
        };
    go.GetComponent<engine::UILinks>()->Add(j.at(f).get<std::string>(), std::move(apply));
}

}  // namespace DunroFramework::Content
