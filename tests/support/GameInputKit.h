#pragma once
// The game's input asset as tests use it: Move (left stick), Jump (space),
// Interact (e), CamModeChange (c), Delta (mouse delta), Fire (left mouse
// button), Look (right stick), all in the first map, on world 0's input entity.
#include <memory>

#include "core/ecs/World.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"

namespace TestSupport {

inline std::shared_ptr<engine::InputActionAsset> MakeGameInputAsset() {
    auto asset = std::make_shared<engine::InputActionAsset>("PlayerInput");
    engine::InputActionMap& map = asset->AddActionMap("Player");
    map.AddAction("Move", engine::InputActionType::Value, "<Gamepad>/leftStick");
    map.AddAction("Jump", engine::InputActionType::Button, "<Keyboard>/space");
    map.AddAction("Interact", engine::InputActionType::Button, "<Keyboard>/e");
    map.AddAction("CamModeChange", engine::InputActionType::Button, "<Keyboard>/c");
    map.AddAction("Delta", engine::InputActionType::PassThrough, "<Mouse>/delta");
    map.AddAction("Fire", engine::InputActionType::Button, "<Mouse>/leftButton");
    map.AddAction("Look", engine::InputActionType::Value, "<Gamepad>/rightStick");
    return asset;
}

// Puts the asset on a new entity of `world` with one settings entry per
// action (identifier named as the action) and enables it.
inline Components::InputActionsComponent* AddGameInput(ZEMTFramework::Core::World* world) {
    auto* entity = world->GetEntityFromPool("InputManager");
    auto* component = entity->AddComponent<Components::InputActionsComponent>();
    component->actions = MakeGameInputAsset();
    for (const auto& action : component->actions->actionMaps().front()->actions())
        component->inputActionSettings.push_back(
            {action->name(), std::make_shared<ZEMTFramework::Engine::InputIdentifier>(action->name())});
    component->actions->Enable();
    entity->Init();
    return component;
}

}  // namespace TestSupport
