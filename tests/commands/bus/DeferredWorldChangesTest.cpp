// End-of-frame destruction and component removal and addition.
#include "components/base/DestroyEntityWorldSystem.h"
#include "components/base/EntityDestroyHelper.h"
#include "components/base/RemoveComponentWorldSystem.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/BaseComponent.h"
#include "core/update/GlobalUpdateSystem.h"
#include "support/CommandTestKit.h"

namespace CommandTests {
namespace {

using namespace Commands;

class Marker : public BaseComponent {
public:
    int value = 0;
};

// Asks for an entity's destruction when its store removes it.
class DestroyOnDispose : public BaseComponent, public IDisposable {
public:
    void Dispose() override { EntityDestroyHelper::ZEMTDestroyEndOfFrame(target); }
    Entity* target = nullptr;
};

class DeferredWorldChangesTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The world's own instances when "WorldService" carries them, else
        // fresh ones on an entity of the world, registered by hand.
        destroyer = world->GetSingleSystem<DestroyEntityWorldSystem>();
        remover = world->GetSingleSystem<RemoveComponentWorldSystem>();
        if (!destroyer) {
            auto d = std::make_shared<DestroyEntityWorldSystem>();
            NewEntity()->AddZemtSystem(d);
            destroyer = d.get();
        }
        if (!remover) {
            auto r = std::make_shared<RemoveComponentWorldSystem>();
            NewEntity()->AddZemtSystem(r);
            remover = r.get();
        }
        Bind<DestroyEntityWorldCommand>(destroyer);
        Bind<RemoveZemtComponentWorldCommand>(remover);
        Bind<AddZemtComponentWorldCommand>(remover);
    }

    // Registers unless the generated binder already did.
    template <typename T>
    void Bind(IReactGlobalCommand<T>* reactor) {
        auto* l = GlobalCommandListener<T>::GetListener(world->GetIndex());
        if (l) {
            for (auto* r : l->Reactors())
                if (r == reactor) return;
        }
        world->AddGlobalReactCommand<T>(reactor);
    }

    // The end of a frame as the game controller runs it.
    void EndFrame() {
        world->GetGlobalUpdateSystem()->PreFinishUpdate.Invoke();
        world->GetGlobalUpdateSystem()->FinishUpdate.Invoke();
    }

    // Disposes `e` and draws pooled entities until its object is handed out
    // again (a new use of the same slot).
    Entity* Recycle(Entity* e) {
        e->Dispose();
        for (int frame = 0; frame < 3; ++frame) world->ProcessDirtyEntities();
        for (int i = 0; i < 200; ++i) {
            Entity* got = NewEntity();
            if (got == e) return got;
        }
        return nullptr;
    }

    DestroyEntityWorldSystem* destroyer = nullptr;
    RemoveComponentWorldSystem* remover = nullptr;
};

TEST_F(DeferredWorldChangesTest, WorldServiceCarriesBothSystemsBoundToTheirCommands) {
    auto* destroy = world->GetSingleSystem<DestroyEntityWorldSystem>();
    auto* remove = world->GetSingleSystem<RemoveComponentWorldSystem>();
    ASSERT_NE(destroy, nullptr);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(destroy->GetOwner()->GetID(), "WorldService");
    EXPECT_EQ(remove->GetOwner(), destroy->GetOwner());
    auto reactors = [](auto* listener) { return listener ? listener->Reactors().size() : 0u; };
    EXPECT_EQ(reactors(GlobalCommandListener<DestroyEntityWorldCommand>::GetListener(world->GetIndex())), 1u);
    EXPECT_EQ(reactors(GlobalCommandListener<AddZemtComponentWorldCommand>::GetListener(world->GetIndex())), 1u);
}

TEST_F(DeferredWorldChangesTest, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    Entity* e = NewEntity();
    Probe* p = NewProbe("A", e);
    world->AddGlobalReactCommand<Ping>(p);
    EntityDestroyHelper::ZEMTDestroyEndOfFrame(e);
    world->Command(DestroyEntityWorldCommand{.Entity = e});
    // Still alive and reacting in the frame of the request.
    EXPECT_TRUE(e->IsAlive());
    world->Command(Ping{});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A:0"}));
    destroyer->React();
    EXPECT_TRUE(e->IsDisposed());
    EXPECT_EQ(destroyer->PendingEntities(), 0);

    // Disposed directly before the drain: skipped.
    Entity* f = NewEntity();
    EntityDestroyHelper::ZEMTDestroyEndOfFrame(f);
    f->Dispose();
    EXPECT_NO_THROW(destroyer->React());
}

TEST_F(DeferredWorldChangesTest, TheFrameEndDrainsDestructionsBeforeComponentChanges) {
    Entity* doomed = NewEntity();
    Entity* early = NewEntity();
    Entity* holder = NewEntity();
    auto* m = holder->AddComponent<DestroyOnDispose>();
    m->target = doomed;
    world->Command(RemoveZemtComponentWorldCommand{.Component = m});
    EntityDestroyHelper::ZEMTDestroyEndOfFrame(early);
    EndFrame();
    EXPECT_TRUE(early->IsDisposed());
    EXPECT_FALSE(holder->HasComponent<DestroyOnDispose>());
    // Asked for during the component drain, after the destroy drain ran.
    EXPECT_FALSE(doomed->IsDisposed());
    EndFrame();
    EXPECT_TRUE(doomed->IsDisposed());
}

TEST_F(DeferredWorldChangesTest, ARecycledEntityIsNotDestroyedForItsFormerUse) {
    Entity* e = NewEntity();
    EntityDestroyHelper::ZEMTDestroyEndOfFrame(e);
    Entity* again = Recycle(e);
    ASSERT_EQ(again, e) << "the pool did not hand the slot out again";
    destroyer->React();
    EXPECT_TRUE(again->IsAlive());
    EXPECT_FALSE(again->IsDisposed());
}

TEST_F(DeferredWorldChangesTest, ComponentChangesApplyRemovalsFirstAndOnlyToTheRequestedUse) {
    Entity* e = NewEntity();
    auto* m = e->AddComponent<Marker>();
    world->Command(RemoveZemtComponentWorldCommand{.Component = m});
    world->Command(RemoveZemtComponentWorldCommand{.Component = m});
    auto replacement = std::make_shared<Marker>();
    replacement->value = 7;
    world->Command(AddZemtComponentWorldCommand{.Component = replacement, .Entity = e});
    EXPECT_EQ(e->GetComponent<Marker>(), m);  // nothing before the end of the frame
    remover->React();
    EXPECT_EQ(e->GetComponent<Marker>(), replacement.get());
    EXPECT_EQ(e->GetComponent<Marker>()->value, 7);

    // Adding a type the entity has replaces the component.
    auto third = std::make_shared<Marker>();
    world->Command(AddZemtComponentWorldCommand{.Component = third, .Entity = e});
    world->Command(AddZemtComponentWorldCommand{.Component = nullptr, .Entity = e});
    world->Command(AddZemtComponentWorldCommand{.Component = std::make_shared<Marker>(), .Entity = nullptr});
    remover->React();
    EXPECT_EQ(e->GetComponent<Marker>(), third.get());
}

TEST_F(DeferredWorldChangesTest, ARemovalIsDroppedWhenTheComponentMovedToAnotherUse) {
    // The component is removed directly, pooled, and handed to another
    // entity before the end of the frame: the queued removal must not take
    // it from its new owner.
    Entity* e = NewEntity();
    auto* m = e->AddComponent<Marker>();
    world->Command(RemoveZemtComponentWorldCommand{.Component = m});
    e->RemoveComponent<Marker>();
    Entity* other = NewEntity();
    auto* reused = other->GetOrAddComponent<Marker>();
    ASSERT_EQ(reused, m) << "the store did not reuse the pooled component";
    remover->React();
    EXPECT_EQ(other->GetComponent<Marker>(), m);

    // The same for an entity slot handed out again.
    Entity* f = NewEntity();
    auto* n = f->AddComponent<Marker>();
    world->Command(RemoveZemtComponentWorldCommand{.Component = n});
    Entity* again = Recycle(f);
    ASSERT_EQ(again, f);
    auto* fresh = again->GetOrAddComponent<Marker>();
    remover->React();
    EXPECT_EQ(again->GetComponent<Marker>(), fresh);
    // An addition queued for a use that has ended is dropped as well.
    Entity* g = NewEntity();
    world->Command(AddZemtComponentWorldCommand{.Component = std::make_shared<Marker>(), .Entity = g});
    Entity* gAgain = Recycle(g);
    ASSERT_EQ(gAgain, g);
    remover->React();
    EXPECT_FALSE(gAgain->HasComponent<Marker>());
}

TEST_F(DeferredWorldChangesTest, ActorsAreReleasedAtTheFinishStep) {
    std::vector<Actor*> released;
    destroyer->ReleaseActor = [&](Actor* a) { released.push_back(a); };
    auto* fake = reinterpret_cast<Actor*>(&released);  // never dereferenced
    destroyer->CommandGlobalReact(DeleteActorCommand{.Actor = fake});
    destroyer->CommandGlobalReact(DeleteActorCommand{.Actor = nullptr});
    destroyer->React();
    EXPECT_TRUE(released.empty());
    destroyer->ReactEnginePart();
    EXPECT_EQ(released, (std::vector<Actor*>{fake}));
    EXPECT_EQ(destroyer->PendingActors(), 0);
}

}  // namespace
}  // namespace CommandTests
