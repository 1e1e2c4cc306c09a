/*
 * Instantiates the pool templates for two item kinds and makes and resets GameObjectPool's items.
 */
#include "MorvaneFramework/app/ScriptablePool-inl.h"

#include "MorvaneFramework/app/FXPool.h"
#include "core/base/Exceptions.h"

namespace MorvaneFramework {

// Gives code that includes only the header something to link against.
template class ScriptablePool<engine::GameObject>;
template class ScriptablePool<PooledFX>;

engine::GameObject* GameObjectPool::CreatePooledItem() { return engine::Instantiate(*prefab); }

void GameObjectPool::OnReturnedToPool(engine::GameObject* item) {
    item->transform()->SetParent(nullptr);
    item->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // Position and scale are not reset here.
    item->SetActive(false);
}

}  // namespace MorvaneFramework
