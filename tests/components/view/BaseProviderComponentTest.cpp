// Components that hand systems an engine part of the entity's actor, and the
// UI access pairs.
#include "support/BridgeTestKit.h"

#include "components/pooling/ViewReferenceComponent.h"
#include "components/presentation/AccessToIdentifier.h"
#include "components/view/BaseProviderComponent-inl.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/types/INotCore.h"

namespace BridgeTest {
namespace {

struct Sight : engine::Behaviour {};
struct SightProviderComponent : Components::BaseProviderComponent<Sight> {};
// Checked at compile time, so a provider that loses this base stops the build rather than failing
// in a run.
static_assert(std::is_base_of_v<Core::INotCore, SightProviderComponent>);

class BaseProviderComponentTest : public BridgeFixture {
protected:
    // The Sight sits on the child Head and not on the actor's own object, so a provider that
    // looked only at Body would find nothing. The entity is left uninitialised, because each
    // provider test adds its components first and then calls Init itself.
    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
        engine::GameObject* body = engine::GameObject::Create("Body");
        engine::GameObject* head = engine::GameObject::Create("Head", body->transform());
        sight = head->AddComponent<Sight>();
        actor = body->AddComponent<Core::Actor>();
        actor->Init(Core::EntityManager::Default(), false, false);
        entity = actor->Entity;
    }
    Sight* sight = nullptr;
    Core::Actor* actor = nullptr;
    Core::Entity* entity = nullptr;
};

TEST_F(BaseProviderComponentTest, FindsThePartInTheActorsChildrenAtInitialisation) {
    auto* provider = entity->AddComponent<SightProviderComponent>();
    // Adding the component looks nothing up yet; the part is found during Init.
    EXPECT_EQ(provider->Get.Get(), nullptr);
    entity->Init();
    EXPECT_EQ(provider->GetActor(), actor);
    EXPECT_EQ(provider->Get.Get(), sight);

    // Disposal forgets actor and part.
    provider->Dispose();
    EXPECT_EQ(provider->GetActor(), nullptr);
    EXPECT_EQ(provider->Get.Get(), nullptr);
}

// A view reference on the entity means the view may come later, so Init leaves the part empty and
// InitAfterView does the search. Reset empties it again.
TEST_F(BaseProviderComponentTest, WithASeparateViewItWaitsForTheViewAndForgetsAtReset) {
    entity->AddComponent<Components::ViewReferenceGameObjectComponent>();
    auto* provider = entity->AddComponent<SightProviderComponent>();
    entity->Init();
    EXPECT_EQ(provider->Get.Get(), nullptr);
    provider->InitAfterView();
    EXPECT_EQ(provider->Get.Get(), sight);
    provider->Reset();
    EXPECT_EQ(provider->Get.Get(), nullptr);

    // A view that is ready already: found at initialisation.
    Core::Entity* ready = Core::Entity::Get(Core::EntityManager::Default(), "Ready");
    // This entity wasn't created by an actor's Init, so it is told its actor through the provider
    // component. All of this has to be in place before Init, where the ready tag makes the search
    // happen at once despite the view reference.
    ready->AddComponent<Core::ActorProviderComponent>()->Actor = actor;
    ready->AddComponent<Components::ViewReferenceGameObjectComponent>();
    ready->AddComponent<Components::ViewReadyTagComponent>();
    auto* second = ready->AddComponent<SightProviderComponent>();
    ready->Init();
    EXPECT_EQ(second->Get.Get(), sight);
}

// Equality and hash depend on the instance and not on the identifier: a and b differ in name but
// share sight, while a and c share a name and differ. Equal pairs must hash alike to work as keys
// in unordered containers.
TEST_F(BaseProviderComponentTest, AccessPairsAreEqualWhenTheyHoldTheSameInstance) {
    auto run = std::make_shared<Components::UIAccessIdentifier>("Run");
    auto jump = std::make_shared<Components::UIAccessIdentifier>("Jump");
    const Components::AccessToIdentifier<Sight> a{run, sight}, b{jump, sight};
    Sight* other = engine::GameObject::Create("Other")->AddComponent<Sight>();
    const Components::AccessToIdentifier<Sight> c{run, other}, empty{run, nullptr};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Components::AccessToIdentifier<Sight>>{}(a),
              std::hash<Components::AccessToIdentifier<Sight>>{}(b));
    EXPECT_NE(a, c);
    // A pair without an instance isn't equal even to itself, so a lookup by equality can't find it
    // again.
    EXPECT_NE(empty, empty);
}

}  // namespace
}  // namespace BridgeTest
