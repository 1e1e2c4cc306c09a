// Each closed instance of a generic record is a command type of its own:
// a reactor of one instance hears nothing sent as another.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commands/CommandBus.h"
#include "commands/records/ComponentReactCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"
#include "core/types/BaseComponent.h"
#include "core/types/StaticRegistries.h"
#include "support/WorldsFixture.h"

namespace {

using namespace ZEMTFramework::Core;
using Commands::AddComponentReactGlobalCommand;
using Commands::RemoveComponentReactGlobalCommand;

// Two empty component types that differ only in type, so a mix-up between command instances can
// come from nothing else.
struct ProbeA : BaseComponent {};
struct ProbeB : BaseComponent {};

// C selects the closed command whose reactor interface is implemented, so Hears<ProbeA> and
// Hears<ProbeB> share no reactor base.
template <typename C>
struct Hears : BaseSystem, IReactGlobalCommand<AddComponentReactGlobalCommand<C>> {
    void InitSystem() override {}
    void CommandGlobalReact(const AddComponentReactGlobalCommand<C>& command) override {
        heard.push_back(command.Value);
    }
    // Pointers in order of arrival. They point at probes owned by the test, so nothing here
    // deletes them.
    std::vector<C*> heard;
};

class GenericInstances : public TestSupport::WorldsFixture {
protected:
    void SetUp() override {
        MakeWorlds();
        world = EntityManager::Default();
    }
    World* world = nullptr;
};

TEST_F(GenericInstances, EachComponentTypeHasItsOwnRegistry) {
    Entity* owner = Entity::Get(world, "listener")->Init();
    Hears<ProbeA> hearsA;
    Hears<ProbeB> hearsB;
    // Both reactors get the same owner, which leaves the command type as the one thing that can
    // separate them.
    hearsA.SetOwner(owner);
    hearsB.SetOwner(owner);
    world->AddGlobalReactCommand<AddComponentReactGlobalCommand<ProbeA>>(&hearsA);
    world->AddGlobalReactCommand<AddComponentReactGlobalCommand<ProbeB>>(&hearsB);

    ProbeA a;
    ProbeB b;
    world->Command(AddComponentReactGlobalCommand<ProbeA>(&a));
    EXPECT_EQ(hearsA.heard, std::vector<ProbeA*>{&a});
    EXPECT_TRUE(hearsB.heard.empty());

    world->Command(AddComponentReactGlobalCommand<ProbeB>(&b));
    world->Command(RemoveComponentReactGlobalCommand<ProbeA>(&a));  // no reactor: no effect
    // Still one entry: neither the ProbeB addition nor the ProbeA removal was delivered here,
    // since each is another command type than the one hearsA registered for.
    EXPECT_EQ(hearsA.heard.size(), 1u);
    EXPECT_EQ(hearsB.heard, std::vector<ProbeB*>{&b});

    // The reactors are locals registered by address, so they are taken out of the world before
    // this function returns.
    world->RemoveGlobalReactCommand<AddComponentReactGlobalCommand<ProbeA>>(&hearsA);
    world->RemoveGlobalReactCommand<AddComponentReactGlobalCommand<ProbeB>>(&hearsB);
}

}  // namespace
