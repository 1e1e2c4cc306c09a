/*
 * Implements the fog, sky box and grey scale effects together with the reading of their assets.
 * The shared base reads the identifier, icon and duration, and each effect adds its references to
 * setups. Activate marks an effect alive with its full duration, and Deactivate puts a default
 * look back and marks it inactive. Fog writes the global render settings, the sky box goes through
 * the lighting service, and grey scale writes shared materials, so their changes show beyond the
 * effect object itself.
 */
#include "gameplay/effects/AssetGameEffects.h"

#include <algorithm>

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "engine/render-state/Material.h"
#include "engine/render-state/RenderSettings.h"
#include "engine/render-state/Rendering.h"
#include "game/data/GameModes.h"
#include "game/data/LightningSettingsService.h"
#include "game/services/ServiceLocator.h"

namespace Gameplay {

using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;
using Fields::ContentError;

namespace {

// Reads a colour into `target`, which is written only after every component has passed its check,
// so a bad entry leaves it as it was.
void ReadFogColour(const nlohmann::json& fields, const char* name, engine::Color& target, const std::string& file) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        throw ContentError(file, name, "expected [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [0.2, 0.3, 0.4] gives an opaque colour.
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) throw ContentError(file, name, "expected numbers");
        c[i] = (*it)[i].get<float>();
    }
    target = engine::Color{c[0], c[1], c[2], c[3]};
}

}  // namespace

IGameEffect* AssetGameEffect::Initialize() {
    isAlive = false;
    state = EffectState::Inactive;
    remainingTime = duration;
    return this;
}

// Reads the common fields. The identifier is required because the effect's numeric id is derived
// from it.
void AssetGameEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    GameEffect::ReadFields(fields, assets, file);
    std::string identifier;
    Fields::Read(fields, "Identifier", identifier, file);
    if (identifier.empty()) throw ContentError(file, "Identifier", "an effect needs its identifier");
    id = ZEMTFramework::Core::IndexGenerator::GetIndexForType(identifier);
    Fields::Read(fields, "Icon", icon, file);
    Fields::Read(fields, "Duration", duration, file);
    // The time left was set from the old duration, so it has to follow the one just read.
    remainingTime = duration;
}

void FogSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                          const std::string& file) {
    ReadFogColour(fields, "FogColor", FogColor, file);
    Fields::Read(fields, "FogDensity", FogDensity, file);
    Fields::Read(fields, "FogStartDistance", FogStartDistance, file);
    Fields::Read(fields, "FogEndDistance", FogEndDistance, file);
}

namespace {
void ApplyFog(const FogSetup* setup) {
    // Without a setup the current fog values stay in force; only the on/off flag changes in the
    // callers.
    if (!setup) return;
    engine::RenderSettings::fogColor = setup->FogColor;
    engine::RenderSettings::fogDensity = setup->FogDensity;
    engine::RenderSettings::fogStartDistance = setup->FogStartDistance;
    engine::RenderSettings::fogEndDistance = setup->FogEndDistance;
}
}  // namespace

void FogEffect::Activate(const IEffectProperties*) {
    ZEMTDebug::Log("Activate Fog");
    isAlive = true;
    remainingTime = duration;
    state = EffectState::Active;
    engine::RenderSettings::fog = true;
    ApplyFog(_fogEffectSetup);
}

void FogEffect::Deactivate() {
    engine::RenderSettings::fog = false;
    // The default values are written even though fog is now off, so whoever turns it on again does
    // not inherit the effect's look.
    ApplyFog(_fogDefaultSetup);
    isAlive = false;
    state = EffectState::Inactive;
}

void FogEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                           const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    Fields::Ref(fields, "_fogDefaultSetup", _fogDefaultSetup, assets, file);
    Fields::Ref(fields, "_fogEffectSetup", _fogEffectSetup, assets, file);
}

void SkyBoxEffect::Activate(const IEffectProperties*) {
    ZEMTDebug::Log("Activate SkyBox");
    // The lighting service is optional: without it the effect still becomes active and runs its
    // time, but the sky does not change.
    if (auto* lighting = Game::ServiceLocator::TryGet<Game::LightningSettingsService>())
        lighting->SetSettings(lightningSetup);
    state = EffectState::Active;
    isAlive = true;
    remainingTime = duration;
}

void SkyBoxEffect::Deactivate() {
    auto* lighting = Game::ServiceLocator::TryGet<Game::LightningSettingsService>();
    auto* modes = Game::ServiceLocator::TryGet<Game::GameModeInfoService>();
    // The previous lighting is not remembered; it is chosen again from the current game mode. If
    // either service is missing, the effect's lighting stays.
    if (lighting && modes) lighting->SetLightningSettings(modes->GetModeId());
    isAlive = false;
    state = EffectState::Inactive;
}

void SkyBoxEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                              const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    std::string setup;
    Fields::Read(fields, "lightningSetup", setup, file);
    // No name means no load, and lightningSetup keeps its value.
    if (setup.empty()) return;
    try {
        lightningSetup = Game::LightningSetup::Load("StaticData/Lightning/" + setup, setup);
    } catch (const std::exception& e) {
        // Load failures are rethrown as content errors so that the message names the asset file
        // and field.
        throw ContentError(file, "lightningSetup", e.what());
    }
}

void GrayScaleEffectSetup::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                      const std::string& file) {
    Fields::Read(fields, "Duration", Duration, file);
    Fields::Read(fields, "StartValue", StartValue, file);
    Fields::Read(fields, "FinishValue", FinishValue, file);
    Fields::Read(fields, "ShaderNameField", ShaderNameField, file);
}

// Forgets everything gathered from the level, so the next Activate collects its materials afresh.
IGameEffect* GrayScaleEffect::Initialize() {
    AssetGameEffect::Initialize();
    _currentLevel = nullptr;
    _sharedRenderAspect = nullptr;
    _sharedMaterials.clear();
    // The body-part list is the game factory's own: forgotten, not emptied.
    _bodyPartMaterials = nullptr;
    return this;
}

// Collects the materials to fade on the first activation for a level, then starts the fade. Later
// activations reuse the lists until Initialize clears them or the level handle reads as none.
// Without a UniqueMeshRendererAspect on the level it returns early, and neither isAlive nor state
// is touched.
void GrayScaleEffect::Activate(const IEffectProperties*) {
    IGameEffectScene* scene = Game::ServiceLocator::TryGet<IGameEffectScene>();
    if (!_currentLevel && scene) {
        engine::GameObject* level = scene->CurrentLevel();
        _currentLevel = level;
        _bodyPartMaterials = scene->BodyPartMaterials();
        UniqueMeshRendererAspect* aspect = level ? level->GetComponent<UniqueMeshRendererAspect>() : nullptr;
        if (!aspect) {
            ZEMTDebug::LogWarning("GrayScaleEffect: the level template has no UniqueMeshRendererAspect: " +
                                  (level ? level->name() : std::string("no level")));
            return;
        }
        _sharedRenderAspect = aspect;
        // Materials of an earlier level must go before this level's are added.
        _sharedMaterials.clear();
        // Parts come first, then the level's meshes. Null parts and renderers without a material
        // are skipped, and a material shared by several renderers is listed once for each, which
        // only repeats the same write.
        for (engine::GameObject* part : scene->PartsOnGround()) {
            engine::Renderer* renderer = part ? part->GetComponentInChildren<engine::Renderer>() : nullptr;
            if (renderer && renderer->sharedMaterial()) _sharedMaterials.push_back(renderer->sharedMaterial());
        }
        for (const auto& mesh : aspect->AllMesh())
            if (engine::Renderer* renderer = mesh.Get())
                if (renderer->sharedMaterial()) _sharedMaterials.push_back(renderer->sharedMaterial());
    }
    // Also reached when the level was stored earlier but its aspect was missing or has since been
    // destroyed.
    if (!_sharedRenderAspect) {
        engine::GameObject* level = _currentLevel.Get();
        ZEMTDebug::Log("GrayScaleEffect: no UniqueMeshRendererAspect for Materials on " +
                       (level ? level->name() : std::string()));
        return;
    }
    ZEMTDebug::Log("Activate GrayScaleEffect");
    // Restarts the fade from StartValue, also when the effect is activated again halfway.
    currentTime = 0.f;
    isAlive = true;
    remainingTime = duration;
    state = EffectState::Active;
}

// Writes one saturation value to the level, part and body-part materials, under both the
// configured field name and BASE_SATURATION. The body-part list belongs to the game factory and is
// read through its pointer on each call, so changes to that list are picked up.
void GrayScaleEffect::Write(float value) {
    const std::string field = _setup ? _setup->ShaderNameField : std::string("_Saturation");
    auto write = [&](engine::Material* m) {
        if (!m) return;
        m->SetFloat(field, value);
        m->SetFloat(BaseSaturation, value);
    };
    for (engine::Material* m : _sharedMaterials) write(m);
    if (_bodyPartMaterials)
        for (engine::Material* m : *_bodyPartMaterials) write(m);
}

// Moves the fade forward by one frame. Without a setup or time left, the materials keep the last
// value written.
void GrayScaleEffect::Tick() {
    if (!_setup || remainingTime <= 0.f) return;
    currentTime += engine::Time::deltaTime();
    // With StartValue 1, FinishValue 0 and Duration 2, half a second gives t = 0.25 and a value of
    // 0.75. A Duration of 0 skips the division and goes straight to FinishValue.
    const float t = _setup->Duration > 0.f ? std::clamp(currentTime / _setup->Duration, 0.f, 1.f) : 1.f;
    _lerpedValue = _setup->StartValue + (_setup->FinishValue - _setup->StartValue) * t;
    Write(_lerpedValue);
    // Stops the clock at the end of the fade, so it does not keep growing while the effect lasts.
    currentTime = std::min(currentTime, _setup->Duration);
}

void GrayScaleEffect::Deactivate() {
    // The materials are shared and keep what was written to them, so the start value has to be put
    // back. It is the setup's StartValue, not a value read from the materials beforehand.
    if (_setup) Write(_setup->StartValue);
    isAlive = false;
    state = EffectState::Inactive;
}

void GrayScaleEffect::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    AssetGameEffect::ReadFields(fields, assets, file);
    Fields::Ref(fields, "_setup", _setup, assets, file);
}

}  // namespace Gameplay
