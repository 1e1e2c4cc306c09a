// Component reactions through the bus, and the deferred list editors.
#include "core/bridge/ComponentExtentions.h"
#include "core/collections/AddAndRemoveHelper.h"
#include "core/collections/Remover.h"
#include "core/ecs/ComponentProvider-inl.h"
#include "core/types/BaseComponent.h"
#include "support/CommandTestKit.h"

namespace CommandTests {
namespace {

using namespace Commands;

// Unrelated to BaseComponent, so a component has to be tested at run time for whether it also is
// one of these. A reaction by type carries a pointer to this base, not to the component.
class ICountsThings {
public:
    virtual ~ICountsThings() = default;
};
class CountingComponent : public BaseComponent, public ICountsThings {};
// The counterpart without the interface and without subscribers: reactions sent for it must have
// no effect.
class PlainComponent : public BaseComponent {};

// Keeps its own list of the CountingComponents of its world and hears the
// local reactions of its own entity.
class CountingTracker : public BaseSystem,
                        public IReactGlobalCommand<AddComponentReactGlobalCommand<CountingComponent>>,
                        public IReactGlobalCommand<RemoveComponentReactGlobalCommand<CountingComponent>>,
                        public IReactCommand<AddComponentReactLocalCommand<CountingComponent>>,
                        public IReactCommand<ComponentReactByTypeCommand<ICountsThings>> {
public:
    void InitSystem() override {}
    void CommandGlobalReact(const AddComponentReactGlobalCommand<CountingComponent>& c) override {
        // Keeps a bare pointer without owning the component, so an entry is valid only as long as
        // the component lives.
        tracked.push_back(c.Value);
    }
    void CommandGlobalReact(const RemoveComponentReactGlobalCommand<CountingComponent>& c) override {
        // Compares addresses and removes each equal entry, so a component reported twice would
        // disappear with one removal.
        std::erase(tracked, c.Value);
    }
    void CommandReact(const AddComponentReactLocalCommand<CountingComponent>& c) override { local.push_back(c.Value); }
    void CommandReact(const ComponentReactByTypeCommand<ICountsThings>& c) override { byType.push_back(c.Value); }

    // Subscribes by hand to the four commands. Global reactions are registered on the world and
    // local ones under the world's index. No entity is passed to the local calls, so the system
    // should already have its owner.
    void Bind(World* w) {
        w->AddGlobalReactCommand<AddComponentReactGlobalCommand<CountingComponent>>(this);
        w->AddGlobalReactCommand<RemoveComponentReactGlobalCommand<CountingComponent>>(this);
        LocalCommandListener<AddComponentReactLocalCommand<CountingComponent>>::AddListener(w->GetIndex(), this);
        LocalCommandListener<ComponentReactByTypeCommand<ICountsThings>>::AddListener(w->GetIndex(), this);
    }

    // Follows additions and removals, whereas the two lists below only grow and serve as logs of
    // what was delivered.
    std::vector<CountingComponent*> tracked;
    std::vector<CountingComponent*> local;
    std::vector<ICountsThings*> byType;
};

class ComponentReactionsTest : public CommandTest {
protected:
    std::shared_ptr<CountingTracker> TrackerOn(Entity* e) {
        auto t = std::make_shared<CountingTracker>();
        // The system gets its owner here, before Bind. The test keeps a shared pointer so that it
        // can read the lists later.
        e->AddZemtSystem(t);
        t->Bind(world);
        return t;
    }
};

TEST_F(ComponentReactionsTest, GlobalReactionsReachSubscribersOfTheExactTypeInTheOwnersWorld) {
    Entity* home = NewEntity();
    auto tracker = TrackerOn(home);
    // The component sits on a different entity than the tracker, which separates the two kinds of
    // reaction: the global one crosses entities within the world, the local one does not.
    Entity* other = NewEntity();
    auto* counting = other->AddComponent<CountingComponent>();
    auto* plain = other->AddComponent<PlainComponent>();

    ComponentExtentions::AddComponentReactGlobal(counting);
    ComponentExtentions::AddComponentReactGlobal(plain);  // nobody subscribed: no effect
    // Exactly one entry means that AddComponent alone reported nothing; the explicit call did.
    EXPECT_EQ(tracker->tracked, (std::vector<CountingComponent*>{counting}));
    // Local reactions stay with the owner entity.
    ComponentExtentions::AddComponentReactLocal(counting);
    EXPECT_TRUE(tracker->local.empty());
    ComponentExtentions::RemoveComponentReactGlobal(counting);
    EXPECT_TRUE(tracker->tracked.empty());

    // An entity in another world is not heard.
    World* second = EntityManager::AddWorld();
    // The tracker is bound under the index of the first world, so a global reaction raised in this
    // one must not reach it.
    second->Init();
    auto* far = NewEntity(second)->AddComponent<CountingComponent>();
    ComponentExtentions::AddComponentReactGlobal(far);
    EXPECT_TRUE(tracker->tracked.empty());
}

TEST_F(ComponentReactionsTest, LocalAndByTypeReactionsReachTheOwnEntityWhileItListens) {
    Entity* home = NewEntity();
    auto tracker = TrackerOn(home);
    auto* counting = home->AddComponent<CountingComponent>();
    auto* plain = home->AddComponent<PlainComponent>();

    ComponentExtentions::AddComponentReactLocal(counting);
    EXPECT_EQ(tracker->local, (std::vector<CountingComponent*>{counting}));
    ComponentExtentions::ComponentReactByTypeLocal<ICountsThings>(plain);  // not one: nothing sent
    // Null is ignored by this call, whereas AddComponentReactLocal throws for it.
    ComponentExtentions::ComponentReactByTypeLocal<ICountsThings>(nullptr);
    ComponentExtentions::ComponentReactByTypeLocal<ICountsThings>(counting);
    ASSERT_EQ(tracker->byType.size(), 1u);
    // The interface is a second base, so its address may differ from the component's; the cast
    // makes the comparison use the adjusted pointer.
    EXPECT_EQ(tracker->byType[0], static_cast<ICountsThings*>(counting));

    // Lost while paused; un-pausing does not deliver it.
    home->Pause();
    ComponentExtentions::AddComponentReactLocal(counting);
    home->UnPause();
    // Still the one entry from before the pause: a reaction sent to a paused entity is dropped,
    // not queued.
    EXPECT_EQ(tracker->local.size(), 1u);
}

TEST_F(ComponentReactionsTest, ComponentWithoutOwnerIsACallerError) {
    // Never added to an entity, so there is no owner from which to find the world or the local
    // listeners.
    CountingComponent loose;
    EXPECT_THROW(ComponentExtentions::AddComponentReactGlobal(&loose), InvalidOperationException);
    EXPECT_THROW(ComponentExtentions::AddComponentReactLocal(&loose), InvalidOperationException);
    // The type is spelled out because it cannot be deduced from nullptr. Null is an argument
    // error, while a missing owner is an invalid operation.
    EXPECT_THROW(ComponentExtentions::AddComponentReactLocal<CountingComponent>(nullptr), ArgumentNullException);
    EXPECT_EQ(ComponentExtentions::GetContainerIndex(NewEntity()), 0);
}

// The deferred editors over the list a, b, a, c.
struct DeferredCase {
    // Also becomes the suffix of the test name, so it must be unique in the suite and hold only
    // characters that gtest accepts there: letters, digits and underscores.
    const char* name;
    std::vector<std::string> removals;
    std::vector<std::string> additions;
    std::vector<std::string> expected;
};
// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const DeferredCase& c, std::ostream* os) { *os << c.name; }

class DeferredEditTest : public ::testing::TestWithParam<DeferredCase> {};

// Builds a new list on each call, so one can be edited while another serves as the untouched
// reference. "a" occurs twice to tell removing the first match from removing all matches.
ZEMTFramework::Core::ZEMTList<std::string> Abac() {
    ZEMTFramework::Core::ZEMTList<std::string> list;
    for (const char* s : {"a", "b", "a", "c"}) list.Add(s);
    return list;
}

TEST_P(DeferredEditTest, RemovalsThenAdditionsInQueueOrder) {
    const DeferredCase& c = GetParam();
    // The helper works on this list itself, so the result is read from the list and not from the
    // helper.
    auto list = Abac();
    ZEMTFramework::Core::AddAndRemoveHelper<std::string> helper(list);
    // Queued interleaved: every removal of a batch still goes first.
    for (std::size_t i = 0; i < std::max(c.removals.size(), c.additions.size()); ++i) {
        // The addition is queued ahead of the removal in each round. For "addThenRemoveNew" the
        // removal of "x" still runs first, finds nothing, and the added "x" stays. For
        // "removeAndAdd" the "b" leaves position 1 and returns at the end: a, a, c, b.
        if (i < c.additions.size()) helper.Add(c.additions[i]);
        if (i < c.removals.size()) helper.Remove(c.removals[i]);
    }
    EXPECT_EQ(list.ToArray(), Abac().ToArray());  // nothing until processed
    helper.Process();
    EXPECT_EQ(list.ToArray(), c.expected);

    // Remover has no queue for additions, so it is compared just on the cases without any. There
    // it must give the same result: two queued removals of "a" take out one occurrence each and
    // leave b, c.
    if (c.additions.empty()) {
        auto other = Abac();
        ZEMTFramework::Core::Remover<std::string> remover(other);
        for (const auto& r : c.removals) remover.Add(r);
        remover.ProcessRemoving();
        EXPECT_EQ(other.ToArray(), c.expected);
    }
}

// "absent" removes a value that is not in the list, which must change nothing and raise no error.
INSTANTIATE_TEST_SUITE_P(Cases, DeferredEditTest,
                         ::testing::Values(DeferredCase{"nothing", {}, {}, {"a", "b", "a", "c"}},
                                           DeferredCase{"firstOccurrence", {"a"}, {}, {"b", "a", "c"}},
                                           DeferredCase{"twice", {"a", "a"}, {}, {"b", "c"}},
                                           DeferredCase{"absent", {"d"}, {}, {"a", "b", "a", "c"}},
                                           DeferredCase{"addThenRemoveNew", {"x"}, {"x"}, {"a", "b", "a", "c", "x"}},
                                           DeferredCase{"removeAndAdd", {"b"}, {"b"}, {"a", "a", "c", "b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CommandTests
