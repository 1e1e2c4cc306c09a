/*
 * Parses a JSON resource into an action asset and a settings table, checking that each row names
 * an action the asset holds. Both are built in locals and moved into the component after the last
 * check, which is what leaves it untouched on failure. Errors inside the try block are thrown,
 * then logged and turned into false in one place.
 */
#include "game/input/InputActionsContent.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"

namespace Game {

bool InputActionsContent::Load(Components::InputActionsComponent& component, std::string_view resourcePath) {
    using ZEMTFramework::Core::ZEMTDebug;
    const std::string file(resourcePath);
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) {
        ZEMTDebug::LogError("[Input] " + file + ": missing or not a JSON object");
        return false;
    }
    std::shared_ptr<engine::InputActionAsset> asset;
    std::vector<Components::InputActionSettings> settings;
    try {
        // Without a slash, find_last_of returns npos and npos + 1 wraps to 0, so the whole path
        // becomes the name. "Input/PlayerInputActions" gives "PlayerInputActions".
        const std::string name = file.substr(file.find_last_of('/') + 1);
        asset = std::shared_ptr<engine::InputActionAsset>(engine::InputActionAsset::FromJson(*json, name));
        // A missing list counts as an empty one, so the load can succeed with no rows.
        const nlohmann::json list = json->value("settings", nlohmann::json::array());
        if (!list.is_array()) throw std::invalid_argument("field \"settings\": expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& entry = list[i];
            // The quote opened here is closed by each message below: for i = 2 the text reads
            // field "settings[2].ActionName".
            const std::string where = "field \"settings[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains("ActionName") || !entry["ActionName"].is_string())
                throw std::invalid_argument(where + ".ActionName\": expected an action name");
            if (!entry.contains("Identifier") || !entry["Identifier"].is_string())
                throw std::invalid_argument(where + ".Identifier\": expected an identifier name");
            const std::string action = entry["ActionName"].get<std::string>();
            if (!asset->FindAction(action))
                throw std::invalid_argument(where + ".ActionName\": no action \"" + action + "\" in the maps");
            settings.push_back({action, std::make_shared<ZEMTFramework::Engine::InputIdentifier>(
                                            entry["Identifier"].get<std::string>())});
        }
    } catch (const std::exception& e) {
        ZEMTDebug::LogError("[Input] " + file + ": " + e.what());
        return false;
    }
    component.actions = std::move(asset);
    component.inputActionSettings = std::move(settings);
    return true;
}

}  // namespace Game
