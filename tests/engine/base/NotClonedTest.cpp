/*
 * Checks a wrapper whose copy constructor yields an empty value while assignment and move carry
 * the value over. The first test shows this on plain variables; the second shows its use, where
 * Instantiate copies a behaviour through its defaulted copy constructor and the clone must not
 * share the original's event listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/driver/Engine.h"

namespace {

using namespace engine;

TEST(NotClonedTest, ACopyStartsFreshWhileTheOriginalKeepsItsValue) {
    NotCloned<std::vector<int>> list;
    // The wrapper of a class type can be used like the class itself, so its members are called
    // directly.
    list.push_back(3);
    NotCloned<int> id = 7;
    int target = 0;
    NotCloned<int*> pointer = &target;

    // Copy construction gives the type's empty value: no elements, 0 or a null pointer.
    const NotCloned<std::vector<int>> listCopy = list;
    const NotCloned<int> idCopy = id;
    const NotCloned<int*> pointerCopy = pointer;
    EXPECT_TRUE(listCopy.empty());
    EXPECT_EQ(idCopy, 0);
    EXPECT_EQ(pointerCopy, nullptr);
    EXPECT_EQ(list, std::vector<int>{3});
    EXPECT_EQ(id, 7);
    EXPECT_EQ(pointer, &target);

    // One member assigned from another takes its value, as code means it to.
    NotCloned<int> assigned = 5;
    // Assignment to an existing object is a different operation from copy construction, and here 5
    // becomes 7.
    assigned = id;
    EXPECT_EQ(assigned, 7);
    NotCloned<std::vector<int>> listAssigned;
    listAssigned = list;
    EXPECT_EQ(listAssigned, std::vector<int>{3});
    NotCloned<std::vector<int>> moved = std::move(list);
    EXPECT_EQ(moved, std::vector<int>{3}) << "a move keeps the value";
}

// A behaviour whose copy is `= default`: its plain fields (one of them
// "added later") travel with Instantiate, its binding does not.
struct NotClonedProbe : Behaviour {
    int speed = 0;
    std::string addedLater;
    NotCloned<Event<>> changed;
    NotCloned<Event<>::Id> listener;
    NotClonedProbe() = default;
    NotClonedProbe(const NotClonedProbe&) = default;
};

TEST(NotClonedTest, InstantiateCopiesEveryFieldButTheBindings) {
    Engine engine;
    GameObject* original = GameObject::Create("Probe");
    auto* probe = original->AddComponent<NotClonedProbe>();
    probe->speed = 4;
    probe->addedLater = "kept";
    int heard = 0;
    // The id is stored so that the original has a non-zero value to lose in the clone.
    probe->listener = probe->changed.Add([&heard] { ++heard; });

    GameObject* clone = Instantiate(*original);
    auto* copy = clone->GetComponent<NotClonedProbe>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, probe);
    EXPECT_EQ(copy->speed, 4);
    EXPECT_EQ(copy->addedLater, "kept");
    EXPECT_EQ(copy->listener, 0u);
    EXPECT_EQ(copy->changed.Count(), 0u);
    copy->changed.Raise();
    EXPECT_EQ(heard, 0) << "the clone's event has none of the original's listeners";
    probe->changed.Raise();
    // Exactly one call: the original kept its listener, and raising the clone's event added
    // nothing.
    EXPECT_EQ(heard, 1);
}

}  // namespace
