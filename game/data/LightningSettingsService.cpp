/*
 * Reads the lighting setups of the game modes and copies the chosen one into the global render
 * settings. Init loads every configured setup up front, so a wrong file shows at start-up and not
 * at a mode change, and then captures the settings in force as the default. Switching by mode and
 * returning to the default both go through SetSettings, which remembers the current setup and
 * skips one of the same name.
 */
#include "game/data/LightningSettingsService.h"

#include <array>

#include "game/services/ServiceContent.h"

namespace Game {

namespace {

// The result of looking up a name here is cast straight to ModeId, and likewise to
// engine::AmbientMode below, so both lists have to stay in step with their enums.
constexpr std::array<const char*, 4> kModeNames{"Unknown", "MainMode", "Parkour", "BigLocation"};
constexpr std::array<const char*, 4> kAmbientModes{"Skybox", "Trilight", "Flat", "Custom"};

}  // namespace

std::shared_ptr<LightningSetup> LightningSetup::Load(const std::string& file, const std::string& name) {
    const nlohmann::json json = ServiceContent::LoadObject(file);
    auto setup = std::make_shared<LightningSetup>();
    setup->name = name;
    // The sky may be missing or null, which leaves the pointer null and clears the scene's skybox
    // when the setup is applied. The ambient mode and both colours are required.
    if (auto sky = json.find("Skybox"); sky != json.end() && !sky->is_null()) {
        if (!sky->is_object()) throw ServiceContent::ContentError(file, "Skybox", "expected a material or null");
        setup->Skybox = engine::Material::FromJson(*sky, file + ": field \"Skybox\"");
        setup->Skybox->SetName(name + "Skybox");
    }
    auto mode = json.find("AmbientMode");
    if (mode == json.end()) throw ServiceContent::ContentError(file, "AmbientMode", "missing");
    setup->AmbientMode =
        static_cast<engine::AmbientMode>(ServiceContent::Enum(*mode, kAmbientModes, "AmbientMode", file));
    for (const char* field : {"ShadowColor", "AmbientColor"}) {
        auto it = json.find(field);
        if (it == json.end()) throw ServiceContent::ContentError(file, field, "missing");
        (std::string(field) == "ShadowColor" ? setup->ShadowColor : setup->AmbientColor) =
            ServiceContent::Colour(*it, field, file);
    }
    return setup;
}

LightningConfigs LightningConfigs::Load(const std::string& resourcePath) {
    const nlohmann::json json = ServiceContent::LoadObject(resourcePath);
    // Keeps the trailing slash: "StaticData/Lightning/LightningConfig" gives
    // "StaticData/Lightning/", to which the setup's name is added. A path without a slash gives an
    // empty folder, since npos + 1 wraps to 0.
    const std::string folder = resourcePath.substr(0, resourcePath.find_last_of('/') + 1);
    LightningConfigs configs;
    auto setups = json.find("LightningSetups");
    if (setups == json.end() || !setups->is_object())
        throw ServiceContent::ContentError(resourcePath, "LightningSetups", "expected an object of mode names");
    for (const auto& [modeName, setupName] : setups->items()) {
        const std::string field = "LightningSetups." + modeName;
        const auto mode =
            static_cast<ModeId>(ServiceContent::Enum(nlohmann::json(modeName), kModeNames, field, resourcePath));
        if (!setupName.is_string() || setupName.get<std::string>().empty())
            throw ServiceContent::ContentError(resourcePath, field, "expected a setup name");
        configs.LightningSetups[mode] =
            LightningSetup::Load(folder + setupName.get<std::string>(), setupName.get<std::string>());
    }
    return configs;
}

void LightningSettingsService::Init() {
    _lightningConfigs = LightningConfigs::Load();
    isInitialized = true;
    CacheDefaultSettings();
}

void LightningSettingsService::CacheDefaultSettings() {
    auto setup = std::make_shared<LightningSetup>();
    // The material is copied, so the default setup owns its own sky whatever becomes of the one in
    // the scene.
    if (engine::Material* sky = engine::RenderSettings::skybox.Get())
        setup->Skybox = std::make_shared<engine::Material>(*sky);
    setup->AmbientMode = engine::RenderSettings::ambientMode;
    setup->ShadowColor = engine::RenderSettings::subtractiveShadowColor;
    setup->AmbientColor = engine::RenderSettings::ambientLight;
    _defaultSettings = std::move(setup);
}

void LightningSettingsService::SetLightningSettings(ModeId mode) {
    // Uses find because operator[] would insert a null setup for an unknown mode.
    auto it = _lightningConfigs.LightningSetups.find(mode);
    if (it != _lightningConfigs.LightningSetups.end()) SetSettings(it->second);
}

void LightningSettingsService::SetSettings(const std::shared_ptr<LightningSetup>& setup) {
    // Covers SetDefaultSettings being called before Init has captured anything.
    if (!setup) return;
    // Setups are told apart by name, not by identity.
    if (_currentLightningSetup && _currentLightningSetup->name == setup->name) return;
    // Keeps shared ownership of the setup, and so of its sky, while the render settings are given
    // only the raw pointer.
    _currentLightningSetup = setup;
    engine::RenderSettings::skybox = setup->Skybox.get();
    engine::RenderSettings::ambientMode = setup->AmbientMode;
    engine::RenderSettings::subtractiveShadowColor = setup->ShadowColor;
    engine::RenderSettings::ambientLight = setup->AmbientColor;
    engine::RenderSettings::UpdateEnvironment();
}

}  // namespace Game
