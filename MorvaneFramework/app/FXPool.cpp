/*
 * Creates pooled effects from a template and returns each to its pool when its particle system
 * goes from playing to stopped. Returning switches the object off, and enabling it again resets
 * the watch for that change.
 */
#include "MorvaneFramework/app/FXPool.h"

#include "engine/render-state/Rendering.h"

namespace MorvaneFramework {

void PooledFX::Awake() {
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
}

void PooledFX::Update() {
    if (!particle) return;
    const bool playing = particle->isPlaying();
    // An effect that has not begun yet is not released: readings of false, true, true, false
    // release it on the fourth.
    const bool stopped = wasPlaying && !playing;
    wasPlaying = playing;
    if (stopped && pool) pool->Release(this);
}

void PooledFX::RemapReferences(const engine::CloneMap& map) { particle = map.Map(particle); }

PooledFX* FXPool::CreatePooledItem() {
    // The prefab must be set before the first item is created, as it is dereferenced untested.
    PooledFX* item = engine::Instantiate(*prefab);
    item->pool = this;
    return item;
}

void FXPool::OnReturnedToPool(PooledFX* item) {
    // Detached so that destroying the object it was attached to does not destroy the pooled effect
    // too.
    item->transform()->SetParent(nullptr);
    item->gameObject()->SetActive(false);
}

}  // namespace MorvaneFramework
