/*
 * Finds an action in two stages: an identifier id selects a row of the settings table, and that
 * row's action name is then searched for through the maps of the asset.
 */
#include "game/input/InputActionsComponent.h"

#include "engine/input/InputActions.h"

namespace Components {

bool InputActionsComponent::TryGetInputAction(int index, engine::InputAction*& action) const {
    action = nullptr;
    for (const auto& settings : inputActionSettings) {
        // Rows without an identifier are passed over. The first row with the id decides: if its
        // action name is in no map the lookup fails, and later rows with that id are not tried.
        if (!settings.Identifier || settings.Identifier->Id() != index) continue;
        return TryGetInputAction(settings.ActionName, action);
    }
    return false;
}

bool InputActionsComponent::TryGetInputAction(std::string_view name, engine::InputAction*& action) const {
    action = nullptr;
    if (!actions) return false;
    for (const auto& map : actions->actionMaps()) {
        for (const auto& candidate : map->actions()) {
            if (candidate->name() == name) {
                action = candidate.get();
                return true;
            }
        }
    }
    return false;
}

const InputActionSettings* InputActionsComponent::FindSettings(std::string_view actionName) const {
    for (const auto& settings : inputActionSettings)
        if (settings.ActionName == actionName) return &settings;
    return nullptr;
}

}  // namespace Components
