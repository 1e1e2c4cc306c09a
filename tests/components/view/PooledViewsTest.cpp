// What sits on pooled views and actors: the pooling hooks, effects, the
// collision provider, and the ways entities give their views back.
#include "support/PoolingTestKit.h"

#include <sstream>
#include <string>
#include "ZEMTGenerated/Resolvers/ViewReferenceComponentResolver.h"

#include "commands/bus/GlobalCommandListener.h"
#include "commands/bus/LocalCommandListener.h"
#include "commands/records/CollisionCommands.h"
#include "commands/records/WorldCommands.h"
#include "components/base/DestroyEntityWorldSystem.h"
#include "components/pooling/CollisionProvider.h"
#include "components/pooling/EnableFxOnPoolingComponent.h"
#include "components/pooling/PoolViewWithRender.h"
#include "components/pooling/PoolableMonoComponent.h"
#include "components/pooling/RemoveToPoolAfterDelay.h"
#include "components/pooling/ViewReferenceComponent.h"
#include "core/bridge/ActorExtentions.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/helpers/EngineExtensions.h"
#include "support/ListeningActorKit.h"

namespace PoolingTest {
namespace {

using namespace Components;

class PooledViewsTest : public PoolingFixture {
protected:
    // A template that dispatches its pooling hooks itself.
    template <class F>
    engine::AssetReference Poolable(const std::string& key, F build) {
        // The guid follows from the key, so "Fx" gives "guid-Fx".
        const std::string guid = "guid-" + key;
        // Both values are captured by copy, so the builder stays valid after Poolable has
        // returned.
        return Template(key, guid, [guid, build](engine::GameObject& t) {
            // The view carries the same guid that its template is registered under, so both name
            // one asset.
            t.AddComponent<PoolableMonoComponent>()->AssetReference = engine::AssetReference{guid};
            build(t);
        });
    }
};

// The pool hands out the same object again, so the view's address can't tell one take from the
// next. A wait has to belong to the take that started it.
TEST_F(PooledViewsTest, AViewGoesBackAfterItsDelayOnlyForItsCurrentTake) {
    const auto fx =
        Poolable("Fx", [](engine::GameObject& t) { t.AddComponent<RemoveToPoolAfterDelay>()->delay = 1.f; });
    engine::GameObject* view = Take(fx);
    // The delay is 1 second: at 0.9 the view is still out, and 0.2 later, at 1.1, it has gone
    // back.
    engine->RunFor(0.9, kStep);
    EXPECT_TRUE(view->activeSelf());
    engine->RunFor(0.2, kStep);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(pooling->IdleCount(fx), 1);

    // Taken again half-way through a second wait, given back and taken once
    // more: the wait of the earlier take must not end the current one early.
    EXPECT_EQ(Take(fx), view);
    engine->RunFor(0.5, kStep);
    pooling->ReleaseView(view);
    EXPECT_EQ(Take(fx), view);
    // The earlier take's wait began 1.1 seconds ago and would be over by now, but the current take
    // is only 0.6 seconds old, so the view stays out. The next 0.5 seconds bring the current take
    // to 1.1 and end it.
    engine->RunFor(0.6, kStep);
    EXPECT_TRUE(view->activeSelf());
    engine->RunFor(0.5, kStep);
    EXPECT_FALSE(view->activeSelf());

    // A view destroyed while waiting is left alone.
    EXPECT_EQ(Take(fx), view);
    // The 1.5 seconds run past the delay, so the wait would have come due. The idle count of 0
    // shows that the destroyed view wasn't put into the pool.
    engine::Object::Destroy(view);
    engine->RunFor(1.5, kStep);
    EXPECT_EQ(pooling->IdleCount(fx), 0);
}

// What one mode should start: particlePlays is expected of each particle system by itself, not as
// a total, and clipPlays of the single animation.
struct FxCase {
    ObjectsToEnable mode;
    int particlePlays;
    int clipPlays;
};

// GoogleTest finds this function by its name and parameter type and uses it to print a failing
// row; the suite below also builds its test names from it. The names are picked by the enum's
// numeric value, so their order has to follow it.
void PrintTo(const FxCase& c, std::ostream* os) {
    static const char* const names[] = {"ParticlesOnly", "ParticlesAndAnimationClip", "AnimationClipOnly"};
    const int mode = static_cast<int>(c.mode);
    *os << (mode >= 0 && mode < 3 ? names[mode] : "mode " + std::to_string(mode));
}

// The fixture already brings in GoogleTest's Test class, so only the parameter interface is added
// here; TestWithParam would bring in a second Test base.
class EnableFxTest : public PooledViewsTest, public ::testing::WithParamInterface<FxCase> {};

TEST_P(EnableFxTest, StartPlaysTheChosenEffectsAndStopEndsAllParticles) {
    const FxCase c = GetParam();
    const auto fx = Poolable("Fx", [&c](engine::GameObject& t) {
        t.AddComponent<engine::ParticleSystem>();
        t.AddComponent<engine::Animation>();
        // A second particle system on a child shows that the effects are looked for below the root
        // as well.
        t.CreateChild("Sparks")->AddComponent<engine::ParticleSystem>();
        t.AddComponent<EnableFxOnPoolingComponent>()->objectsToEnable = c.mode;
    });
    engine::GameObject* view = Take(fx);
    std::vector<engine::ParticleSystem*> particles;
    view->GetComponentsInChildren<engine::ParticleSystem>(particles, true);
    // Without this, an empty list would let the loops below pass without checking anything.
    ASSERT_EQ(particles.size(), 2u);
    for (auto* p : particles) EXPECT_EQ(p->playCount(), c.particlePlays);
    EXPECT_EQ(view->GetComponent<engine::Animation>()->playCount(), c.clipPlays);

    // Played by hand so that each system is running in every mode. With AnimationClipOnly nothing
    // has started them, and the check after the release would prove nothing.
    for (auto* p : particles) p->Play();
    auto back = pooling->ReleaseView(fx, view);
    // The release is a task, so it is run to its end before the particles are looked at.
    RunUntil(back);
    for (auto* p : particles) EXPECT_FALSE(p->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Modes, EnableFxTest,
                         ::testing::Values(FxCase{ObjectsToEnable::ParticlesOnly, 1, 0},
                                           FxCase{ObjectsToEnable::ParticlesAndAnimationClip, 1, 1},
                                           FxCase{ObjectsToEnable::AnimationClipOnly, 0, 1}),
                         [](const ::testing::TestParamInfo<FxCase>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

TEST_F(PooledViewsTest, ARenderedViewNeedsItsReferenceAndSwitchesItsRenderers) {
    engine::GameObject* go = engine::GameObject::Create("Glow");
    auto* renderer = go->AddComponent<engine::Renderer>();
    auto* childRenderer = go->CreateChild("Halo")->AddComponent<engine::Renderer>();
    auto* view = go->AddComponent<PoolViewWithRender>();
    // Written out instead of using EXPECT_THROW because the message is checked too: it ends with
    // the object's name, which tells which view lacks its reference.
    try {
        (void)view->AssetReference();
        FAIL() << "a view without a GUID has no reference";
    } catch (const Core::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "this go doesnt have asset reference Glow");
    }
    // Both calls reach the renderer on the object itself and the one on its child.
    view->DisableRenderers();
    EXPECT_FALSE(renderer->enabled);
    EXPECT_FALSE(childRenderer->enabled);
    view->EnableRenderers();
    EXPECT_TRUE(renderer->enabled && childRenderer->enabled);
}

// Records the collision commands its entity receives.
class ContactLog : public Core::BaseSystem,
                   public Core::IReactCommand<Commands::TriggerEnterCommand>,
                   public Core::IReactCommand<Commands::CollisionCommand> {
public:
    // Left empty because the log needs no setup of its own; it only stores what the two reactions
    // receive.
    void InitSystem() override {}
    void CommandReact(const Commands::TriggerEnterCommand& c) override { triggers.push_back(c.Collider); }
    // Only the pointer is kept, so an entry is good no longer than the Collision it points to. The
    // test counts these entries and doesn't read through them.
    void CommandReact(const Commands::CollisionCommand& c) override { collisions.push_back(c.Collision); }
    std::vector<engine::Collider*> triggers;
    std::vector<const engine::Collision*> collisions;
};

// Contacts are sent to Foot, while the log sits on the entity of the actor above it, so the
// provider has to pass them upward.
TEST_F(PooledViewsTest, TheCollisionProviderReportsToTheActorAboveWhileItsEntityLives) {
    auto log = std::make_shared<ContactLog>();
    Core::Actor* actor =
        TestSupport::ListeningBody<Commands::TriggerEnterCommand, Commands::CollisionCommand>(world, log);
    engine::GameObject* body = actor->gameObject();

    engine::GameObject* foot = body->CreateChild("Foot");
    auto* provider = foot->AddComponent<CollisionProvider>();
    engine->RunFrame(kStep);  // first frame: finds the actor above
    EXPECT_EQ(provider->GetActor(), actor);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* wallCollider = wall->AddComponent<engine::Collider>();
    engine->scene().SendTrigger(foot, engine::ContactPhase::Enter, *wallCollider);
    engine::Collision hit{.collider = wallCollider, .gameObject = wall};
    engine->scene().SendCollision(foot, engine::ContactPhase::Enter, hit);
    // Stops on a wrong count, since reading the first element of an empty vector is undefined.
    ASSERT_EQ(log->triggers.size(), 1u);
    EXPECT_EQ(log->triggers[0], wallCollider);
    EXPECT_EQ(log->collisions.size(), 1u);

    // The actor behind a collider: its own, or the one its provider holds.
    Core::Actor* found = nullptr;
    EXPECT_TRUE(Helpers::EngineExtensions::TryGetActorFromCollision(provider, found));
    EXPECT_EQ(found, actor);
    EXPECT_TRUE(Helpers::EngineExtensions::TryGetActorFromCollision(actor, found));
    EXPECT_EQ(found, actor);
    // The wall has neither an actor nor a provider. The call returns false and also clears found,
    // which still held the actor from the call before, so a caller can't go on with a stale
    // result.
    EXPECT_FALSE(Helpers::EngineExtensions::TryGetActorFromCollision(wallCollider, found));
    EXPECT_EQ(found, nullptr);

    // Once the entity is gone nothing is sent.
    actor->Entity->Dispose();
    engine->scene().SendTrigger(foot, engine::ContactPhase::Enter, *wallCollider);
    EXPECT_EQ(log->triggers.size(), 1u);
}

// Both actors come from the same template, and only the first gets the poolable tag. That tag
// decides whether the view returns to the pool or is destroyed with its entity.
TEST_F(PooledViewsTest, ADestroyedEntityGivesAPoolableViewBackAndDestroysAnOtherView) {
    const auto hero = Template("Hero", "guid-hero", [](engine::GameObject& t) { t.AddComponent<Core::Actor>(); });
    auto taking = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    Core::Actor* pooled = Await(taking);
    pooled->Entity->AddComponent<Core::PoolableTagComponent>();
    auto taking2 = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    Core::Actor* plain = Await(taking2);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Gives the view a parent, so that the check for a null parent below shows that the release
    // detaches it. Left attached, an idle view would share the fate of its old parent.
    pooled->gameObject()->transform()->SetParent(holder->transform());

    world->Command(Commands::DestroyEntityWorldCommand{.Entity = pooled->Entity});
    world->Command(Commands::DestroyEntityWorldCommand{.Entity = plain->Entity});
    WorldFrame();
    // Going back to the pool cuts the actor loose from its entity, while the object itself lives
    // on, inactive.
    EXPECT_EQ(pooled->Entity, nullptr);
    EXPECT_TRUE(engine::Object::IsAlive(pooled->gameObject()));
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    EXPECT_EQ(pooled->gameObject()->transform()->parent(), nullptr);
    EXPECT_FALSE(engine::Object::IsAlive(plain->gameObject()));
    // One idle view from two destroyed entities: only the tagged one was given back.
    EXPECT_EQ(pooling->IdleCount(hero), 1);

    // An actor's own release goes through the pool too.
    auto again = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    Core::Actor* back = Await(again);
    // The same actor comes out again, so the one idle view is in use. The count of 1 after
    // ZemtDestroy is therefore that actor's own return.
    EXPECT_EQ(back, pooled);
    back->ZemtDestroy();
    EXPECT_EQ(pooling->IdleCount(hero), 1);
    EXPECT_TRUE(engine::Object::IsAlive(back->gameObject()));
}

// Both actors are queued while alive, and one of them is destroyed before the queue is worked off.
TEST_F(PooledViewsTest, QueuedActorsGoToThePoolAtTheFinishStepUnlessDestroyed) {
    const auto hero = Template("Hero", "guid-hero", [](engine::GameObject& t) { t.AddComponent<Core::Actor>(); });
    auto t1 = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    auto t2 = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    Core::Actor* kept = Await(t1);
    Core::Actor* gone = Await(t2);
    world->Command(Commands::DeleteActorCommand{.Actor = kept});
    world->Command(Commands::DeleteActorCommand{.Actor = gone});
    engine::Object::Destroy(gone->gameObject());
    // This has to run before WorldFrame: the queue then meets an actor that no longer exists and
    // has to skip it without touching it. Only the kept actor is counted as idle.
    engine->RunFrame(kStep);  // the destroyed actor is freed
    WorldFrame();
    EXPECT_EQ(pooling->IdleCount(hero), 1);
    EXPECT_FALSE(kept->gameObject()->activeSelf());
}

// Hears the view-disposed announcements of the default world.
class ViewDisposedLog : public Core::BaseSystem, public Core::IReactGlobalCommand<Commands::ActorViewDisposedCommand> {
public:
    void InitSystem() override {}
    // Keeps the actor's address, which the test compares with the one whose entity was disposed.
    void CommandGlobalReact(const Commands::ActorViewDisposedCommand& c) override { actors.push_back(c.Actor); }
    std::vector<Core::Actor*> actors;
};

// The first part sends a reference through its record: In reads the component, Out fills another
// one, and the guid is what has to arrive. The second part disposes entities with and without a
// quit tag in the world.
TEST_F(PooledViewsTest, AViewReferenceTravelsAsItsGuidAndAnnouncesItsViewUnlessQuitting) {
    Components::ViewReferenceComponent saved;
    saved.ViewReference = Engine::Helpers::ActorViewReference("guid-hero");
    Core::ViewReferenceComponentResolver record;
    record.In(saved);
    EXPECT_EQ(record.AssetReferenceGuid, "guid-hero");
    Components::ViewReferenceComponent loaded;
    record.Out(loaded);
    EXPECT_EQ(loaded.ViewReference.assetGUID, "guid-hero");

    Core::Entity* listener = world->GetEntityFromPool("Listener");
    auto heard = std::make_shared<ViewDisposedLog>();
    listener->AddZemtSystem(heard);
    listener->Init();
    // Registration takes a plain pointer, so the system has to outlive its use as a listener; the
    // shared pointer held in this test keeps it alive.
    Core::GlobalCommandListener<Commands::ActorViewDisposedCommand>::AddListener(world->GetIndex(), heard.get());

    auto make = [&](const char* name) {
        auto* actor = engine::GameObject::Create(name)->AddComponent<Core::Actor>();
        actor->Init(world, false, false);
        // Added between the actor's Init and the entity's own Init, so the component takes part in
        // the entity's initialisation.
        actor->Entity->AddComponent<Components::ViewReferenceComponent>();
        actor->Entity->Init();
        return actor;
    };
    Core::Actor* first = make("First");
    first->Entity->Dispose();
    // Exactly one announcement is expected for one disposed entity, and checking this first makes
    // the element access below valid.
    ASSERT_EQ(heard->actors.size(), 1u);
    EXPECT_EQ(heard->actors[0], first);

    Core::Actor* second = make("Second");
    Core::Entity* quit = world->GetEntityFromPool("OnQuit");
    // The tag sits on an entity of its own, not on the one being disposed, so its presence in the
    // world is what silences the announcement. The count stays at 1 after the second disposal.
    quit->AddComponent<Core::OnApplicationQuitTagComponent>();
    quit->Init();
    second->Entity->Dispose();
    EXPECT_EQ(heard->actors.size(), 1u);
}

}  // namespace
}  // namespace PoolingTest
