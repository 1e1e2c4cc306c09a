#pragma once
// The cat grab: a hook cast along the camera that pulls the player to what it hits.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/effects/GameEffectService.h"

namespace Gameplay {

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

}  // namespace Gameplay
