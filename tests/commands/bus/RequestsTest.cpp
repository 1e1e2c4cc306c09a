/*
 * Checks that a world's request is answered by the one provider registered for that world and that
 * kind, where a kind is a result type with or without a command type. Providers are systems on
 * entities, but they answer only after an explicit AddRequestProvider. Two records are kept side
 * by side: a slot per world in RequestProviderService, which decides who answers, and the world's
 * own set of providers, which decides the count and what removal returns. The tests drive the two
 * apart on purpose, so a change to either must keep both in view.
 */
#include <memory>
#include <string>

#include "commands/bus/RequestWorld.h"
#include "core/base/Exceptions.h"
#include "support/UpdateTestKit.h"

namespace UpdateTests {
namespace {

struct AskCommand : IGlobalCommand {
    int Value = 0;
};

// Answers the pair (int, AskCommand) with Value times its factor, and the
// single form int with the factor itself.
struct Answerer : BaseSystem, IRequestProvider<int, AskCommand>, IRequestProvider<int> {
    // Differs between providers in a test, so the number returned tells which one answered.
    int factor;
    explicit Answerer(int f) : factor(f) {}
    void InitSystem() override {}
    int Request(const AskCommand& command) override { return command.Value * factor; }
    int Request() override { return factor; }
};

class RequestsTest : public UpdateTest {
protected:
    // Without a world the entity goes into the fixture's world. Registration takes a raw pointer,
    // so tests keep the returned shared pointer while they use the provider.
    std::shared_ptr<Answerer> NewAnswerer(int factor, World* in = nullptr) {
        Entity* e = Entity::Get(in ? in : world, "Answerer");
        auto system = std::make_shared<Answerer>(factor);
        e->AddZemtSystem(system);
        e->Init();
        return system;
    }
};

TEST_F(RequestsTest, EachWorldAnswersWithItsOwnProcessor) {
    World* w1 = EntityManager::AddWorld();
    World* w2 = EntityManager::AddWorld();
    ASSERT_EQ(w2->GetIndex(), 2);
    auto third = NewAnswerer(3, w2);
    // Registering for world 2 first grows the table to three slots and leaves 0 and 1 empty; world
    // 0 is filled later without disturbing slot 2.
    w2->AddRequestProvider<int, AskCommand>(third.get());
    auto& list = RequestProviderService<int, AskCommand>::ProcessorsToWorld();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list[0]);
    EXPECT_FALSE(list[1]);
    auto first = NewAnswerer(10);
    world->AddRequestProvider<int, AskCommand>(first.get());
    world->AddRequestProvider<int>(first.get());
    EXPECT_EQ(world->Request<int>(AskCommand{.Value = 4}), 40);
    // 4 * 3 from the second world's provider, against 4 * 10 from the first.
    EXPECT_EQ(w2->Request<int>(AskCommand{.Value = 4}), 12);
    // The single form is a registry of its own.
    EXPECT_EQ(world->Request<int>(), 10);
    // This world has a provider for the pair, which does not serve the form without a command.
    EXPECT_THROW(w2->Request<int>(), InvalidOperationException);
    (void)w1;
}

TEST_F(RequestsTest, SecondProcessorIsRefusedWithTheKindsNamesAndTheFirstStays) {
    auto first = NewAnswerer(2);
    auto second = NewAnswerer(5);
    world->AddRequestProvider<int, AskCommand>(first.get());
    try {
        world->AddRequestProvider<int, AskCommand>(second.get());
        FAIL() << "second processor accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "processor alrdy setted int AskCommand");
    }
    world->AddRequestProvider<int>(first.get());
    // The inner handler checks the text and rethrows, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                world->AddRequestProvider<int>(second.get());
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(std::string(e.what()), "processor alrdy setted int");
                throw;
            }
        },
        InvalidOperationException);
    // The set counts providers, not kinds: the first is registered for two kinds and counts once,
    // and the refused one was not added.
    EXPECT_EQ(world->RequestProvidersCount(), 1);
    EXPECT_EQ(world->Request<int>(AskCommand{.Value = 1}), 2);
    // Removing the refused one empties the slot all the same, though only
    // the registered one was in the world's set.
    EXPECT_FALSE((world->RemoveRequestProvider<int, AskCommand>(second.get())));
    EXPECT_THROW(world->Request<int>(AskCommand{.Value = 1}), InvalidOperationException);
    EXPECT_EQ(world->RequestProvidersCount(), 1);
    // Its slot is already empty, yet the result is true because the provider was still in the
    // world's set.
    EXPECT_TRUE((world->RemoveRequestProvider<int, AskCommand>(first.get())));
    EXPECT_EQ(world->RequestProvidersCount(), 0);
    // The emptied service is reused.
    world->AddRequestProvider<int, AskCommand>(second.get());
    // The factor 5 shows that the provider refused earlier now answers.
    EXPECT_EQ(world->Request<int>(AskCommand{.Value = 1}), 5);
}

TEST_F(RequestsTest, RequestWithoutProcessorFailsWithAClearError) {
    World* far = EntityManager::AddWorld();
    try {
        far->Request<int>(AskCommand{});
        FAIL() << "answered without a processor";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "no request processor for int AskCommand in world " + std::to_string(far->GetIndex()));
    }
}

TEST_F(RequestsTest, NoArgumentRemovalDropsEveryProviderOfTheKind) {
    auto first = NewAnswerer(2);
    world->AddRequestProvider<int, AskCommand>(first.get());
    world->AddRequestProvider<int>(first.get());
    // Takes no pointer: the provider is dropped from the set because it implements this kind, even
    // though it is also registered for the other.
    world->RemoveRequestProvider<int, AskCommand>();
    EXPECT_EQ(world->RequestProvidersCount(), 0);
    EXPECT_THROW(world->Request<int>(AskCommand{}), InvalidOperationException);
    // The set is per world: the single form's slot still answers.
    EXPECT_EQ(world->Request<int>(), 2);
}

TEST_F(RequestsTest, WorldDisposalMarksProvidersDisposedBeforeItsEntities) {
    auto provider = NewAnswerer(2);
    world->AddRequestProvider<int, AskCommand>(provider.get());
    // Stays false both if the watcher's BeforeDispose does not run and if the provider is still
    // live at that moment, so one check covers both.
    bool disposedFirst = false;
    struct Watcher : BaseSystem {
        Answerer* watched = nullptr;
        bool* seen = nullptr;
        void InitSystem() override {}
        void BeforeDispose() override { *seen = watched->IsDisposed(); }
    };
    // The watcher sits on another entity than the provider, so what it sees reflects the order of
    // the world's disposal, not that of systems within one entity.
    Entity* e = NewEntity();
    auto watcher = std::make_shared<Watcher>();
    watcher->watched = provider.get();
    watcher->seen = &disposedFirst;
    e->AddZemtSystem(watcher);
    world->Dispose();
    EXPECT_TRUE(disposedFirst);
    EXPECT_EQ(world->RequestProvidersCount(), 0);
}

}  // namespace
}  // namespace UpdateTests
