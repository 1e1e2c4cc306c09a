// A component keeps its owner, its alive flag and its type hash in one word:
// setting any of them leaves the others as they were.
#include <gtest/gtest.h>

#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/IndexGenerator.h"
#include "core/types/BaseComponent.h"

namespace BaseComponentWord {

using namespace ZEMTFramework::Core;

struct Probe : BaseComponent {
    float x = 0, y = 0;
};
struct DerivedProbe : Probe {};

// Addresses of the kinds an owner has: heap, and the top of user space.
Entity* At(std::uintptr_t address) { return reinterpret_cast<Entity*>(address); }

TEST(BaseComponentTest, OwnerAliveFlagAndHashDoNotDisturbEachOther) {
    const auto heapOwner = std::make_unique<std::uint64_t[]>(2);
    for (Entity* owner : {At(reinterpret_cast<std::uintptr_t>(heapOwner.get())), At(0x7fff'ffff'fff8u), At(8)}) {
        Probe c;
        c.SetTypeHashCode(IndexGenerator::GetIndexForType("Probe"));
        c.SetOwner(owner);
        c.SetIsAlive(true);
        EXPECT_EQ(c.GetOwner(), owner);
        EXPECT_TRUE(c.IsAlive());
        EXPECT_EQ(c.GetTypeHashCode(), IndexGenerator::GetIndexForType("Probe"));
        c.SetOwner(nullptr);
        EXPECT_TRUE(c.IsAlive());
        EXPECT_EQ(c.GetOwner(), nullptr);
        c.SetOwner(owner);
        c.SetIsAlive(false);
        EXPECT_EQ(c.GetOwner(), owner);
        EXPECT_EQ(c.GetTypeHashCode(), IndexGenerator::GetIndexForType("Probe"));
        // A given hash stands, whatever the instance's own type.
        c.SetTypeHashCode(IndexGenerator::GetIndexForType("DerivedProbe"));
        EXPECT_EQ(c.GetTypeHashCode(), IndexGenerator::GetIndexForType("DerivedProbe"));
        EXPECT_EQ(c.GetOwner(), owner);
        EXPECT_FALSE(c.IsAlive());
    }
}

TEST(BaseComponentTest, AnUnattachedInstanceReportsItsRunTimeType) {
    DerivedProbe derived;
    const Probe& asBase = derived;
    EXPECT_EQ(asBase.GetTypeHashCode(), IndexGenerator::GetIndexForType("DerivedProbe"));
    // Cached from then on, without touching owner or flag.
    EXPECT_EQ(asBase.GetTypeHashCode(), IndexGenerator::GetIndexForType("DerivedProbe"));
    EXPECT_EQ(asBase.GetOwner(), nullptr);
    EXPECT_FALSE(asBase.IsAlive());
}

TEST(BaseComponentTest, AnOwnerAddressBeyondTheWordIsRefused) {
    Probe c;
    EXPECT_THROW(c.SetOwner(At(std::uintptr_t{1} << 50)), InvalidOperationException);
    EXPECT_THROW(c.SetOwner(At(0x1001)), InvalidOperationException);
    EXPECT_EQ(c.GetOwner(), nullptr);
}

TEST(BaseComponentTest, TagsAreOnePerHashForTheProcess) {
    const auto a = BaseComponent::TypeTagOf(IndexGenerator::GetIndexForType("TagA"));
    const auto b = BaseComponent::TypeTagOf(IndexGenerator::GetIndexForType("TagB"));
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(BaseComponent::TypeTagOf(IndexGenerator::GetIndexForType("TagA")), a);
    EXPECT_EQ(BaseComponent::TypeTagOf(0), 0);
}

}  // namespace BaseComponentWord
