// Scenes loaded by key into a world: which actors get inited, in what order
// their systems hear the scene start, and what a failed or unloaded scene
// leaves behind.
#include "support/BridgeTestKit.h"

#include "core/bridge/WorldHelpers.h"
#include "engine/app/SceneLoading.h"

namespace BridgeTest {
namespace {

using Core::Actor;
using Core::EntityManager;
using Core::InitActorMode;

// Notes, when the scene starts, whether every actor of the scene was inited.
struct SceneStartSystem : Core::BaseSystem, Core::IStartOnScene {
    // Static because the blueprint creates the system and the test has no instance to hand the
    // list to. It points at the fixture's own vector, and StartOnScene dereferences it unchecked,
    // so SetUp must set it before a scene loads.
    static inline std::vector<Actor*>* sceneActors = nullptr;
    static inline std::vector<std::string> trace;
    void InitSystem() override {}
    void StartOnScene() override {
        bool all = true;
        // Inactive actors are left out, since loading does not init them. One active actor that is
        // still uninited turns the entry into "too early".
        for (Actor* a : *sceneActors)
            if (a->gameObject()->activeInHierarchy()) all = all && a->IsInited();
        trace.push_back(GetOwner()->GetID() + (all ? " after all" : " too early"));
    }
};
class SceneStartSystemBluePrint : public Engine::SystemBluePrint<SceneStartSystem> {};

class WorldLoadingTest : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        MakeManager();
        // The one container is shared by all scene roots: the probe value 3 is read back from the
        // entity later, and the system writes one trace line for each start it hears.
        container = Container("Prop", {Asset<ProbeBluePrint>(3)}, {Asset<SceneStartSystemBluePrint>()});
        // The trace is static and outlives a test, so entries of an earlier test would otherwise
        // appear in this one.
        SceneStartSystem::trace.clear();
        SceneStartSystem::sceneActors = &actors;
    }
    void TearDown() override {
        SceneStartSystem::sceneActors = nullptr;
        BridgeFixture::TearDown();
    }
    // A scene asset whose roots are built from `roots` (name, active, init mode).
    struct Root {
        std::string name;
        bool active = true;
        InitActorMode mode = InitActorMode::Default;
    };
    // Registers the scene without building it. The roots are captured by value because the inner
    // lambda runs during the load, after this call has returned; until then `actors` stays empty.
    void AddScene(const std::string& key, std::vector<Root> roots) {
        engine->assets().AddAsset<engine::SceneAsset>(key, [this, roots] {
            auto asset = std::make_unique<engine::SceneAsset>();
            asset->build = [this, roots](engine::Scene& scene) {
                std::vector<engine::GameObject*> made;
                for (const Root& r : roots) {
                    engine::GameObject* go = scene.CreateGameObject(r.name);
                    // Switched off while it is set up, so that mode and container are in place
                    // before the actor can wake. Adding the actor to an active object could wake
                    // it with default settings.
                    go->SetActive(false);
                    Actor* actor = go->AddComponent<Actor>();
                    actor->actorInitModule.initActorMode = r.mode;
                    actor->actorContainer = container;
                    // Actors are collected in the order of `roots`, so actors[2] in a test is the
                    // third root listed in its AddScene call.
                    actors.push_back(actor);
                    go->SetActive(r.active);
                    made.push_back(go);
                }
                return made;
            };
            return asset;
        });
    }
    // Drives the engine for at most five frames until the task completes. A task still pending
    // then fails the expectation, yet Result is read all the same; a faulted task throws from
    // Result, so failing loads are not awaited here.
    template <class T>
    T Await(engine::Task<T>& task) {
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    Engine::ActorContainer* container = nullptr;
    std::vector<Actor*> actors;
};

TEST_F(WorldLoadingTest, ActorsOfALoadedSceneAreAllInitedBeforeAnyHearsTheStart) {
    AddScene("Yard", {{"Crate"}, {"Barrel"}, {"Hidden", false}});
    auto load = Core::WorldHelpers::LoadLocationToWorld(EntityManager::Default(), "Yard");
    engine::SceneInstance scene = Await(load);
    ASSERT_EQ(scene.GetRootGameObjects().size(), 3u);
    ASSERT_EQ(actors.size(), 3u);
    EXPECT_TRUE(actors[0]->IsInited());
    EXPECT_EQ(actors[0]->Entity->GetComponent<ProbeComponent>()->Value, 3);
    EXPECT_TRUE(actors[1]->IsInited());
    EXPECT_FALSE(actors[2]->IsInited());  // inactive: not collected
    // Two separate passes are needed for this trace. If each actor were inited and started in
    // turn, Crate would hear the start while Barrel was still uninited, and the first entry would
    // read "Crate too early".
    EXPECT_EQ(SceneStartSystem::trace, (std::vector<std::string>{"Crate after all", "Barrel after all"}));
}

TEST_F(WorldLoadingTest, SelfInitingActorsAreReportedAndLeftAlone) {
    AddScene("Yard", {{"Crate", true, InitActorMode::InitOnAwake}, {"Barrel", true, InitActorMode::InitOnAwake}});
    auto load = Core::WorldHelpers::LoadLocationToWorld(EntityManager::Default(), "Yard");
    Await(load);
    int errors = 0;
    // Counts matching log lines instead of comparing the whole log, so other messages do not
    // matter; two self-initing actors must give two reports.
    for (const std::string& line : log)
        if (line.find("should not be inited, remove init on start") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 2);
    // No system heard the scene start, so the world helper did not go on to start the actors it
    // had reported.
    EXPECT_TRUE(SceneStartSystem::trace.empty());
}

TEST_F(WorldLoadingTest, AMissingSceneFailsTheTaskAndUnloadingDestroysTheRootsAndReleasesTheAsset) {
    auto missing = Core::WorldHelpers::LoadLocationToWorld(EntityManager::Default(), "Nowhere");
    // The frames are run by hand because Await would call Result, which throws here before the
    // faulted state could be checked.
    for (int i = 0; i < 5 && !missing.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::AssetLoadException);

    AddScene("Yard", {{"Crate"}});
    auto load = Core::WorldHelpers::LoadLocationToWorld(EntityManager::Default(), "Yard");
    engine::SceneInstance scene = Await(load);
    EXPECT_EQ(engine->assets().References("Yard"), 1);
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // unload, when a raw pointer would dangle.
    engine::Handle<engine::GameObject> crate = scene.GetRootGameObjects().at(0);
    engine::SceneLoader::UnloadScene(scene);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(scene.IsValid());
    EXPECT_FALSE(engine->assets().IsLoaded("Yard"));
    engine::SceneLoader::UnloadScene(scene);  // twice: nothing more happens
    // Runs one more frame so that any work put off by the two unloads happens inside the test.
    engine->RunFrame(1.f / 60.f);
}

TEST_F(WorldLoadingTest, ASingleLoadReplacesTheOpenRoots) {
    engine::Handle<engine::GameObject> old = engine::GameObject::Create("Old");
    AddScene("Yard", {{"Crate"}});
    // Calls the engine's loader directly, not the world helper. The root is therefore built, but
    // its actor stays uninited, and Single mode destroys the object that was open before.
    auto load = engine::SceneLoader::LoadSceneAsync("Yard", engine::LoadSceneMode::Single);
    engine::SceneInstance scene = Await(load);
    EXPECT_FALSE(old);
    EXPECT_EQ(scene.GetRootGameObjects().size(), 1u);
    EXPECT_FALSE(actors.at(0)->IsInited());  // the engine loads; binding is the world helper's job
}

}  // namespace
}  // namespace BridgeTest
