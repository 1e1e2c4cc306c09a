// A component or system reached through any of its interfaces is one object
// with one owner: the owner interface is shared by every interface that
// needs it, and the dispose hook reaches the object's own override.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ecs/BaseSystem.h"
#include "core/types/BaseComponent.h"
#include "core/update/IUpdatable.h"

namespace ComponentInterfaces {

using namespace ZEMTFramework::Core;

// A component that also runs in the background: both it and IAsyncUpdatable
// bring the owner interface.
struct BackgroundComponent : BaseComponent, IAsyncUpdatable {
    std::vector<std::string>* trace = nullptr;
    int IntervalInMilliseconds() const override { return 10; }
    void UpdateAsyncLocal() override {}
    void BeforeDispose() override { trace->push_back("component"); }
};

struct BackgroundSystem : BaseSystem, IAsyncUpdatable {
    std::vector<std::string>* trace = nullptr;
    void InitSystem() override {}
    int IntervalInMilliseconds() const override { return 10; }
    void UpdateAsyncLocal() override {}
    void BeforeDispose() override { trace->push_back("system"); }
};

// Never dereferenced: only its address travels.
alignas(64) unsigned char ownerStorage[64];
Entity* const theOwner = reinterpret_cast<Entity*>(ownerStorage);

// Every route by which the framework reads an owner: the object's own
// interface, the update interfaces (the update modules cast a registrant to
// IHaveOwner), and the dispose hook.
template <typename T, typename Own>
void ExpectOneOwner(T& object, Own* own) {
    own->SetOwner(theOwner);
    IAsyncUpdatable* async = &object;
    IRegisterUpdatable* registrant = &object;
    IBeforeEntityDispose* hook = &object;
    EXPECT_EQ(static_cast<IHaveOwner*>(async)->GetOwner(), theOwner);
    ASSERT_NE(dynamic_cast<IHaveOwner*>(registrant), nullptr);
    EXPECT_EQ(dynamic_cast<IHaveOwner*>(registrant)->GetOwner(), theOwner);
    EXPECT_EQ(static_cast<IHaveOwner*>(hook)->GetOwner(), theOwner);
    EXPECT_EQ(static_cast<IHaveOwner*>(async), static_cast<IHaveOwner*>(own));

    // And the other way: set through the update interface, read as the
    // component or system.
    static_cast<IHaveOwner*>(async)->SetOwner(nullptr);
    EXPECT_EQ(own->GetOwner(), nullptr);
}

TEST(ComponentInterfaces, AComponentThatAlsoUpdatesHasOneOwner) {
    BackgroundComponent component;
    ExpectOneOwner(component, static_cast<IComponent*>(&component));
}

TEST(ComponentInterfaces, ASystemThatAlsoUpdatesHasOneOwner) {
    BackgroundSystem system;
    ExpectOneOwner(system, static_cast<ISystem*>(&system));
}

TEST(ComponentInterfaces, TheDisposeHookFoundFromAnyInterfaceReachesTheOverride) {
    std::vector<std::string> trace;
    BackgroundComponent component;
    BackgroundSystem system;
    component.trace = &trace;
    system.trace = &trace;

    // The framework tests for the hook once, from whichever interface it holds.
    IRegisterUpdatable* fromUpdates = &component;
    IHaveOwner* fromOwner = static_cast<ISystem*>(&system);
    ASSERT_NE(dynamic_cast<IBeforeEntityDispose*>(fromUpdates), nullptr);
    ASSERT_NE(dynamic_cast<IBeforeEntityDispose*>(fromOwner), nullptr);
    dynamic_cast<IBeforeEntityDispose*>(fromUpdates)->BeforeDispose();
    dynamic_cast<IBeforeEntityDispose*>(fromOwner)->BeforeDispose();

    EXPECT_EQ(trace, (std::vector<std::string>{"component", "system"}));
}

}  // namespace ComponentInterfaces
