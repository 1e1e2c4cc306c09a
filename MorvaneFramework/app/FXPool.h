#pragma once
// A pool of particle effects: an effect hands itself back to its pool once
// its particle system has stopped.
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class PooledFX : public engine::Behaviour {
public:
    engine::ParticleSystem* particle = nullptr;
    FXPool* pool = nullptr;

    void Awake() override;
    void OnEnable() override { wasPlaying = false; }
    // The engine's effects report no stop, so the change is looked for
    // once a frame.
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool wasPlaying = false;
};

class FXPool : public ScriptablePool<PooledFX> {
public:
    // The template; owned by whoever made it (content or the test).
    const PooledFX* prefab = nullptr;

    PooledFX* Get() override { return PoolGet(); }
    void Release(PooledFX* item) override { PoolRelease(item); }

protected:
    PooledFX* CreatePooledItem() override;
    void OnReturnedToPool(PooledFX* item) override;
    void OnTakeFromPool(PooledFX* item) override { item->gameObject()->SetActive(true); }
    void OnDestroyPoolObject(PooledFX* item) override { engine::Object::Destroy(item->gameObject()); }
};

}  // namespace MorvaneFramework
