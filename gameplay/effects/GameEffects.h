#pragma once
// Game effects: timed changes of the running game, each known by the id of
// its identifier asset (the cat grab, gravity, grey scale, fog, sky). The
// game-effect service owns them, switches them on and off by id, ticks the
// active ones every frame and starts the cat grab while the use input is
// held. The full-screen tint the cataclysm zones use is here too.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "MorvaneFramework/app/SelmModifiers.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/IndexGenerator.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "game/services/ServiceDescriptions.h"
#include "game/services/UpdateService.h"

namespace engine {
class CharacterActor;
class Image;
class Material;
class Renderer;
class NormalMovement;
class InputAction;
struct Sprite;
}  // namespace engine

namespace Game {
struct LightningSetup;
}

namespace Gameplay {

enum class EffectState : int { Active = 0, Inactive = 1 };

class IEffectProperties {
public:
    virtual ~IEffectProperties() = default;
};

class IGameEffect : public Game::IUpdatable {
public:
    virtual int Id() const = 0;
    virtual std::string EffectName() const = 0;
    virtual std::string Description() const = 0;
    virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
    virtual engine::GameObject* View() const = 0;
    virtual float Duration() const = 0;
    virtual float RemainingTime() const = 0;
    virtual EffectState State() const = 0;
    // Made ready; the effect to keep.
    virtual IGameEffect* Initialize() = 0;
    virtual void Activate(const IEffectProperties* properties) = 0;
    virtual void Deactivate() = 0;
};

// An effect asset: its translated name and description, and the run-time
// effect it stands for.
class GameEffect : public MorvaneFramework::ScriptableObject {
public:
    std::string effectNameTerm, descriptionTerm;
    virtual std::string EffectName() const;
    virtual std::string Description() const;
    virtual IGameEffect* GetEffect() = 0;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class GameEffectCollection : public MorvaneFramework::ScriptableObject {
public:
    std::string _effectCollectionTerm;
    std::string _icon;
    std::vector<GameEffect*> _effects;

    std::string EffectCollectionName() const;
    std::shared_ptr<engine::Sprite> Icon() const;
    const std::vector<GameEffect*>& Effects() const { return _effects; }
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class GameInProgressStateContextService {
public:
    explicit GameInProgressStateContextService(Gameplay::GameEffectCollection* collection) : collection(collection) {}
    Gameplay::GameEffectCollection* GameEffectCollection() const { return collection; }

private:
    Gameplay::GameEffectCollection* collection;
};

class IGameEffectService {
public:
    virtual ~IGameEffectService() = default;
    virtual void Activate(int effectId, const IEffectProperties* properties) = 0;
    virtual void Deactivate(int effectId) = 0;
    virtual void DeactivateAll() = 0;
};

class GameEffectService final : public Game::IUpdatable, public IGameEffectService {
public:
    static constexpr int UseWeaponInputId = ZEMTFramework::Core::IndexGenerator::GetIndexForType("UseWeapon");
    static constexpr int CatGrabEffectId =
        ZEMTFramework::Core::IndexGenerator::GetIndexForType("CatGrabEffectIdentifier");

    // The map from the assets' effects (keyed by their ids, each effect
    // initialised); the use action is held, not owned (null: never pressed).
    GameEffectService(const std::vector<GameEffect*>& effects, engine::InputAction* useAction);
    // The use action of world 0's input-actions component, when there is one.
    static engine::InputAction* FindUseAction();

    bool IsAlive() const override { return true; }
    void UpdateLocal() override;
    void Activate(int effectId, const IEffectProperties* properties) override;
    void Deactivate(int effectId) override;
    void DeactivateAll() override;
    bool IsUseInputPressed() const;
    IGameEffect* GetEffectById(int id) const;
    const std::vector<IGameEffect*>& ActiveEffects() const { return _activeEffects; }
    std::size_t Count() const { return _effects.size(); }

private:
    std::map<int, IGameEffect*> _effects;
    std::vector<IGameEffect*> _activeEffects;
    engine::InputAction* useAction;
};

// Builds the service from its effect assets, registers it as the
// IGameEffectService and with the per-frame update registry when there is one.
class GameEffectServiceDescription final : public Game::ServiceDescriptionRecord,
                                           public Game::IGameEffectServiceDescription {
public:
    std::vector<GameEffect*> effects;
    std::shared_ptr<GameEffectService> GetService() const override;
    static void RegisterDescriptionReader();
};

// ---- The timed effects share one tick and one base ----------------------

class TimedGameEffect : public virtual IGameEffect {
public:
    int Id() const override { return id; }
    std::shared_ptr<engine::Sprite> Icon() const override;
    engine::GameObject* View() const override { return nullptr; }
    float Duration() const override { return duration; }
    float RemainingTime() const override { return remainingTime; }
    EffectState State() const override { return state; }
    bool IsAlive() const override { return isAlive; }
    // Counts down while active and deactivates at 0.
    void UpdateLocal() override;
    void RequestOnDeactivate() { Deactivate(); }

    int id = 0;
    std::string icon;
    float duration = 0.f;
    float remainingTime = 0.f;
    EffectState state = EffectState::Inactive;
    bool isAlive = false;

protected:
    virtual void Tick() {}
};

// ---- Gravity ----------------------------------------------------------

struct ChangeGravityCommand {
    bool DisableModifierGravity = false;
    float Value = 0.f;
    SelmFramework::Core::ModifierCalculationType CalculationType = SelmFramework::Core::ModifierCalculationType::Add;
};

class NormalMovementGravityModifier : public MorvaneFramework::GenericEventChannel<ChangeGravityCommand> {};

class GravityEffect final : public TimedGameEffect {
public:
    std::string effectName, description;
    NormalMovementGravityModifier* _gravityVariable = nullptr;
    ChangeGravityCommand _changeGravityCommand;

    GravityEffect() { isAlive = true; }
    std::string EffectName() const override { return effectName; }
    std::string Description() const override { return description; }
    IGameEffect* Initialize() override { return this; }
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
};

class GravityEffectSetup final : public GameEffect {
public:
    std::string _identifierContainer;
    NormalMovementGravityModifier* _gravityVariable = nullptr;
    ChangeGravityCommand changeGravityCommand;
    std::string icon;
    float duration = 0.f;

    IGameEffect* GetEffect() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    std::unique_ptr<GravityEffect> _instance;
};

// Applies the gravity channel to the player's movement: subtracts (never
// below 1), adds, or restores the gravity read when it was created.
class NormalMovementController : public engine::Behaviour {
public:
    engine::Handle<engine::CharacterActor> _normalMovement;
    NormalMovementGravityModifier* _gravity = nullptr;
    float CurrentGravity() const { return _currentGravity; }

    void Awake() override;
    void OnDestroy() override;
    void OnGravityChanged(const ChangeGravityCommand& command);

private:
    float _currentGravity = 0.f;
    bool listening = false;
    ZEMTFramework::Core::EventSubscription subscription;
};

// ---- The asset effects: fog, sky, grey scale -----------------------------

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

// ---- The cat grab ---------------------------------------------------------

// What the cat grab asks of the player's grab hook.
class IGrabHook {
public:
    virtual ~IGrabHook() = default;
    virtual void FlyHook(const glm::vec3& target, float t) = 0;
    virtual void OnHit() = 0;
    virtual void OnMiss() = 0;
    virtual void OnPulled() = 0;
    virtual void Charge() = 0;
};

// The player's grab hook, found through the service locator (none while the
// player has not equipped it).
class IGrabHookProvider {
public:
    virtual ~IGrabHookProvider() = default;
    virtual IGrabHook* PlayerGrabHook() = 0;
};

enum class GrabState : int { Ready = 0, Cooldown = 1, Missed = 2, Hit = 3, TurningToHit = 4, Pulling = 5, Pulled = 6 };

// A piecewise-linear curve over 0..1 (the identity with no keys).
struct EffectCurve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

class CatGrabEffect final : public IGameEffect {
public:
    int id = 0;
    bool isAlive = false;
    float duration = 0.f;
    float remainingTime = 0.f;
    EffectState state = EffectState::Inactive;
    engine::Handle<engine::Transform> player;
    engine::Handle<engine::CharacterActor> characterActor;
    int hitLayers = -1;
    float rayDistance = 50.f;
    float pullingDuration = 3.f;
    EffectCurve pullingCurve;
    float pullingAmplitude = 2.5f;
    glm::vec3 startPosition{0.f}, grabHitPosition{0.f};
    float hitOffset = 0.5f;
    bool hasHit = false;
    float timer = 0.f;
    float hookFlightDuration = 0.5f;
    GrabState _grabState = GrabState::Ready;
    float rotationDuration = 0.2f;
    glm::quat targetRotation{1, 0, 0, 0}, startRotation{1, 0, 0, 0};

    int Id() const override { return id; }
    std::string EffectName() const override { return {}; }
    std::string Description() const override { return {}; }
    std::shared_ptr<engine::Sprite> Icon() const override { return nullptr; }
    engine::GameObject* View() const override { return nullptr; }
    float Duration() const override { return duration; }
    float RemainingTime() const override { return remainingTime; }
    EffectState State() const override { return state; }
    bool IsAlive() const override { return isAlive; }
    IGameEffect* Initialize() override { return this; }
    void Activate(const IEffectProperties* properties) override;
    void Deactivate() override;
    void UpdateLocal() override;

private:
    void CastRay();
    void Hit(const glm::vec3& point, const std::string& colliderName, const glm::vec3& direction);
    void Miss(const glm::vec3& direction);
    void Face(glm::vec3 direction);
    void SetActorEnabled(bool enabled);
    // Asked for at each use: the hook is a scene object that may be gone or
    // made anew (a new player, a first equip) while the grab runs.
    static IGrabHook* HookController();
};

class CatGrabEffectSetup final : public GameEffect {
public:
    std::string identifierContainer;
    std::string icon;
    float effectDuration = 0.f;
    float pullingDuration = 3.f;
    float hookFlightDuration = 0.5f;
    EffectCurve pullingCurve;
    float pullingAmplitude = 2.5f;
    float hitOffset = 0.5f;
    int hitLayers = -1;
    float distance = 300.f;

    IGameEffect* GetEffect() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    std::unique_ptr<CatGrabEffect> instance;
};

// ---- The cataclysm zones' full-screen tint --------------------------------

enum class EffectType : int { Water = 0, Fire = 1 };

// The level's effects image; the tsunami and the lava tint it while the
// player's body is inside them.
class UIEffects : public engine::Behaviour {
public:
    engine::Handle<engine::Image> effectImage;
    engine::Color lavaColor{1.f, 0.3f, 0.f, 0.4f};
    engine::Color waterColor{0.f, 0.4f, 1.f, 0.4f};

    // Throws std::invalid_argument naming "effectType" for an unknown type.
    void TurnOnEffect(EffectType effectType);
    void TurnOffEffect();
};

// The effect asset kinds (ScriptableObjects.json types) and behaviours.
void RegisterGameEffectAssetTypes();
void RegisterGameEffectBehaviours();

}  // namespace Gameplay
