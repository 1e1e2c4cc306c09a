// The game's binders, row by row: binding a system fills every marked field
// from the owner entity (required components) and the world (singles), and
// unbinding empties them. Each row names the system, what its fields are
// filled from in declaration order, and how to read the public fields.
#include "codegen/GameBindersTable.h"

namespace GameBindersTable {

// Every component and single is in place before the bind, so the binder has to pick up existing
// instances. The row supplies the system's name, the sources of its fields and, where the fields
// are public, a reader for them.
TEST_P(GameBinders, FillFieldsFromWhatTheWorldHoldsAndEmptyThemOnUnbinding) {
    const BinderRow& row = GetParam();
    Entity* owner = world().GetEntityFromPool("bound");
    std::vector<const void*> held;
    for (const auto& f : row.fields) {
        // For a required component, prepare puts it on the owner; for a single, it looks in the
        // world and may set up a separate holder entity. A null here has to stop the test: later
        // it would compare equal to a field that binding had left empty.
        held.push_back(f.prepare(world(), owner));
        ASSERT_NE(held.back(), nullptr) << f.type;
    }
    // Counted after the prepare calls, so required components are already included. Single
    // components go on a holder entity, so they don't change this number.
    const int components = owner->GetComponents().Count();
    // Make looks the system up in the factory by the hash of its name and sets the owner. The
    // owner has to be set before the bind, since required fields are filled from it. A name the
    // factory doesn't know ends the test at the assertion.
    auto system = Make(owner);
    ASSERT_TRUE(system);

    TypesMap::BindSystem(system.get());
    // The count catches an added component, while the pointer comparison below catches one swapped
    // for a new instance. For a row with no reader, such as StickFollowSystem, the count is the
    // only check on the bind.
    EXPECT_EQ(owner->GetComponents().Count(), components) << "binding replaced or added a component";
    if (row.read) {
        // Compared by position: the reader returns addresses in the order of its member list, and
        // held follows the row's field list. For AdBreakWindowSystem both must be the cooldown
        // component first, then the UI tag.
        EXPECT_EQ(row.read(*system), held);
    }

    // The shared pointer keeps the system alive past the unbind, so its fields can still be read
    // afterwards.
    TypesMap::UnBindSystem(system.get());
    if (row.read) {
        // One null is expected for each source in the row, four for
        // DrawResourceByPrefabFromEntityToUIEntitySystem. Because whole vectors are compared, a
        // row whose reader lists more or fewer members than it has sources fails too.
        EXPECT_EQ(row.read(*system), std::vector<const void*>(row.fields.size(), nullptr));
    }
    EXPECT_EQ(owner->GetComponents().Count(), components) << "unbinding removes no component";
}

// The counterpart of the test above: prepare is not called, so the bind itself has to create the
// required components on the owner.
TEST_P(GameBinders, AddTheRequiredComponentsAnEntityLacks) {
    const BinderRow& row = GetParam();
    Entity* owner = world().GetEntityFromPool("bare");
    auto system = Make(owner);
    ASSERT_TRUE(system);

    TypesMap::BindSystem(system.get());
    std::vector<const void*> expected;
    // Expected addresses can only be collected after the bind, because the required components may
    // not exist before it.
    for (const auto& f : row.fields) {
        // Singles are looked up in the world, so the owner is not expected to carry them.
        if (!f.single) {
            // The component set is searched by type hash, worked out here from the short type name
            // that the field source recorded.
            const int hash = ZEMTFramework::Core::IndexGenerator::GetIndexForType(f.type);
            EXPECT_TRUE(owner->GetComponents().Contains(hash)) << f.type;
        }
        // The component binding put there; for a single, what the world has (none made here).
        expected.push_back(f.current(world(), owner));
    }
    // If the world holds no such single, the expected entry is null and the field must be null as
    // well. The first three fields of the DrawResource rows with a GameStateComponent must point
    // at the new components in either case.
    if (row.read) {
        EXPECT_EQ(row.read(*system), expected);
    }
    // Unbound before the local pointer lets go of the system, so that no registration outlasts it.
    TypesMap::UnBindSystem(system.get());
}

namespace {

// The views, the resource flights, the ads, sound and UI helpers.
std::vector<BinderRow> ViewAdAndHelperRows() {
    // In each row the sources and the members given to Reads must stand in the same order, since
    // the tests match them by position. The name must be the one the factory's hash is made from.
    // A null reader limits the row to the checks on component counts and presence.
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
    };
}

// The system's name becomes the last part of the test's name, as in
// ViewsAdsAndHelpers/GameBinders.AddTheRequiredComponentsAnEntityLacks/StickFollowSystem.
// GoogleTest wants these names unique within the suite and made of letters, digits and
// underscores, so a system can have only one row here.
INSTANTIATE_TEST_SUITE_P(ViewsAdsAndHelpers, GameBinders, ::testing::ValuesIn(ViewAdAndHelperRows()),
                         [](const auto& info) { return std::string(info.param.system); });

// Separate from GameBinders because that fixture needs a row as its parameter, and the test below
// has none.
class CompositeAbilityBinding : public TestSupport::WorldsFixture {};

// The composite reacts to both ability commands on its own entity.
TEST_F(CompositeAbilityBinding, RegistersTheActiveAndThePassiveCommand) {
    World& w = *ZEMTFramework::Core::EntityManager::Default();
    Entity* owner = w.GetEntityFromPool("composite");
    // Built directly instead of through the factory, so the owner must be set by hand before the
    // bind.
    auto system = std::make_shared<C::CompositeAbilitiesSystem>();
    system->SetOwner(owner);
    // A world may have no listener for a command yet, and that counts as zero registrations. The
    // parameter is auto because the two commands have listeners of different types.
    const auto count = [&](auto listener) { return listener ? listener->Count(owner->GetIndex()) : 0; };
    using Active = ZEMTFramework::Core::LocalCommandListener<Commands::ExecuteAbilityCommand>;
    using Passive = ZEMTFramework::Core::LocalCommandListener<Commands::ExecutePassiveAbilityCommand>;

    TypesMap::BindSystem(system.get());
    // Exactly one is expected, so registering the same command twice for this entity would fail as
    // well.
    EXPECT_EQ(count(Active::GetListener(w.GetIndex())), 1);
    EXPECT_EQ(count(Passive::GetListener(w.GetIndex())), 1);

    TypesMap::UnBindSystem(system.get());
    // Zero holds both when the listener is gone and when it remains with nothing registered for
    // this entity.
    EXPECT_EQ(count(Active::GetListener(w.GetIndex())), 0);
    EXPECT_EQ(count(Passive::GetListener(w.GetIndex())), 0);
}

}  // namespace
}  // namespace GameBindersTable
