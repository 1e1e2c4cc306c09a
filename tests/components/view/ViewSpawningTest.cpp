// Views spawned apart from their entity, the actor's own object as its view,
// and the actor-side systems that come with it.
#include "support/PoolingTestKit.h"

#include <memory>
#include <string>
#include <vector>

#include "commands/records/ViewCommands.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "components/view/ActorViewSystems.h"
#include "components/view/BaseViewSystem.h"
#include "components/view/PoolableViewsProviderComponent.h"
#include "components/view/SpawnViewSystem.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/StandartEntitiesExtentions.h"

namespace PoolingTest {
namespace {

using Components::SpawnViewSystem;
using Components::ViewReadyTagComponent;

// One trace shared by the systems and components below. Being static it outlives a test, so SetUp
// clears it; without that, entries of one test would fail the exact comparisons of the next.
std::vector<std::string>& SpawnTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Turns the view callbacks into trace entries, so a test can compare their number and order as one
// vector. IsReady comes from the base class and is read separately.
struct ViewTraceSystem : Components::BaseViewSystem {
    void InitSystem() override {}
    void InitAfterViewLocal() override { SpawnTrace().push_back("ready"); }
    void ResetLocal() override { SpawnTrace().push_back("reset"); }
};

// Records which entity was handed to it. The entry carries the entity's ID, so "inject Body" shows
// that the actor's own entity arrived and not that of a child.
struct Filler : engine::Behaviour, Components::IComponentsProvider {
    void Inject(Core::Entity* entity) override { SpawnTrace().push_back("inject " + entity->GetID()); }
};

class ViewSpawningTest : public PoolingFixture {
protected:
    void SetUp() override {
        PoolingFixture::SetUp();
        SpawnTrace().clear();
        // Probe sits on the root as a marker to search the scene for. ActorUser sits one level
        // down, so a test that finds its actor set knows the hand-over reached below the root of
        // the view.
        skin = Template("Skin", "guid-skin", [](engine::GameObject& t) {
            t.AddComponent<Probe>();
            t.CreateChild("Hand")->AddComponent<ActorUser>();
        });
    }
    // An actor whose entity spawns `skin` as its view.
    Core::Actor* Spawner(std::shared_ptr<ViewTraceSystem>& tracer) {
        // The order matters: InitActorWithoutEntity comes first because the next line already uses
        // actor->Entity, and the reference and both systems are added before InitEntity so that
        // they are present when the entity is initialised.
        Core::Actor* actor = engine::GameObject::Create("Body")->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(world);
        Core::Entity* e = actor->Entity;
        e->AddComponent<Components::ViewReferenceGameObjectComponent>()->ViewReference = skin;
        e->AddZemtSystem(std::make_shared<SpawnViewSystem>());
        tracer = std::make_shared<ViewTraceSystem>();
        e->AddZemtSystem(tracer);
        actor->InitEntity();
        return actor;
    }
    // Finds the spawning system by its dynamic type and gives null when the entity has none.
    // Callers dereference the result directly, so use it on actors made by Spawner.
    SpawnViewSystem* SpawnerOf(Core::Actor* actor) {
        for (const auto& s : actor->Entity->GetSystems())
            if (auto* spawn = dynamic_cast<SpawnViewSystem*>(s.get())) return spawn;
        return nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(kStep);
    }
    engine::AssetReference skin;
};

TEST_F(ViewSpawningTest, ASpawnedViewSitsUnderTheActorKnowsItAndIsReadyOnlyOnceItArrived) {
    std::shared_ptr<ViewTraceSystem> tracer;
    Core::Actor* actor = Spawner(tracer);
    // Checked before a frame has run: InitEntity has started the spawn, but the view has not
    // arrived, so neither the system nor the tag may report it.
    EXPECT_FALSE(tracer->IsReady());
    EXPECT_FALSE(actor->Entity->HasComponent<ViewReadyTagComponent>());
    Frames(5);

    engine::GameObject* view = SpawnerOf(actor)->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->parent(), actor->transform());
    EXPECT_EQ(view->transform()->localPosition(), glm::vec3(0.f));
    // The lookup goes through children because ActorUser is on "Hand", not on the view's root.
    EXPECT_EQ(view->GetComponentInChildren<ActorUser>()->actor, actor);
    ASSERT_TRUE(actor->Entity->HasComponent<ViewReadyTagComponent>());
    EXPECT_EQ(actor->Entity->GetComponent<ViewReadyTagComponent>()->View.Get(), view);
    EXPECT_TRUE(actor->Entity->HasComponent<Components::PoolableViewsProviderComponent>());
    // A single entry: the system was not called at init, when there was no view, and not twice on
    // arrival.
    EXPECT_EQ(SpawnTrace(), (std::vector<std::string>{"ready"}));
}

TEST_F(ViewSpawningTest, ARespawnResetsGivesTheViewBackAndSpawnsItAgainAFrameLater) {
    std::shared_ptr<ViewTraceSystem> tracer;
    Core::Actor* actor = Spawner(tracer);
    Frames(5);
    engine::GameObject* first = SpawnerOf(actor)->View();
    ASSERT_NE(first, nullptr);

    // The next three checks run without a frame in between, so the command must take the tag off,
    // reset the systems and deactivate the view before it returns. The new spawn is what needs
    // frames.
    actor->Entity->Command(Commands::RespawnViewCommand{});
    EXPECT_FALSE(actor->Entity->HasComponent<ViewReadyTagComponent>());
    EXPECT_FALSE(tracer->IsReady());
    EXPECT_FALSE(first->activeSelf());  // back in its pool
    Frames(5);
    EXPECT_EQ(SpawnerOf(actor)->View(), first);  // reused from the pool
    EXPECT_TRUE(actor->Entity->HasComponent<ViewReadyTagComponent>());
    EXPECT_EQ(SpawnTrace(), (std::vector<std::string>{"ready", "reset", "ready"}));
}

TEST_F(ViewSpawningTest, AViewArrivingAfterItsEntityDiedIsDestroyedAndNeverDeclaredReady) {
    // Three load frames keep the load pending while Dispose runs below; the eight frames after it
    // leave ample time for the late view to arrive.
    engine->assets().SetLoadFrames(3);
    std::shared_ptr<ViewTraceSystem> tracer;
    Core::Actor* actor = Spawner(tracer);
    Core::Entity* e = actor->Entity;
    e->Dispose();
    Frames(8);
    // Any surviving instance of the skin would carry a Probe, so an empty result shows that the
    // late view was removed and not just left unannounced.
    std::vector<Probe*> probes;
    engine->scene().FindObjectsOfType(probes, true);
    EXPECT_TRUE(probes.empty());
    EXPECT_TRUE(SpawnTrace().empty());
}

TEST_F(ViewSpawningTest, AnActorsOwnObjectIsItsViewAndTheActorSideSystemsRunAtInit) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    // Nothing in this test initialises the rider directly, so its IsInited at the end has to come
    // from the parent's InitChildActorsSystem.
    engine::GameObject* child = engine::GameObject::Create("Rider", body->transform());
    Core::Actor* rider = child->AddComponent<Core::Actor>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", body->transform());
    hidden->AddComponent<Filler>();
    // The object is inactive on purpose: the "inject Body" entry shows that injection also reaches
    // components on inactive children.
    hidden->SetActive(false);
    Core::Actor* actor = body->AddComponent<Core::Actor>();
    actor->InitActorWithoutEntity(world);
    auto tracer = std::make_shared<ViewTraceSystem>();
    actor->Entity->AddZemtSystem(tracer);
    actor->Entity->AddZemtSystem(std::make_shared<Components::ActorAfterViewSystem>());
    actor->Entity->AddZemtSystem(std::make_shared<Components::InitChildActorsSystem>());
    actor->Entity->AddZemtSystem(std::make_shared<Components::InjectComponentsFromActorSystem>());
    actor->InitEntity();

    ASSERT_TRUE(actor->Entity->HasComponent<ViewReadyTagComponent>());
    EXPECT_EQ(actor->Entity->GetComponent<ViewReadyTagComponent>()->View.Get(), body);
    // No separately spawned view: ready at once, and again when declared.
    EXPECT_EQ(SpawnTrace(), (std::vector<std::string>{"inject Body", "ready", "ready"}));
    EXPECT_TRUE(rider->IsInited());
    // The child keeps an entity of its own; being initialised by the parent does not merge the
    // two.
    EXPECT_NE(rider->Entity, actor->Entity);
}

}  // namespace
}  // namespace PoolingTest
