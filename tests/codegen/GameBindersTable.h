// The game's binders table, shared by the files that hold its rows: where
// each marked field is filled from, how a system's public fields are read,
// and the fixture whose two tests every row runs. The rows come in two
// files: one file holding all of them takes the compiler more memory than a
// compile is allowed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/states/GameFlowLinks.h"
#include "DunroFramework/states/LegacyServicesBoot.h"
#include "DunroFramework/states/LevelStates.h"
#include "DunroFramework/states/MenuFlowStates.h"
#include "commands/bus/LocalCommandListener.h"
#include "components/base/ActorChildrenComponents.h"
#include "components/base/EntityTags.h"
#include "components/base/RadiusComponent.h"
#include "components/counters/CountersHolderComponent.h"
#include "components/counters/CountersHolderSystem.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "components/quests/QuestComponents.h"
#include "components/quests/QuestsHistoryComponent.h"
#include "components/quests/QuestsProgressSystem.h"
#include "components/quests/QuestsStateComponent.h"
#include "components/quests/QuestsSystem.h"
#include "components/transform/TransformComponent.h"
#include "components/transform/TransformSyncSystems.h"
#include "components/view/SpawnViewSystem.h"
#include "core/base/IndexGenerator.h"
#include "core/base/TypeName.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/TypesMap.h"
#include "game/ads/AdPlacementComponents.h"
#include "game/ads/AdPlacementSystems.h"
#include "game/ads/AdsSdkComponents.h"
#include "game/ads/AppLovinAdsGlobalSystem.h"
#include "game/input/StickSystems.h"
#include "game/sound/LegacyVolumeSystem.h"
#include "game/sound/SoundComponents.h"
#include "game/sound/SoundCustomGlobalSystem.h"
#include "game/states/GamePhasesSystem.h"
#include "game/states/GameStateComponent.h"
#include "game/states/SdkBootComponents.h"
#include "game/states/SdkBootStates.h"
#include "strategies/abilities/AbilitiesHolderComponent.h"
#include "strategies/abilities/AbilitySystems.h"
#include "strategies/abilities/Actions.h"
#include "strategies/abilities/InitAbilitiesAfterSpawnViewSystem.h"
#include "strategies/animation/AnimationCheckOutsHolderComponent.h"
#include "strategies/animation/AnimationSystems.h"
#include "strategies/animation/AnimatorStateComponent.h"
#include "strategies/graph/StrategyComponents.h"
#include "strategies/predicates/Predicates.h"
#include "strategies/predicates/QuestForceCompleteAndRewardSystem.h"
#include "strategies/runners/CoroutineStrategies.h"
#include "strategies/runners/StrategyRunnerSystems.h"
#include "support/WorldsFixture.h"
#include "ui/assets/AssetService.h"
#include "ui/flights/DrawResourceToEntitySystems.h"
#include "ui/flights/DrawResourceToUISystems.h"
#include "ui/flights/ResourceRewardComponents.h"
#include "ui/flights/ResourceRewardSystems.h"
#include "ui/pooling/PoolingSystem.h"
#include "ui/system/AdBreakWindowSystem.h"
#include "ui/system/UIAccessProviderComponent.h"
#include "ui/system/UIComponents.h"
#include "ui/system/UISystem.h"

namespace GameBindersTable {

using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::ISystem;
using ZEMTFramework::Core::TypesMap;
using ZEMTFramework::Core::World;

// Where one marked field is filled from. `prepare` makes sure the world
// holds it and gives its address; `current` gives what the owner or the world
// holds now, making nothing.
struct FieldSource {
    std::string type;
    bool single = false;
    std::function<const void*(World&, Entity*)> prepare;
    std::function<const void*(World&, Entity*)> current;
};

template <class C>
FieldSource Required() {
    return {std::string(ZEMTFramework::Core::ShortTypeName<C>()), false,
            [](World&, Entity* owner) -> const void* { return owner->GetOrAddComponent<C>(); },
            [](World&, Entity* owner) -> const void* { return owner->GetComponent<C>(); }};
}

// A world single held by an initialised entity of its own.
template <class C>
FieldSource SingleComponent() {
    return {std::string(ZEMTFramework::Core::ShortTypeName<C>()), true,
            [](World& world, Entity*) -> const void* {
                if (C* held = world.GetSingleComponent<C>()) return held;
                Entity* holder = world.GetEntityFromPool("single holder");
                holder->AddComponent<C>();
                holder->Init();
                return world.GetSingleComponent<C>();
            },
            [](World& world, Entity*) -> const void* { return world.GetSingleComponent<C>(); }};
}

// A single system the world's own service entity carries.
template <class Y>
FieldSource SingleSystem() {
    const auto get = [](World& world, Entity*) -> const void* { return world.GetSingleSystem<Y>(); };
    return {std::string(ZEMTFramework::Core::ShortTypeName<Y>()), true, get, get};
}

template <class T>
const void* Address(T* p) {
    return p;
}
template <class T>
const void* Address(const std::shared_ptr<T>& p) {
    return p.get();
}

using FieldReader = std::function<std::vector<const void*>(ISystem&)>;

// Reads the listed public fields of an S, in order.
template <class S, auto... Members>
FieldReader Reads() {
    return [](ISystem& system) {
        auto& s = dynamic_cast<S&>(system);
        return std::vector<const void*>{Address(s.*Members)...};
    };
}

struct BinderRow {
    const char* system;
    std::vector<FieldSource> fields;
    // Null where the fields are private to the system and its binder.
    FieldReader read;
};
inline void PrintTo(const BinderRow& row, std::ostream* os) { *os << row.system; }

namespace C = ::Components;
namespace S = ::Systems;
namespace St = ::Strategies;
namespace Eng = ::ZEMTFramework::Engine;

class GameBinders : public TestSupport::WorldsFixture, public ::testing::WithParamInterface<BinderRow> {
protected:
    std::shared_ptr<ISystem> Make(Entity* owner) {
        auto system =
            TypesMap::GetSystemFromFactory(ZEMTFramework::Core::IndexGenerator::GetIndexForType(GetParam().system));
        if (system) system->SetOwner(owner);
        return system;
    }
    World& world() { return *ZEMTFramework::Core::EntityManager::Default(); }
};

}  // namespace GameBindersTable
