#pragma once
// Game effects: timed changes of the running game, each known by the id of
// its identifier asset (the cat grab, gravity, grey scale, fog, sky). The
// game-effect service owns them, switches them on and off by id, ticks the
// active ones every frame and starts the cat grab while the use input is
// held. The effects themselves are in the headers beside this one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/IndexGenerator.h"
#include "engine/Fwd.h"
#include "game/services/ServiceDescriptions.h"
#include "game/services/UpdateService.h"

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

}  // namespace Gameplay
