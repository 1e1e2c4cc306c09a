// The view pools: taking and giving back views, the idle limit, warm-up,
// actors from pools, rendered-view stacks, buffers and copy processors.
#include <new>
#include <thread>

#include "components/pooling/PoolViewWithRender.h"
#include "components/pooling/PoolableMonoComponent.h"
#include "core/base/IndexGenerator.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/BaseComponent.h"
#include "core/update/ThreadSafeCopy.h"
#include "support/HealthCopy.h"
#include "support/PoolingTestKit.h"
#include "ui/assets/AssetService-inl.h"

namespace PoolingTest {
namespace {

using Components::PoolableMonoComponent;
using Components::PoolViewWithRender;

// A reused view takes the pose of the new request but not its parent: the second take passes the
// holder again, and the view still stays without a parent.
TEST_F(PoolingFixture, AGivenBackViewIsReusedAtTheNewPoseWithoutItsNewParent) {
    const auto crate = ProbeTemplate();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* first = Take(crate, glm::vec3(1.f, 0.f, 0.f), holder->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), holder->transform());  // a new view goes under the parent
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);

    // Giving a view back switches it off and takes it out from under its parent, but keeps the
    // object alive in the idle queue.
    pooling->ReleaseView(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(pooling->IdleCount(crate), 1);

    // Another reference with the same GUID shares the pool.
    engine::GameObject* again =
        Take(engine::AssetReference{"guid-crate"}, glm::vec3(5.f, 2.f, 0.f), holder->transform());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->position(), glm::vec3(5.f, 2.f, 0.f));
    // Both counters still stand at 1 after two takes, so the second take neither built another
    // instance nor started another load.
    EXPECT_EQ(Probe::made, 1);
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);
}

TEST_F(PoolingFixture, TwoFirstRequestsInOneFrameShareOneLoadAndOnePool) {
    const auto crate = ProbeTemplate();
    // The load is stretched over three frames so that the second request arrives while the first
    // is still waiting. This is the case where a second load or a second pool could be started.
    engine->assets().SetLoadFrames(3);
    auto a = pooling->GetViewFromPool(crate, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    auto b = pooling->GetViewFromPool(crate, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    EXPECT_FALSE(a.IsCompleted());
    engine::GameObject* va = Await(a);
    engine::GameObject* vb = Await(b);
    // The shared load must still give each caller its own instance: one asset, two views, one pool
    // that knows both.
    ASSERT_TRUE(va && vb && va != vb);
    EXPECT_EQ(pooling->PoolOf(va), pooling->PoolOf(vb));
    EXPECT_EQ(engine->assets().LoadsStarted("Crate"), 1);
}

TEST_F(PoolingFixture, ReleaseRulesForUnknownTwiceGivenDestroyedAndSurplusViews) {
    const auto crate = ProbeTemplate();
    // Unknown to every pool: destroyed. Missing: ignored.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    pooling->ReleaseView(stray);
    EXPECT_FALSE(engine::Object::IsAlive(stray));
    // The cast gives the null pointer the GameObject type, so the call goes to the same overload
    // as the views around it.
    pooling->ReleaseView(static_cast<engine::GameObject*>(nullptr));

    engine::GameObject* a = Take(crate);
    engine::GameObject* b = Take(crate);
    engine::GameObject* c = Take(crate);
    pooling->ReleaseView(a);
    pooling->ReleaseView(a);  // queued once
    EXPECT_EQ(pooling->IdleCount(crate), 1);

    // With a limit of 1 the pool keeps 2 idle views; the third goes back to
    // its container and is destroyed.
    pooling->PoolOf(a)->SetMaxCount(1);
    // View a is already idle, so b finds one idle view, which is still within the limit of 1, and
    // brings the count to 2. View c finds two and is turned away.
    pooling->ReleaseView(b);
    pooling->ReleaseView(c);
    EXPECT_EQ(pooling->IdleCount(crate), 2);
    EXPECT_FALSE(engine::Object::IsAlive(c));
    EXPECT_TRUE(engine::Object::IsAlive(b));

    // An idle view destroyed by other code is skipped by the next take.
    engine::Object::Destroy(a);
    EXPECT_EQ(Take(crate), b);
    // Three instances were made by the three takes at the start. The count has not moved, so the
    // last take got past the dead view to b without building a replacement.
    EXPECT_EQ(Probe::made, 3);
}

TEST_F(PoolingFixture, TheDefaultLimitKeeps513IdleViews) {
    const auto crate = ProbeTemplate();
    std::vector<engine::GameObject*> views;
    // All views are taken before the first is given back; otherwise one view would go round and
    // the idle queue would never fill. With a limit of 512 this takes 514 views, keeps 513 and
    // destroys the one released last.
    for (int i = 0; i < PoolingSystem::PoolLimit + 2; ++i) views.push_back(Take(crate));
    for (engine::GameObject* v : views) pooling->ReleaseView(v);
    EXPECT_EQ(pooling->IdleCount(crate), PoolingSystem::PoolLimit + 1);
    EXPECT_FALSE(engine::Object::IsAlive(views.back()));
}

TEST_F(PoolingFixture, ACancelledTakeReusesAnIdleViewButRefusesANewOne) {
    const auto crate = ProbeTemplate();
    engine::GameObject* idle = Take(crate);
    pooling->ReleaseView(idle);
    engine::CancellationTokenSource cancelled;
    // The token is cancelled before either request is made, so the two outcomes differ only in
    // whether the pool has an idle view to give.
    cancelled.Cancel();
    auto reuse =
        pooling->GetViewFromPool(crate, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, cancelled.Token());
    EXPECT_EQ(Await(reuse), idle);

    auto fresh =
        pooling->GetViewFromPool(crate, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, cancelled.Token());
    // The idle view is now out, so this request needs a new instance. It is expected to fault, so
    // the task is run to its end and inspected instead of being asked for a view.
    RunUntil(fresh);
    ASSERT_TRUE(fresh.IsFaulted());
    EXPECT_EQ(Message(fresh), "[ZEMTPool] we cancel Get");
    // One more frame runs before the count, so that clean-up which finishes with a frame is not
    // mistaken for a surviving instance.
    engine->RunFrame(kStep);
    std::vector<Probe*> alive;
    // The search includes inactive objects, so a refused instance that was only hidden would be
    // counted too. The one probe expected belongs to the reused view.
    for (engine::Transform* root : engine->scene().roots())
        root->gameObject()->GetComponentsInChildren<Probe>(alive, true);
    EXPECT_EQ(alive.size(), 1u);  // the refused instance did not survive
}

TEST_F(PoolingFixture, WarmUpFillsThePoolThroughStopAndTakesStartTheView) {
    const auto crate = Template("Crate", "guid-crate", [](engine::GameObject& t) {
        t.AddComponent<Probe>();
        // The component carries the same GUID as the template, so each view can name the asset
        // whose pool it belongs to.
        t.AddComponent<PoolableMonoComponent>()->AssetReference = engine::AssetReference{"guid-crate"};
    });
    auto warm = pooling->Warmup(crate, 3);
    RunUntil(warm);
    // The counts are read only after five further frames, so the test does not depend on the views
    // being idle in the very frame in which the task ends.
    for (int i = 0; i < 5; ++i) engine->RunFrame(kStep);
    ASSERT_TRUE(warm.IsCompleted());
    ASSERT_EQ(pooling->IdleCount(crate), 3);
    EXPECT_EQ(Probe::made, 3);

    engine::GameObject* view = Take(crate);
    EXPECT_EQ(Probe::made, 3);
    auto* probe = view->GetComponent<Probe>();
    // No caller has given this view back yet, so its one stop comes from the warm-up, which puts
    // new views through the stop step before they wait. The one start comes from the take.
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_TRUE(view->activeSelf());

    // The release by asset reference stops the view; the plain one does not.
    auto back = pooling->ReleaseView(crate, view);
    RunUntil(back);
    EXPECT_EQ(probe->stops, 2);
    view = Take(crate);
    // The count is read after the take, so the comparison below covers the plain release alone.
    const int stops = view->GetComponent<Probe>()->stops;
    pooling->ReleaseView(view);
    EXPECT_EQ(view->GetComponent<Probe>()->stops, stops);
}

TEST_F(PoolingFixture, AContainerWithoutAViewReferenceIsRefused) {
    Engine::ActorContainer container;
    container.SetName("Bare");
    // The container is a plain local object here, so the test calls OnEnable itself before using
    // it.
    container.OnEnable();
    auto warm = pooling->Warmup(&container, 1);
    // No frame runs between the request and this check: the fault must be there when the call
    // returns. The message carries the container's name, so the bad asset can be found.
    ASSERT_TRUE(warm.IsFaulted());
    EXPECT_EQ(Message(warm), "we dont have view ref on this container Bare");
    auto actor = pooling->GetActorFromPool<Core::Actor>(&container, world, true);
    ASSERT_TRUE(actor.IsFaulted());
    EXPECT_EQ(Message(actor), "we dont have view ref on this container Bare");
}

TEST_F(PoolingFixture, PooledActorsDropTheirOldEntityAndTellTheirEngineComponents) {
    const auto hero = Template("Hero", "guid-hero", [](engine::GameObject& t) {
        t.AddComponent<Core::Actor>();
        t.CreateChild("Hand")->AddComponent<ActorUser>()->gameObject()->SetActive(false);
    });
    auto first = pooling->GetActorFromPool<Core::Actor>(hero, world, true);
    Core::Actor* actor = Await(first);
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(actor->IsInited());
    Core::Entity* oldEntity = actor->Entity;
    // The handle is taken while the actor still holds the entity. It stands for this use of the
    // entity, so it can show later that the use has ended, which the bare pointer cannot.
    const Core::AliveEntity oldUse = oldEntity->GetAliveEntity();
    auto* hand = actor->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<ActorUser>();
    EXPECT_EQ(hand->actor, actor);  // inactive children too

    pooling->Release(actor);
    // With the third argument false the same actor comes back without an entity; with true, as
    // above, it comes back initialised and holding one. Either way the entity of its previous use
    // must be gone.
    auto second = pooling->GetActorFromPool<Core::Actor>(hero, world, false);
    EXPECT_EQ(Await(second), actor);
    EXPECT_FALSE(oldUse.IsAlive());
    EXPECT_EQ(actor->Entity, nullptr);

    // A cancelled request gives its view back and says so.
    pooling->Release(actor);
    engine::CancellationTokenSource cancel;
    cancel.Cancel();
    auto refused = pooling->GetActorFromPool<Core::Actor>(hero, world, true, glm::vec3(0.f),
                                                          glm::quat(1.f, 0.f, 0.f, 0.f), nullptr, cancel.Token());
    // The actor is idle when this request is made, so a view can be taken although the token is
    // cancelled. The idle count of 1 and the inactive object show that the refusal put it back and
    // did not lose it.
    RunUntil(refused);
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_EQ(Message(refused), "[Pooling] GetActor canceled");
    EXPECT_EQ(pooling->IdleCount(hero), 1);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
}

TEST_F(PoolingFixture, ViewsOfADisposedPoolAreDestroyedWhenGivenBack) {
    const auto crate = ProbeTemplate();
    engine::GameObject* out = Take(crate);
    engine::GameObject* idle = Take(crate);
    pooling->ReleaseView(idle);
    // The pool has one view idle and one out at this point. The idle one goes with the pool; the
    // fate of the other is settled when its holder gives it back.
    pooling->ReleasePool(crate);
    EXPECT_FALSE(pooling->HasPool(crate));
    EXPECT_FALSE(engine::Object::IsAlive(idle));
    pooling->ReleaseView(out);
    EXPECT_FALSE(engine::Object::IsAlive(out));
    // The next take makes a new pool.
    EXPECT_NE(Take(crate), nullptr);
    EXPECT_TRUE(pooling->HasPool(crate));
}

TEST_F(PoolingFixture, RenderedViewsComeBackFromTheirStackAsTheyWere) {
    const auto spark = Template("Spark", "guid-spark", [](engine::GameObject& t) {
        t.AddComponent<PoolViewWithRender>()->SetAssetReference(engine::AssetReference{"guid-spark"});
    });
    std::vector<PoolViewWithRender*> got;
    // Views arrive through this callback and not through a task, so the size of the list tells how
    // many requests have been answered.
    auto record = [&](PoolViewWithRender* v) { got.push_back(v); };
    pooling->GetViewWithRenderer(spark, record);
    // The wait is limited to ten frames, so a view that never arrives fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 10 && got.empty(); ++i) engine->RunFrame(kStep);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    PoolViewWithRender* view = got[0];

    // The view is switched off by hand so that the later check can tell whether the stack touches
    // the active flag. The idle queues of the plain views do change it.
    view->gameObject()->SetActive(false);
    pooling->Release(view);
    pooling->Release(view);  // never twice on the stack
    pooling->GetViewWithRenderer(spark, record);
    // No frame has run since the request: a view on the stack is handed to the callback inside the
    // call itself.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], view);
    EXPECT_FALSE(view->gameObject()->activeSelf());  // handed back unchanged

    // A view destroyed while on the stack is never handed out.
    pooling->Release(view);
    engine::Object::Destroy(view->gameObject());
    pooling->GetViewWithRenderer(spark, record);
    // The stack has no living view left, so a new one has to be made, and this request may again
    // need some frames before it is answered.
    for (int i = 0; i < 10 && got.size() == 2u; ++i) engine->RunFrame(kStep);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[2], view);
    EXPECT_TRUE(engine::Object::IsAlive(got[2]));
}

TEST_F(PoolingFixture, ByteBuffersAreReusedCleared) {
    Engine::ArrayBufferWriter buffer = pooling->GetArrayBuffer();
    EXPECT_GE(buffer.capacity(), 2048u);
    buffer.assign(3000, 7);
    // The capacity is measured and not assumed, because a vector-like buffer may reserve more than
    // the 3000 bytes it was given.
    const std::size_t grown = buffer.capacity();
    // The move hands the storage to the pool; the local buffer must not be relied on after this.
    // The equal capacity below shows that the grown storage itself comes back, with only its
    // contents dropped.
    pooling->ReleaseArrayBuffer(std::move(buffer));
    Engine::ArrayBufferWriter again = pooling->GetArrayBuffer();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.capacity(), grown);
}

using TestSupport::Health;
using TestSupport::HealthRecord;

TEST_F(PoolingFixture, AReadCopyProcessorIsReusedOnlyTenUpdatesLaterAndOnce) {
    Core::Entity* e = world->GetEntityFromPool("Patient");
    Health* health = e->GetOrAddComponent<Health>();
    e->Init();
    health->Value = 5;
    Serialize::ThreadSafeCopyService* service = pooling->CopyService();
    {
        // The inner scope ends the caller's copy before the countdown starts, so nothing in the
        // test still holds it when the processor returns to the pool.
        auto copy = pooling->GetPoolThreadSafeCopyProcessor<HealthRecord>(health);
        WorldFrame();  // the system packs it on the main thread
        ASSERT_TRUE(copy.IsCompleted());
        EXPECT_EQ(copy.Get().Value, 5);
    }
    WorldFrame();  // sees it read: ten more updates to wait
    // The loop runs nine of the ten updates, and the pool must stay empty after each. The tenth,
    // after the loop, is the one that returns the processor.
    for (int i = 0; i < PoolingSystem::ticksToPass - 1; ++i) {
        WorldFrame();
        EXPECT_EQ(service->PooledCount(), 0) << "update " << i;
    }
    WorldFrame();
    EXPECT_EQ(service->PooledCount(), 1);
    // The processor has left the waiting list as well as entered the pool. If it stayed on the
    // list, later updates could push it again and two callers would share it.
    EXPECT_EQ(service->WaitingCount(), 0);
    WorldFrame();
    EXPECT_EQ(service->PooledCount(), 1);  // pushed once

    auto reused = pooling->GetPoolThreadSafeCopyProcessor<HealthRecord>(health);
    EXPECT_EQ(service->PooledCount(), 0);
    // The value changes after the request but before the update. Reading 6 shows that packing
    // happens in the update and that the 5 of the earlier use is not left in the reused processor.
    health->Value = 6;
    WorldFrame();
    EXPECT_EQ(reused.Get().Value, 6);
}

}  // namespace
}  // namespace PoolingTest

namespace PoolingTest {
namespace {

TEST_F(PoolingFixture, WorldServiceCarriesPoolingLastAmongTheCoreSystemsBeforeTheAssetService) {
    std::vector<int> hashes;
    for (const auto& s : pooling->GetOwner()->GetSystems()) hashes.push_back(s->GetTypeHashCode());
    using Core::IndexGenerator;
    // The lists are compared element by element, so order counts as well as content. Adding,
    // removing or moving a system on this entity means changing this list too.
    const std::vector<int> expected{IndexGenerator::GetIndexForType("WaitingCommandsSystems"),
                                    IndexGenerator::GetIndexForType("AwaitersUpdateSystem"),
                                    IndexGenerator::GetIndexForType("DestroyEntityWorldSystem"),
                                    IndexGenerator::GetIndexForType("RemoveComponentWorldSystem"),
                                    IndexGenerator::GetIndexForType("PoolingSystem"),
                                    IndexGenerator::GetIndexForType("AssetService")};
    EXPECT_EQ(hashes, expected);
    EXPECT_EQ(pooling->GetOwner()->GetID(), "WorldService");
}

TEST_F(PoolingFixture, ClearForgetsEveryPoolAndItsViews) {
    const auto crate = ProbeTemplate();
    engine::GameObject* out = Take(crate);
    engine::GameObject* idle = Take(crate);
    pooling->ReleaseView(idle);
    // One view is idle and one is out, as in the test of a disposed pool, but here no reference is
    // passed: the call covers every pool at once.
    pooling->Clear();
    EXPECT_FALSE(pooling->HasPool(crate));
    EXPECT_FALSE(engine::Object::IsAlive(idle));
    pooling->ReleaseView(out);  // known to no pool any more
    EXPECT_FALSE(engine::Object::IsAlive(out));
}

}  // namespace
}  // namespace PoolingTest

namespace PoolingTest {
namespace {

struct Mana : Core::BaseComponent {
    int Value = 0;
};
struct ManaRecord {
    int Value = 0;
    // Fills the record from the component and returns a copy of it, so what the reader gets is
    // separate from the live component.
    ManaRecord In(Mana& m) {
        Value = m.Value;
        return *this;
    }
};

TEST_F(PoolingFixture, AWorkerWaitingOnACopyIsReleasedWhenThePoolingSystemGoes) {
    Core::Entity* e = world->GetEntityFromPool("Caster");
    Mana* mana = e->GetOrAddComponent<Mana>();
    e->Init();
    std::string failure;
    auto copy = pooling->GetPoolThreadSafeCopyProcessor<ManaRecord>(mana);
    // The exception is caught inside the thread, since one that left the thread function would end
    // the whole program. No frame is run in this test, so no update packs the copy and only the
    // disposal can end the wait.
    std::thread worker([&] {
        try {
            copy.Get();
        } catch (const std::exception& ex) {
            failure = ex.what();
        }
    });
    pooling->Dispose();
    // The join comes before failure is read, as the worker writes that string. The worker may
    // reach Get before or after Dispose; the expected message is the same in both orders.
    worker.join();
    EXPECT_EQ(failure, "the thread-safe copy was abandoned: its world is gone");
    // Later requests fail at once instead of waiting.
    auto late = pooling->GetPoolThreadSafeCopyProcessor<ManaRecord>(mana);
    // Completed here means only that there is nothing to wait for: the request is finished and
    // reading it still throws.
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_THROW(late.Get(), Core::InvalidOperationException);
}

}  // namespace
}  // namespace PoolingTest

namespace PoolingTest {
namespace {

TEST(AssetContainerLoaderTest, AContainerOfAnEarlierLoaderIsNeverUsableUnderALaterOneAtTheSameAddress) {
    // Both loaders are built in this one aligned buffer, so the second is certain to have the
    // address of the first.
    alignas(engine::Addressables) unsigned char storage[sizeof(engine::Addressables)];
    auto* first = new (storage) engine::Addressables();
    auto map = std::make_shared<Engine::ObjectToContainer>();
    Engine::AssetContainer<engine::GameObject> container("Crate", map, false);
    EXPECT_TRUE(container.IsUsable());
    // An object made by placement new has to be destroyed by hand. The container outlives its
    // loader from here on, which is the situation under test.
    first->~Addressables();
    auto* second = new (storage) engine::Addressables();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(engine::Addressables::Current(), second);
    // The loader's address is the same as when the container was made, so comparing addresses
    // would wrongly accept it. The container has to tell the two loaders apart by something else.
    EXPECT_FALSE(container.IsUsable());
    second->~Addressables();
}

}  // namespace
}  // namespace PoolingTest
