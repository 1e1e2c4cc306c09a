#pragma once
// Collectable currency in the levels: the course coin, paid once to the
// player who touches it, and the gem coin that a collector on the player
// pulls in and collects.
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class Coin : public engine::Behaviour {
public:
    std::string playerTag = "Player";
    MorvaneFramework::CurrencyDefinition* currency = nullptr;
    int amount = 1;
    MorvaneFramework::FXPool* collectedPool = nullptr;
    float heightOffset = 0.f;
    // The coins collected in the current course part.
    MorvaneFramework::IntVariable* collectedVariable = nullptr;
    MorvaneFramework::VoidEventChannel* onCoinCollected = nullptr;
    bool collected = false;

    // Pays once: a second touch, even in the same physics step, does nothing.
    void OnTriggerEnter(engine::Component& other) override;
};

// The gem coin: pulled to the player's collector once hooked, it pays its
// gems on arrival.
class GemCoin : public engine::Behaviour {
public:
    engine::Handle<engine::Collider> grabCollider;
    // Units per second.
    float movingSpeed = 10.f;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnCoinCollected;
    engine::Handle<engine::GameObject> visual;
    MorvaneFramework::IntVariable* gemsAmount = nullptr;
    int amount = 1;
    engine::Handle<engine::Transform> targetTransform;
    bool movingToPlayer = false;

    GemCoin() = default;
    // A copy starts with no listeners of its own.
    GemCoin(const GemCoin&) = default;

    void Grab(engine::Transform* target);
    // Pays the gems and drops the visual; the coin object itself stays.
    void Collect();
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// On the player: hooks gem coins that enter its trigger and collects each
// once it has come within `collectDistance` of `collectPoint`.
class PlayerCoinCollector : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> collectVFX;
    engine::Handle<engine::Transform> collectPoint;
    std::vector<engine::Handle<GemCoin>> hookedCoins;
    float collectDistance = 0.5f;

    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Parkour
