#pragma once
// The effects an asset stands for on its own: fog, sky and grey scale.
#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "gameplay/effects/TimedGameEffect.h"

namespace Game {
struct LightningSetup;
}

namespace Gameplay {

// The translated terms of the asset stand for the effect's texts.
class AssetGameEffect : public GameEffect, public TimedGameEffect {
public:
    std::string EffectName() const override { return GameEffect::EffectName(); }
    std::string Description() const override { return GameEffect::Description(); }
    IGameEffect* GetEffect() override { return this; }
    // Inactive, not alive, the full time left.
    IGameEffect* Initialize() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class FogSetup : public MorvaneFramework::ScriptableObject {
public:
    engine::Color FogColor{0.5f, 0.5f, 0.5f, 1.f};
    float FogDensity = 0.05f;
    float FogStartDistance = 10.f;
    float FogEndDistance = 50.f;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class FogEffect final : public AssetGameEffect {
public:
    FogSetup* _fogDefaultSetup = nullptr;
    FogSetup* _fogEffectSetup = nullptr;
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class SkyBoxEffect final : public AssetGameEffect {
public:
    std::shared_ptr<Game::LightningSetup> lightningSetup;
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class GrayScaleEffectSetup : public MorvaneFramework::ScriptableObject {
public:
    float Duration = 1.f;
    float StartValue = 1.f;
    float FinishValue = 0.f;
    std::string ShaderNameField = "_Saturation";
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// The mesh renderers of a level template whose shared materials the grey
// scale fades.
class UniqueMeshRendererAspect : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Renderer>> allMesh;
    const std::vector<engine::Handle<engine::Renderer>>& AllMesh() const { return allMesh; }
};

// What the effects need of the running level; the game factory provides it
// (registered in the service locator).
class IGameEffectScene {
public:
    virtual ~IGameEffectScene() = default;
    virtual engine::GameObject* CurrentLevel() = 0;
    virtual engine::GameObject* Player() = 0;
    // The factory's own list of body-part materials.
    virtual std::vector<engine::Material*>* BodyPartMaterials() = 0;
    // The player's parts lying on the ground, then the other parts.
    virtual std::vector<engine::GameObject*> PartsOnGround() = 0;
};

class GrayScaleEffect final : public AssetGameEffect {
public:
    static constexpr const char* BaseSaturation = "BASE_SATURATION";
    GrayScaleEffectSetup* _setup = nullptr;

    IGameEffect* Initialize() override;
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
    float LerpedValue() const { return _lerpedValue; }
    const std::vector<engine::Material*>& SharedMaterials() const { return _sharedMaterials; }

protected:
    void Tick() override;

private:
    void Write(float value);
    float currentTime = 0.f;
    float _lerpedValue = 0.f;
    std::vector<engine::Material*> _sharedMaterials;
    std::vector<engine::Material*>* _bodyPartMaterials = nullptr;
    engine::Handle<engine::GameObject> _currentLevel;
    engine::Handle<UniqueMeshRendererAspect> _sharedRenderAspect;
};

}  // namespace Gameplay
