#pragma once
// Joins the settings screen's two volume settings to the sound systems: at
// start they take the current volumes, and every later change becomes a
// ChangeVolumeCommand to world 0.
#include <memory>

#include "core/base/Markers.h"
#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "game/services/SettingVariable.h"

namespace Components {

ZEMT_COMPONENT
class LegacyVolumeComponent : public ZEMTFramework::Core::BaseComponent {
public:
    std::shared_ptr<Game::IFloatSetting> MusicVolumeVariable;
    std::shared_ptr<Game::IFloatSetting> SFXVolumeVariable;
};

}  // namespace Components

namespace Systems {

ZEMT_SYSTEM
class LegacyVolumeSystem : public ZEMTFramework::Core::BaseSystem {
public:
    ZEMT_REQUIRED std::shared_ptr<Components::LegacyVolumeComponent> legacyVolumeComponent;

    void InitSystem() override;
};

}  // namespace Systems
