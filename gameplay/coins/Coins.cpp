/*
 * Pays the player for coins by two routes. A course coin does everything in its own trigger
 * callback and then destroys itself. A gem coin waits for the collector, which hooks it on trigger
 * entry through Grab; the coin then flies in its own Update while the collector's Update measures
 * the gap and calls Collect on arrival. The collector's list of hooked coins ties the two
 * together.
 */
#include "gameplay/coins/Coins.h"

#include <glm/glm.hpp>

#include "MorvaneFramework/app/FXPool.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/ZEMTDebug.h"
#include "engine/base/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render-state/Rendering.h"
#include "game/sound/SoundIdentifiers.h"
#include "game/sound/StateMusic.h"

namespace Parkour {

void Coin::OnTriggerEnter(engine::Component& other) {
    if (collected || !other.gameObject()->CompareTag(playerTag)) return;
    if (collectedPool) {
        // A pool that hands out nothing costs only the effect; the payment below still runs.
        if (MorvaneFramework::PooledFX* fx = collectedPool->Get())
            fx->transform()->SetPosition(transform()->position() + glm::vec3(0.f, heightOffset, 0.f));
    }
    if (currency) {
        currency->Add(amount);
        ZEMTFramework::Core::ZEMTDebug::Log("[Coin] collected " + std::to_string(amount) + " " + currency->name() +
                                            ", balance " + std::to_string(currency->Balance()));
    }
    collected = true;
    Game::PlayCatalogueSound(Game::SoundIdentifierMap::CollectFX);
    if (collectedVariable) collectedVariable->SetValue(collectedVariable->Value() + amount);
    if (onCoinCollected) onCoinCollected->Invoke();
    engine::Object::Destroy(gameObject());
}

void GemCoin::RemapReferences(const engine::CloneMap& map) {
    grabCollider = map.Map(grabCollider.Get());
    visual = map.Map(visual.Get());
    targetTransform = map.Map(targetTransform.Get());
}

void GemCoin::Grab(engine::Transform* target) {
    targetTransform = target;
    movingToPlayer = true;
}

void GemCoin::Update() {
    if (!movingToPlayer) return;
    engine::Transform* target = targetTransform.Get();
    if (!target) return;
    const glm::vec3 from = transform()->position();
    const glm::vec3 to = target->position();
    const glm::vec3 delta = to - from;
    const float distance = glm::length(delta);
    const float step = movingSpeed * engine::Time::deltaTime();
    // Lands exactly on the target once the remaining distance fits in one step, so the coin does
    // not overshoot. At speed 10 and a 0.02 s frame the step is 0.2: from 1.0 away it moves to
    // 0.8, from 0.15 straight onto the target.
    transform()->SetPosition(distance <= step || distance <= 0.f ? to : from + delta / distance * step);
}

void GemCoin::Collect() {
    if (engine::Collider* c = grabCollider.Get()) c->SetEnabled(false);
    if (gemsAmount) gemsAmount->SetValue(gemsAmount->Value() + amount);
    Game::PlayCatalogueSound(Game::SoundIdentifierMap::CollectFX);
    OnCoinCollected.Invoke();
    if (engine::GameObject* v = visual.Get()) engine::Object::Destroy(v);
}

void PlayerCoinCollector::RemapReferences(const engine::CloneMap& map) {
    collectVFX = map.Map(collectVFX.Get());
    collectPoint = map.Map(collectPoint.Get());
    // Hooked coins are run-time state, so the list is emptied instead of mapped.
    hookedCoins.clear();
}

void PlayerCoinCollector::Awake() {
    if (engine::ParticleSystem* vfx = collectVFX.Get()) vfx->Stop();
}

void PlayerCoinCollector::OnTriggerEnter(engine::Component& other) {
    GemCoin* coin = other.gameObject()->GetComponent<GemCoin>();
    if (!coin) return;
    // Keeps one entry per coin; a repeated trigger entry would otherwise list it twice.
    for (const auto& hooked : hookedCoins)
        if (hooked.Get() == coin) return;
    coin->Grab(collectPoint.Get() ? collectPoint.Get() : transform());
    hookedCoins.emplace_back(coin);
}

void PlayerCoinCollector::Update() {
    const glm::vec3 point = collectPoint ? collectPoint->position() : transform()->position();
    // Walks backwards so that an erase shifts only entries already visited.
    for (std::size_t i = hookedCoins.size(); i-- > 0;) {
        GemCoin* coin = hookedCoins[i].Get();
        // A coin destroyed on the way is simply forgotten.
        if (!coin) {
            hookedCoins.erase(hookedCoins.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (glm::distance(coin->transform()->position(), point) >= collectDistance) continue;
        // Unhooked before paying, because the coin object outlives Collect and would otherwise be
        // paid again next frame.
        hookedCoins.erase(hookedCoins.begin() + static_cast<std::ptrdiff_t>(i));
        coin->Collect();
        if (engine::ParticleSystem* vfx = collectVFX.Get()) vfx->Play();
    }
}

}  // namespace Parkour
