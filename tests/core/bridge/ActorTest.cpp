// Actors in a scene: when they take and initialise their entity, what their
// scene object's destruction does, and how their GUID rule behaves.
#include "support/BridgeTestKit.h"

#include "components/base/ActorChildrenComponents.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/WorldHelpers.h"
#include "core/types/ActorContainerID.h"
#include "core/update/GlobalUpdateSystem.h"
#include "serialization/containers/EntityResolver.h"

namespace BridgeTest {
namespace {

using Core::Actor;
using Core::EngineTransformComponent;
using Core::EntityManager;
using Core::GuidGenerationRule;
using Core::InitActorMode;

// Takes actors through waking, the first frame, disposal, rebinding and destruction, with a
// manager and a container made anew for every test. Spawn sets an actor up while its scene object
// is inactive; tests that need an unconfigured actor add the component by hand. From there a test
// steps the engine or calls the actor directly, then looks at the entity the actor is bound to.
// The container's probe blueprint carries the value 8, so finding a probe with that value on an
// entity shows that the container was applied.
class ActorTest : public BridgeFixture {
protected:
    // The manager must exist before a test body runs, because an InitOnAwake actor already needs
    // it inside Spawn.
    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
        container = Container("ActorProbe", {Asset<ProbeBluePrint>(8), Asset<ActorBoundComponentBluePrint>()});
    }
    // An actor on a new scene object, configured before it wakes.
    Actor* Spawn(InitActorMode mode, GuidGenerationRule rule = GuidGenerationRule::Default) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        // An active object would wake the actor as soon as it is added, before its mode, rule and
        // container are set. The object therefore stays inactive until the fields are filled, and
        // SetActive(true) below is what wakes it.
        go->SetActive(false);
        Actor* actor = go->AddComponent<Actor>();
        actor->actorInitModule.initActorMode = mode;
        actor->actorInitModule.guidRule = rule;
        actor->actorContainer = container;
        go->SetActive(true);
        return actor;
    }
    // Shared by the actors of one test; set in SetUp and not released here.
    Engine::ActorContainer* container = nullptr;
};

struct InitModeCase {
    // Also the suffix of the generated test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    InitActorMode mode;
    // Read as soon as Spawn returns, with no frame run in between.
    bool initedAtCreation;
    bool initedAfterFirstFrame;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const InitModeCase& c, std::ostream* os) { *os << c.name; }

class ActorInitModes : public ActorTest, public ::testing::WithParamInterface<InitModeCase> {};

// Reads IsInited right after waking and again after one frame. Modes that are still uninitialised
// must have no entity, and their test ends there; the rest goes on to check what initialisation
// put on the entity.
TEST_P(ActorInitModes, InitAtCreationOnFirstFrameOrNever) {
    const InitModeCase& p = GetParam();
    Actor* actor = Spawn(p.mode);
    EXPECT_EQ(actor->IsInited(), p.initedAtCreation);
    engine->RunFrame(1.f / 60.f);
    // An ASSERT and not an EXPECT, because everything past the early return dereferences the
    // entity.
    ASSERT_EQ(actor->IsInited(), p.initedAfterFirstFrame);
    if (!p.initedAfterFirstFrame) {
        EXPECT_EQ(actor->Entity, nullptr);
        return;
    }
    Core::Entity* e = actor->Entity;
    // The entity's ID is the name Spawn gave the scene object.
    EXPECT_EQ(e->GetID(), "Body");
    EXPECT_EQ(e->GetComponent<ProbeComponent>()->Value, 8);
    // The actor is bound before the container is applied, so actor-bound
    // blueprints apply and receive the actor.
    ASSERT_TRUE(e->HasComponent<ActorBoundComponent>());
    EXPECT_EQ(e->GetComponent<ActorBoundComponent>()->actor, actor);
    EXPECT_EQ(e->GetComponent<EngineTransformComponent>()->GetTransform(), actor->gameObject()->transform());
    // The component works on the live transform: after the position (1, 2, 3), setting only Y to 7
    // through the component must read back from the scene object as (1, 7, 3).
    actor->gameObject()->transform()->SetPosition({1.f, 2.f, 3.f});
    e->GetComponent<EngineTransformComponent>()->SetYAxisValue(7.f);
    EXPECT_EQ(actor->gameObject()->transform()->position(), glm::vec3(1.f, 7.f, 3.f));
    // Goes the other way round, from the entity's index through the per-type provider back to the
    // actor.
    EXPECT_EQ(Core::ComponentProvider<Core::ActorProviderComponent>::Of(e).Get(e->GetIndex())->Actor, actor);
}

// TryToLoadOrInitOnStart does not initialise on the first frame here, unlike InitOnStart, so its
// row matches Default.
INSTANTIATE_TEST_SUITE_P(Modes, ActorInitModes,
                         ::testing::Values(InitModeCase{"InitOnAwake", InitActorMode::InitOnAwake, true, true},
                                           InitModeCase{"InitOnStart", InitActorMode::InitOnStart, false, true},
                                           InitModeCase{"Default", InitActorMode::Default, false, false},
                                           InitModeCase{"TryToLoad", InitActorMode::TryToLoadOrInitOnStart, false,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers both directions of the link: the object's destruction ends the entity, and the entity's
// destruction removes the object.
TEST_F(ActorTest, DestroyingTheSceneObjectEndsTheEntityAndEntityDestructionTakesTheObject) {
    Actor* actor = Spawn(InitActorMode::InitOnAwake);
    // Both observers are taken while everything still lives. After the frame the actor and its
    // object are gone, so neither may be dereferenced to ask about them.
    Core::AliveEntity alive = actor->Entity->GetAliveEntity();
    engine::Handle<engine::GameObject> body(actor->gameObject());
    engine::Object::Destroy(actor->gameObject());
    engine->RunFrame(1.f / 60.f);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_FALSE(body);

    Actor* other = Spawn(InitActorMode::InitOnAwake);
    engine::Handle<engine::GameObject> otherBody(other->gameObject());
    other->Entity->ZemtDestroy();
    engine->RunFrame(1.f / 60.f);
    EXPECT_FALSE(otherBody);
}

// Disposes and rebinds two actors that differ only in their GUID rule. The persistent one must
// come back with the same GUID, the default one with a different GUID.
TEST_F(ActorTest, GuidRulesAcrossRebinding) {
    Actor* persistent = Spawn(InitActorMode::InitOnAwake, GuidGenerationRule::PersistentUnique);
    Actor* plain = Spawn(InitActorMode::InitOnAwake);
    const Core::Guid persistentGuid = persistent->Entity->GetGUID();
    const Core::Guid plainGuid = plain->Entity->GetGUID();
    // The persistent rule also leaves the GUID as text in the actor's init module, outside the
    // entity.
    EXPECT_EQ(persistent->actorInitModule.guid, persistentGuid.ToString());

    for (Actor* a : {persistent, plain}) {
        a->Dispose();
        EXPECT_FALSE(a->IsInited());
        // Gives the actor an entity again without applying a container, so Entity can be used
        // below although IsInited stays false.
        a->InitActorWithoutEntity(nullptr);
        EXPECT_FALSE(a->IsInited());  // bound only: no container, not initialised
        EXPECT_FALSE(a->Entity->HasComponent<ProbeComponent>());
    }
    EXPECT_EQ(persistent->Entity->GetGUID(), persistentGuid);
    EXPECT_NE(plain->Entity->GetGUID(), plainGuid);
}

TEST_F(ActorTest, InitOnALiveInitialisedEntityOnlyRebindsAndARecycledSlotGivesAFreshEntity) {
    Actor* actor = Spawn(InitActorMode::InitOnAwake);
    Core::Entity* first = actor->Entity;
    // 42 differs from the blueprint's 8, so a probe made anew by a second initialisation would be
    // noticed.
    first->GetComponent<ProbeComponent>()->Value = 42;
    actor->InitWithContainer(nullptr);
    EXPECT_EQ(actor->Entity, first);
    EXPECT_EQ(first->GetComponent<ProbeComponent>()->Value, 42);

    first->Dispose();
    // The disposed entity has to pass through the dirty processing before its slot can be handed
    // to somebody else.
    for (int i = 0; i < 3; ++i) EntityManager::Default()->ProcessDirtyEntities();
    // Whoever gets the slot now, the actor does not count it as its own.
    EntityManager::Default()->GetEntityFromPool("Someone");
    EXPECT_FALSE(actor->IsInited());
    actor->InitWithContainer(nullptr);
    EXPECT_TRUE(actor->IsInited());
    // "Body" and not "Someone": the actor got an entity of its own and did not adopt the one taken
    // from the pool above.
    EXPECT_EQ(actor->Entity->GetID(), "Body");
}

TEST_F(ActorTest, MissingContainerWarnsAndStillInitialises) {
    engine::GameObject* go = engine::GameObject::Create("Empty");
    Actor* actor = go->AddComponent<Actor>();
    // The actor has no container of its own and is passed none, which costs a warning naming the
    // scene object but does not stop the initialisation.
    actor->InitWithContainer(nullptr);
    EXPECT_TRUE(actor->IsInited());
    EXPECT_GE(LogIndex("we try to init with empty container Empty"), 0);
}

TEST_F(ActorTest, TemplateLoadedIntoAWorldInitsItsActorsAndSnapshotRebuildIsRefusedClearly) {
    engine->assets().AddAsset<engine::GameObject>("Crate", [this] {
        auto root = engine::GameObject::CreateTemplate("Crate");
        root->AddComponent<Actor>()->actorContainer = container;
        // The lid gets no container, so the check on it below shows that nested actors are
        // initialised too, even with nothing to apply.
        root->CreateChild("Lid")->AddComponent<Actor>();
        return root;
    });
    auto load = Core::WorldHelpers::LoadPrefabToWorld(EntityManager::Default(), "Crate");
    // Loading completes over frames; the limit of five makes a stuck load fail the test instead of
    // hanging it.
    for (int i = 0; i < 5 && !load.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
    engine::GameObject* root = load.Result();
    ASSERT_NE(root, nullptr);
    Actor* actor = root->GetComponent<Actor>();
    ASSERT_TRUE(actor->IsInited());
    EXPECT_EQ(actor->Entity->GetComponent<ProbeComponent>()->Value, 8);
    EXPECT_TRUE(root->transform()->GetChild(0)->gameObject()->GetComponent<Actor>()->IsInited());
    EXPECT_EQ(Core::ActorExtentions::AsActor(actor->Entity), actor);

    Core::EntityResolver resolver;
    // The refusal arrives as a faulted task, not as a throw from the call itself; the exception
    // comes out when Result is read.
    auto rebuild = Core::SerializeExtentions::GetActorFromResolver(resolver);
    ASSERT_TRUE(rebuild.IsFaulted());
    EXPECT_THROW(rebuild.Result(), Core::NotSupportedException);
}

}  // namespace
}  // namespace BridgeTest

namespace BridgeTest {
namespace {

TEST_F(ActorTest, ComponentsTheContainerDoesNotDefineLeaveBeforeTheEndOfTheFrame) {
    Actor* actor = Spawn(InitActorMode::InitOnAwake);
    Core::Entity* e = actor->Entity;
    // Not among the container's blueprints, so it is one of the components to be removed.
    e->AddComponent<PoolableProbeComponent>();
    const int before = e->GetComponents().Count();
    Core::EntityContainerExtensions::RemoveNotBaseComponentsExcept<Core::ActorProviderComponent>(container, e);
    EXPECT_EQ(e->GetComponents().Count(), before);  // deferred
    // Raises the end-of-frame event by hand, which carries out the removals queued above without
    // running a whole frame.
    EntityManager::Default()->GetGlobalUpdateSystem()->PreFinishUpdate.Invoke();
    EXPECT_FALSE(e->HasComponent<PoolableProbeComponent>());
    // The transform component goes as well, since the container does not define it. The actor
    // provider is spared as the type argument, and the probe because the container defines it.
    EXPECT_FALSE(e->HasComponent<EngineTransformComponent>());
    EXPECT_TRUE(e->HasComponent<Core::ActorProviderComponent>());
    EXPECT_TRUE(e->HasComponent<ProbeComponent>());

    Engine::IdentifierContainer a("Run"), b("Run"), c("Jump");
    // Two nulls count as equal and one null does not; otherwise the identifier decides, so the
    // separate objects a and b match.
    EXPECT_TRUE(Core::EntityContainerExtensions::EqualsIdentifiers(nullptr, nullptr));
    EXPECT_FALSE(Core::EntityContainerExtensions::EqualsIdentifiers(&a, nullptr));
    EXPECT_TRUE(Core::EntityContainerExtensions::EqualsIdentifiers(&a, &b));
    EXPECT_FALSE(Core::EntityContainerExtensions::EqualsIdentifiers(&a, &c));
}

// A component that a system's binder adds because the system requires it is
// initialised with the entity like an authored one: it has its actor and its
// Init ran (the children provider gathers the actor's objects in Init).
TEST_F(ActorTest, AComponentTheBinderAddsGetsTheInitialisationsComponentStep) {
    engine::GameObject* go = engine::GameObject::Create("Body");
    engine::GameObject::Create("Arm", go->transform());
    Actor* actor = go->AddComponent<Actor>();
    // Binds an entity but leaves its initialisation to e->Init() below, so the system can be added
    // in between.
    actor->Init(EntityManager::Default(), false, false);
    Core::Entity* e = actor->Entity;
    e->AddZemtSystem(std::make_shared<Components::GameObjectLayersSystem>());
    // If the component were already there, its presence after Init would say nothing about the
    // binder.
    ASSERT_FALSE(e->HasComponent<Components::ActorChildsProviderComponent>());

    e->Init();
    auto* added = e->GetComponent<Components::ActorChildsProviderComponent>();
    ASSERT_TRUE(e->HasComponent<Components::ActorChildsProviderComponent>() && added);
    EXPECT_EQ(added->GetActor(), actor);
    EXPECT_EQ(added->GameObjects.size(), 2u);  // the body and its arm
    // The system must hold the very component the entity has, not a second one.
    EXPECT_EQ(e->GetSystem<Components::GameObjectLayersSystem>()->actorChildsProvider, added);
}

}  // namespace
}  // namespace BridgeTest
