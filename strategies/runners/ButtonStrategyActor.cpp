#include "strategies/runners/ButtonStrategyActor.h"

#include "core/base/ZEMTDebug.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/types/AliveEntity.h"
#include "strategies/nodes/UINodeAccess.h"

namespace Strategies {

void ButtonStrategyActor::Start() {
    // An actor set to come alive on its creation already has its entity.
    if (!IsInited()) Init(ZEMTFramework::Core::EntityManager::Default(), true, false);
    // The click strategy's UI nodes read the button's view through it.
    if (Entity) IUINodeAccess::Current().ProviderAccess(Entity, true);
    if (!OnClickStrategy) {
        ZEMTFramework::Core::ZEMTDebug::LogError("ButtonStrategyActor without an OnClickStrategy on " +
                                                 (gameObject() ? gameObject()->name() : std::string()));
        return;
    }
    OnClickStrategy->Init();
    if (InitStrategy) InitStrategy->Init();
    if (gameObject()) button = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* target = button.Get()) {
        // The listener outlives nothing it reaches: the strategy is shared, and
        // a disposed or recycled entity is noticed through its handle.
        target->onClick.AddListener([strategy = OnClickStrategy, entity = ZEMTFramework::Core::AliveEntity(Entity)] {
            if (entity.IsAlive()) strategy->Execute(entity.Entity);
        });
    }
    if (InitStrategy) InitStrategy->Execute(Entity);
}

void ButtonStrategyActor::OnDestroy() {
    Actor::OnDestroy();
    if (engine::Button* target = button.Get()) target->onClick.RemoveAllListeners();
}

}  // namespace Strategies
