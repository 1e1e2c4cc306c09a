// Declaring a view ready and taking it back, and the pooling hooks an
// entity gathers from its actor.
#include "core/ecs/ComponentProvider-inl.h"
#include "support/PoolingTestKit.h"

#include <memory>
#include <string>
#include <vector>

#include "commands/bus/LocalCommandListener.h"
#include "commands/records/ComponentReactCommands.h"
#include "components/view/AfterViewService.h"
#include "components/view/SetupAfterViewTagComponent.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/bridge/ActorProviderComponent.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/BaseComponent.h"

namespace PoolingTest {
namespace {

using Components::ViewReadyTagComponent;
using Core::AfterViewService;
using Added = ::Commands::AddComponentReactLocalCommand<ViewReadyTagComponent>;
using Removed = ::Commands::RemoveComponentReactLocalCommand<ViewReadyTagComponent>;

std::vector<std::string>& Trace() {
    // Created at the first call and kept until the program ends, so lines from one test would
    // still be there in the next unless they are cleared.
    static std::vector<std::string> trace;
    return trace;
}

// Writes down when each hook reaches a component, so that its place can be compared with the
// system's lines in the shared trace.
struct ViewUserComponent : Core::BaseComponent, Core::IInitAfterView {
    void InitAfterView() override { Trace().push_back("component ready"); }
    void Reset() override { Trace().push_back("component reset"); }
};

// Takes the same two hooks as the component and also listens to the ready tag being added and
// removed, which puts the tag's announcements and the hooks into one sequence.
struct ViewUserSystem : Core::BaseSystem,
                        Core::IInitAfterView,
                        Core::IReactCommand<Added>,
                        Core::IReactCommand<Removed> {
    void InitSystem() override {}
    void InitAfterView() override { Trace().push_back("system ready"); }
    void Reset() override { Trace().push_back("system reset"); }
    void CommandReact(const Added& c) override {
        // The view is read while the announcement is being delivered; looking at it later would
        // hide that it wasn't set yet.
        Trace().push_back(std::string("tag added, view ") + (c.Value->View ? "set" : "not set"));
    }
    void CommandReact(const Removed&) override { Trace().push_back("tag removed"); }
};

class ViewReadinessTest : public PoolingFixture {
protected:
    void SetUp() override {
        PoolingFixture::SetUp();
        // The trace is shared by the whole program, so each test has to start from an empty one.
        Trace().clear();
    }
    // An initialised actor whose object has a hook, an inactive child with a
    // hook, and an active child with none.
    Core::Actor* HookedActor(engine::GameObject*& inactiveChild) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->AddComponent<Probe>();
        inactiveChild = engine::GameObject::Create("Spare", body->transform());
        inactiveChild->AddComponent<Probe>();
        // Switched off only after its hook is in place; the tests expect this hook to be gathered
        // although its object is inactive.
        inactiveChild->SetActive(false);
        engine::GameObject::Create("Plain", body->transform());
        Core::Actor* actor = body->AddComponent<Core::Actor>();
        actor->InitWithContainer(nullptr);
        return actor;
    }
};

TEST_F(ViewReadinessTest, ReadyThenResetReachComponentsBeforeSystemsAndTheTagAnnouncesItself) {
    Core::Entity* e = world->GetEntityFromPool("Viewer");
    e->AddComponent<ViewUserComponent>();
    auto system = std::make_shared<ViewUserSystem>();
    e->AddZemtSystem(system);
    e->Init();
    // Listening to the tag is registered by hand for this world, and before the view is declared
    // ready, or the first announcement would be missed.
    Core::LocalCommandListener<Added>::AddListener(world->GetIndex(), system.get());
    Core::LocalCommandListener<Removed>::AddListener(world->GetIndex(), system.get());
    engine::GameObject* view = engine::GameObject::Create("View");

    // The tag is added, and announced, before its View is filled in. A listener to the
    // announcement can't read the view from the tag yet, but it is there once this call returns.
    AfterViewService::ProcessAfterView(e, view);
    ASSERT_TRUE(e->HasComponent<ViewReadyTagComponent>());
    EXPECT_EQ(e->GetComponent<ViewReadyTagComponent>()->View.Get(), view);
    AfterViewService::ProcessReset(e, view);
    EXPECT_FALSE(e->HasComponent<ViewReadyTagComponent>());

    // The whole list is compared, so a repeated or extra call fails as well as a wrong order. On
    // the way back the tag goes first, so it is already removed when components and systems are
    // reset.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"tag added, view not set", "component ready", "system ready",
                                                 "tag removed", "component reset", "system reset"}));
}

TEST_F(ViewReadinessTest, PoolableTagGathersTheActorsHooksAtInitOrOnceTheViewIsReady) {
    engine::GameObject* spare = nullptr;
    Core::Actor* actor = HookedActor(spare);
    auto* tag = actor->Entity->AddComponent<Core::PoolableTagComponent>();
    // Body and Spare have one hook each and Plain has none, which makes 2. The actor is
    // initialised already, so the tag gathers them as soon as it is added.
    EXPECT_EQ(tag->StartHookCount(), 2u);  // inactive children count
    EXPECT_EQ(tag->StopHookCount(), 2u);

    // The tag still lists the hook of the destroyed child, so it has to check that each hook is
    // alive before calling it. The counts of 1 below show that the body's own hook is still
    // reached.
    engine::Object::Destroy(spare);  // a hook gone since is skipped
    tag->StartOnPooling();
    tag->StopOnPooling();
    Probe* own = actor->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(own->starts, 1);
    EXPECT_EQ(own->stops, 1);

    engine::GameObject* spare2 = nullptr;
    Core::Actor* later = HookedActor(spare2);
    // Has to be there before the poolable tag is added. Without it the tag would gather its hooks
    // at once, as it did for the first actor, instead of waiting for the view.
    later->Entity->AddComponent<Components::SetupAfterViewTagComponent>();
    auto* waiting = later->Entity->AddComponent<Core::PoolableTagComponent>();
    EXPECT_EQ(waiting->StartHookCount(), 0u);
    AfterViewService::ProcessAfterView(later->Entity, later->gameObject());
    EXPECT_EQ(waiting->StartHookCount(), 2u);
    // Resetting the view empties both lists, so the tag keeps no hooks of a view that has been
    // taken back.
    AfterViewService::ProcessReset(later->Entity, later->gameObject());
    EXPECT_EQ(waiting->StartHookCount(), 0u);
    EXPECT_EQ(waiting->StopHookCount(), 0u);
}

}  // namespace
}  // namespace PoolingTest
