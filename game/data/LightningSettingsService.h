#pragma once
// The scene's sky and ambient lighting per game mode. Init captures the
// render settings in force at boot as the default setup (it has no name);
// a setup is applied only when its name differs from the current one's, so
// applying one twice changes the settings once.
//
// Content: "StaticData/Lightning/LightningConfig" maps mode names to setup
// resources beside it,
//   {"LightningSetups": {"MainMode": "MainModeLightning"}}
// and a setup is
//   {"Skybox": <material record or null>, "AmbientMode": "Flat",
//    "ShadowColor": [r, g, b, a], "AmbientColor": [r, g, b, a]}
#include <map>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/RenderSettings.h"
#include "game/data/GameModes.h"
#include "game/services/Initializable.h"

namespace Game {

struct LightningSetup {
    std::string name;
    std::shared_ptr<engine::Material> Skybox;
    engine::AmbientMode AmbientMode = engine::AmbientMode::Skybox;
    engine::Color ShadowColor;
    engine::Color AmbientColor;

    // One setup resource (the format above), named `name`; a wrong file
    // throws ContentError naming it and the field.
    static std::shared_ptr<LightningSetup> Load(const std::string& file, const std::string& name);
};

struct LightningConfigs {
    static constexpr const char* Path = "StaticData/Lightning/LightningConfig";
    std::map<ModeId, std::shared_ptr<LightningSetup>> LightningSetups;

    // Throws ContentError naming the file and the field.
    static LightningConfigs Load(const std::string& resourcePath = Path);
};

class LightningSettingsService final : public IInitializable {
public:
    // Loads the configs (a wrong file throws ContentError), then captures
    // the current render settings as the default.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    void CacheDefaultSettings();
    // A mode without a setup changes nothing.
    void SetLightningSettings(ModeId mode);
    void SetSettings(const std::shared_ptr<LightningSetup>& setup);
    void SetDefaultSettings() { SetSettings(_defaultSettings); }

    const std::shared_ptr<LightningSetup>& CurrentSetup() const { return _currentLightningSetup; }

private:
    bool isInitialized = false;
    LightningConfigs _lightningConfigs;
    std::shared_ptr<LightningSetup> _currentLightningSetup;
    std::shared_ptr<LightningSetup> _defaultSettings;
};

}  // namespace Game
