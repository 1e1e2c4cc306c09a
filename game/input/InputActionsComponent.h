#pragma once
// The input-action asset of a world and the table that gives each action its
// input identifier. Services look actions up here by identifier id or name.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Attributes.h"
#include "core/base/Markers.h"
#include "core/blueprints/EngineIdentifierKinds.h"
#include "core/types/BaseComponent.h"
#include "core/types/IComponent.h"
#include "engine/Fwd.h"

namespace Components {

// One action of the asset, named, and the identifier whose id is its index
// in the input commands.
struct InputActionSettings {
    std::string ActionName;
    std::shared_ptr<ZEMTFramework::Engine::InputIdentifier> Identifier;
};

ZEMT_DOC(Doc::Input, "the input actions of the entity")
ZEMT_BLUEPRINT()
ZEMT_COMPONENT
class InputActionsComponent : public ZEMTFramework::Core::BaseComponent,
                              public ZEMTFramework::Core::IWorldSingleComponent {
public:
    std::shared_ptr<engine::InputActionAsset> actions;
    std::vector<InputActionSettings> inputActionSettings;

    engine::InputActionAsset* Actions() const { return actions.get(); }
    std::span<const InputActionSettings> InputActionSettingsView() const { return inputActionSettings; }

    // The first settings entry with that identifier id names the action; the
    // action is the first of that name in any map. False and null otherwise.
    bool TryGetInputAction(int index, engine::InputAction*& action) const;
    // The first action of that name in any map, maps and actions in order.
    bool TryGetInputAction(std::string_view name, engine::InputAction*& action) const;
    // The settings entry naming `actionName`, or null.
    const InputActionSettings* FindSettings(std::string_view actionName) const;
};

}  // namespace Components
