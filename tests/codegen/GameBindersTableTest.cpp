// The game's binders, row by row: binding a system fills every marked field
// from the owner entity (required components) and the world (singles), and
// unbinding empties them. Each row names the system, what its fields are
// filled from in declaration order, and how to read the public fields.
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
namespace {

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
void PrintTo(const BinderRow& row, std::ostream* os) { *os << row.system; }

namespace C = ::Components;
namespace S = ::Systems;
namespace St = ::Strategies;
namespace Eng = ::ZEMTFramework::Engine;

std::vector<BinderRow> Rows() {
    return {
        {"GameObjectLayersSystem",
         {Required<C::ActorChildsProviderComponent>()},
         Reads<C::GameObjectLayersSystem, &C::GameObjectLayersSystem::actorChildsProvider>()},
        {"DrawResourceByPrefabFromEntityToUIEntitySystem",
         {Required<C::ViewReferenceGameObjectComponent>(), Required<C::DrawMoveConfigComponent>(),
          Required<C::ParticleResourceCapacityComponent>(), SingleComponent<C::GameStateComponent>()},
         Reads<S::DrawResourceByPrefabFromEntityToUIEntitySystem,
               &S::DrawResourceByPrefabFromEntityToUIEntitySystem::ViewReferenceGameObjectComponent,
               &S::DrawResourceByPrefabFromEntityToUIEntitySystem::DrawMoveConfigComponent,
               &S::DrawResourceByPrefabFromEntityToUIEntitySystem::ParticleResourceCapacityComponent,
               &S::DrawResourceByPrefabFromEntityToUIEntitySystem::GameStateComponent>()},
        {"DrawResourceByPrefabFromPointToCenterToEntitySystem",
         {Required<C::ViewReferenceGameObjectComponent>(), Required<C::CompositeDrawConfigComponent>(),
          Required<C::ParticleResourceCapacityComponent>(), SingleComponent<C::GameStateComponent>()},
         Reads<S::DrawResourceByPrefabFromPointToCenterToEntitySystem,
               &S::DrawResourceByPrefabFromPointToCenterToEntitySystem::ViewReferenceGameObjectComponent,
               &S::DrawResourceByPrefabFromPointToCenterToEntitySystem::CompositeDrawConfigComponent,
               &S::DrawResourceByPrefabFromPointToCenterToEntitySystem::ParticleResourceCapacityComponent,
               &S::DrawResourceByPrefabFromPointToCenterToEntitySystem::GameStateComponent>()},
        {"DrawResourceByPrefabFromScreenCenterToUIEntitySystem",
         {Required<C::ViewReferenceGameObjectComponent>(), Required<C::DrawMoveConfigComponent>(),
          Required<C::ParticleResourceCapacityComponent>(), SingleComponent<C::GameStateComponent>()},
         Reads<S::DrawResourceByPrefabFromScreenCenterToUIEntitySystem,
               &S::DrawResourceByPrefabFromScreenCenterToUIEntitySystem::ViewReferenceGameObjectComponent,
               &S::DrawResourceByPrefabFromScreenCenterToUIEntitySystem::DrawMoveConfigComponent,
               &S::DrawResourceByPrefabFromScreenCenterToUIEntitySystem::ParticleResourceCapacityComponent,
               &S::DrawResourceByPrefabFromScreenCenterToUIEntitySystem::GameStateComponent>()},
        {"AppLovinAdsGlobalSystem",
         {Required<C::BannerSizeInfoComponent>(), Required<C::AppLovinInfoComponent>()},
         Reads<S::AppLovinAdsGlobalSystem, &S::AppLovinAdsGlobalSystem::BannerSizeInfoComponent,
               &S::AppLovinAdsGlobalSystem::AppLovinInfoComponent>()},
        {"BannerAdsGlobalSystem",
         {Required<C::BannerSizeInfoComponent>()},
         Reads<S::BannerAdsGlobalSystem, &S::BannerAdsGlobalSystem::BannerInfo>()},
        {"StickFollowSystem", {Required<C::RadiusComponent>()}, nullptr},
        {"AnimationDoneCheckOutSystem",
         {Required<St::AnimationCheckOutsHolderComponent>()},
         Reads<C::AnimationDoneCheckOutSystem, &C::AnimationDoneCheckOutSystem::animationCheckOutsHolder>()},
        {"AdditionalCanvasesSystem",
         {Required<C::MainCanvasTagComponent>()},
         Reads<Eng::AdditionalCanvasesSystem, &Eng::AdditionalCanvasesSystem::MainCanvasTagComponent>()},
        {"UpdateActorByTranformSystem", {Required<C::TransformComponent>()}, nullptr},
        {"SoundCustomGlobalSystem",
         {Required<C::SoundCustomVolumeComponent>()},
         Reads<S::SoundCustomGlobalSystem, &S::SoundCustomGlobalSystem::soundCustomVolumeComponent>()},
        {"DrawResourceByPrefabFromEntityToEntitySystem",
         {Required<C::ViewReferenceGameObjectComponent>(), Required<C::DrawMoveConfigComponent>()},
         Reads<S::DrawResourceByPrefabFromEntityToEntitySystem,
               &S::DrawResourceByPrefabFromEntityToEntitySystem::ViewReferenceGameObjectComponent,
               &S::DrawResourceByPrefabFromEntityToEntitySystem::DrawMoveConfigComponent>()},
        {"ExecuteActionsHelperSystem",
         {Required<C::ActionsExecuteHelperComponent>()},
         Reads<C::ExecuteActionsHelperSystem, &C::ExecuteActionsHelperSystem::actionsExecuteHelperComponent>()},
        {"CloseButtonSystem",
         {Required<C::UIAccessProviderComponent>()},
         Reads<Eng::CloseButtonSystem, &Eng::CloseButtonSystem::UIAccessProviderComponent>()},
        {"UpdateTranformFromActorSystem",
         {Required<C::TransformComponent>()},
         Reads<S::UpdateTranformFromActorSystem, &S::UpdateTranformFromActorSystem::transformComponent>()},
        {"AbilitiesSystem",
         {Required<C::AbilitiesHolderComponent>()},
         Reads<C::AbilitiesSystem, &C::AbilitiesSystem::abilitiesHolderComponent>()},
        {"AINPCSystem",
         {Required<St::AIStrategyComponent>()},
         Reads<St::AINPCSystem, &St::AINPCSystem::aIStrategyComponent>()},
        {"AdBreakWindowSystem",
         {Required<C::CooldownComponent>(), Required<C::UITagComponent>()},
         Reads<S::AdBreakWindowSystem, &S::AdBreakWindowSystem::CooldownComponent,
               &S::AdBreakWindowSystem::UITagComponent>()},
        {"StrategyOnInitSystem",
         {Required<St::StrategyOnInitComponent>()},
         Reads<St::StrategyOnInitSystem, &St::StrategyOnInitSystem::strategyOnInitComponent>()},
        {"LegacyVolumeSystem",
         {Required<C::LegacyVolumeComponent>()},
         Reads<S::LegacyVolumeSystem, &S::LegacyVolumeSystem::legacyVolumeComponent>()},
        {"GlobalCounterRewardSystem",
         {Required<C::DrawRuleEntitiesHolderComponent>(), SingleComponent<C::PlayerTagComponent>()},
         Reads<S::GlobalCounterRewardSystem, &S::GlobalCounterRewardSystem::DrawRuleEntitiesHolderComponent,
               &S::GlobalCounterRewardSystem::PlayerTagComponent>()},
        {"RewardedAdsGlobalSystem",
         {Required<C::CooldownComponent>()},
         Reads<S::RewardedAdsGlobalSystem, &S::RewardedAdsGlobalSystem::CooldownComponent>()},
        {"QuestsSystem",
         {Required<C::QuestsHistoryComponent>(), Required<C::QuestsStateComponent>(),
          Required<C::QuestsHolderComponent>()},
         Reads<C::QuestsSystem, &C::QuestsSystem::questsHistoryComponent, &C::QuestsSystem::questsStateComponent,
               &C::QuestsSystem::questsHolderComponent>()},
        {"QuestsProgressSystem",
         {Required<C::QuestsHistoryComponent>(), Required<C::QuestsStateComponent>()},
         Reads<C::QuestsProgressSystem, &C::QuestsProgressSystem::questsHistoryComponent,
               &C::QuestsProgressSystem::questsStateComponent>()},
        {"QuestForceCompleteAndRewardSystem",
         {Required<C::PredicatesComponent>(), Required<C::RewardsLocalHolderComponent>()},
         Reads<C::QuestForceCompleteAndRewardSystem, &C::QuestForceCompleteAndRewardSystem::Predicates,
               &C::QuestForceCompleteAndRewardSystem::RewardsLocal>()},
        {"CountersHolderSystem",
         {Required<C::CountersHolderComponent>()},
         Reads<S::CountersHolderSystem, &S::CountersHolderSystem::countersHolder>()},
        {"ExecuteStrategiesByCoroutineSystem",
         {Required<St::StrategiesForCoroutineUpdateHolder>()},
         Reads<St::ExecuteStrategiesByCoroutineSystem,
               &St::ExecuteStrategiesByCoroutineSystem::strategiesForCoroutineUpdateHolder>()},
        {"UISystem", {SingleSystem<Eng::AssetService>(), SingleSystem<Eng::PoolingSystem>()}, nullptr},
        {"SpawnViewSystem",
         {Required<C::ViewReferenceGameObjectComponent>(), Required<ZEMTFramework::Core::EngineTransformComponent>()},
         Reads<C::SpawnViewSystem, &C::SpawnViewSystem::viewReferenceGameObject,
               &C::SpawnViewSystem::engineTransform>()},
        {"InitAbilitiesAfterSpawnViewSystem",
         {Required<C::AbilitiesHolderComponent>()},
         Reads<C::InitAbilitiesAfterSpawnViewSystem,
               &C::InitAbilitiesAfterSpawnViewSystem::abilitiesHolderComponent>()},
        {"ResourceDropRewardSystem",
         {Required<C::ResourceDropRewardComponent>()},
         Reads<S::ResourceDropRewardSystem, &S::ResourceDropRewardSystem::ResourceDropRewardComponent>()},
        {"InterstitialAdsGlobalSystem",
         {Required<C::CooldownComponent>(), Required<C::PredicatesComponent>(),
          Required<C::InterstitialAdSettingsComponent>()},
         Reads<S::InterstitialAdsGlobalSystem, &S::InterstitialAdsGlobalSystem::CooldownComponent,
               &S::InterstitialAdsGlobalSystem::PredicatesComponent,
               &S::InterstitialAdsGlobalSystem::InterstitialAdSettingsComponent>()},
        {"AnimationSystem",
         {Required<St::AnimatorStateComponent>()},
         Reads<C::AnimationSystem, &C::AnimationSystem::AnimatorStateComponent>()},
        {"GamePhasesSystem",
         {Required<C::GameStateComponent>()},
         Reads<S::GamePhasesSystem, &S::GamePhasesSystem::gameStateComponent>()},
        {"WinStateSystem",
         {Required<C::LegacyWinStateComponent>(), SingleComponent<C::GameStateComponent>()},
         Reads<S::WinStateSystem, &S::WinStateSystem::LegacyWinStateComponent,
               &S::WinStateSystem::GameStateComponent>()},
        {"MainMenuStateSystem",
         {Required<C::LegacyMainMenuStateComponent>(), Required<C::CustomVolumeSoundsHolderComponent>()},
         Reads<S::MainMenuStateSystem, &S::MainMenuStateSystem::LegacyMainMenuStateComponent,
               &S::MainMenuStateSystem::CustomVolumeSoundsHolderComponent>()},
        {"LevelInProgressStateSystem",
         {Required<C::LegacyLevelInProgressStateComponent>(), Required<C::CustomVolumeSoundsHolderComponent>()},
         Reads<S::LevelInProgressStateSystem, &S::LevelInProgressStateSystem::LegacyLevelInProgressStateComponent,
               &S::LevelInProgressStateSystem::CustomVolumeSoundsHolderComponent>()},
        {"LoadRemoteConfigStateSystem",
         {Required<C::LoadingRemoteConfigInfoComponent>()},
         Reads<S::LoadRemoteConfigStateSystem, &S::LoadRemoteConfigStateSystem::LoadingRemoteConfigInfoComponent>()},
        {"InitLegacyServicesStateSystem",
         {Required<C::DescriptionsLibraryComponent>()},
         Reads<S::InitLegacyServicesStateSystem, &S::InitLegacyServicesStateSystem::DescriptionsLibraryComponent>()},
    };
}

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

TEST_P(GameBinders, FillFieldsFromWhatTheWorldHoldsAndEmptyThemOnUnbinding) {
    const BinderRow& row = GetParam();
    Entity* owner = world().GetEntityFromPool("bound");
    std::vector<const void*> held;
    for (const auto& f : row.fields) {
        held.push_back(f.prepare(world(), owner));
        ASSERT_NE(held.back(), nullptr) << f.type;
    }
    const int components = owner->GetComponents().Count();
    auto system = Make(owner);
    ASSERT_TRUE(system);

    TypesMap::BindSystem(system.get());
    EXPECT_EQ(owner->GetComponents().Count(), components) << "binding replaced or added a component";
    if (row.read) {
        EXPECT_EQ(row.read(*system), held);
    }

    TypesMap::UnBindSystem(system.get());
    if (row.read) {
        EXPECT_EQ(row.read(*system), std::vector<const void*>(row.fields.size(), nullptr));
    }
    EXPECT_EQ(owner->GetComponents().Count(), components) << "unbinding removes no component";
}

TEST_P(GameBinders, AddTheRequiredComponentsAnEntityLacks) {
    const BinderRow& row = GetParam();
    Entity* owner = world().GetEntityFromPool("bare");
    auto system = Make(owner);
    ASSERT_TRUE(system);

    TypesMap::BindSystem(system.get());
    std::vector<const void*> expected;
    for (const auto& f : row.fields) {
        if (!f.single) {
            const int hash = ZEMTFramework::Core::IndexGenerator::GetIndexForType(f.type);
            EXPECT_TRUE(owner->GetComponents().Contains(hash)) << f.type;
        }
        // The component binding put there; for a single, what the world has (none made here).
        expected.push_back(f.current(world(), owner));
    }
    if (row.read) {
        EXPECT_EQ(row.read(*system), expected);
    }
    TypesMap::UnBindSystem(system.get());
}

INSTANTIATE_TEST_SUITE_P(Table, GameBinders, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.system); });

class CompositeAbilityBinding : public TestSupport::WorldsFixture {};

// The composite reacts to both ability commands on its own entity.
TEST_F(CompositeAbilityBinding, RegistersTheActiveAndThePassiveCommand) {
    World& w = *ZEMTFramework::Core::EntityManager::Default();
    Entity* owner = w.GetEntityFromPool("composite");
    auto system = std::make_shared<C::CompositeAbilitiesSystem>();
    system->SetOwner(owner);
    const auto count = [&](auto listener) { return listener ? listener->Count(owner->GetIndex()) : 0; };
    using Active = ZEMTFramework::Core::LocalCommandListener<Commands::ExecuteAbilityCommand>;
    using Passive = ZEMTFramework::Core::LocalCommandListener<Commands::ExecutePassiveAbilityCommand>;

    TypesMap::BindSystem(system.get());
    EXPECT_EQ(count(Active::GetListener(w.GetIndex())), 1);
    EXPECT_EQ(count(Passive::GetListener(w.GetIndex())), 1);

    TypesMap::UnBindSystem(system.get());
    EXPECT_EQ(count(Active::GetListener(w.GetIndex())), 0);
    EXPECT_EQ(count(Passive::GetListener(w.GetIndex())), 0);
}

}  // namespace
}  // namespace GameBindersTable
