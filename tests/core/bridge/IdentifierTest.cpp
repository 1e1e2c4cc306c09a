/*
 * Checks that an identifier's id follows from its name, and that equality and hashing agree across
 * kinds of identifier. The id is worked out when read, so it has to follow a later rename. Equal
 * objects must hash alike, or an unordered set could miss an entry when asked through another
 * kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

#include "core/base/IndexGenerator.h"
#include "core/blueprints/IdentifierContainer.h"
#include "core/blueprints/IdentifierKinds.h"

using ZEMTFramework::Engine::IdentifierContainer;

TEST(IdentifierContainerTest, IdIsTheNameHashComputedOnRead) {
    IdentifierContainer jump("Jump");
    EXPECT_EQ(jump.Id(), 160593506);
    EXPECT_EQ(static_cast<int>(jump), 160593506);
    EXPECT_EQ(IdentifierContainer("MainMenuState").Id(), 673588641);

    IdentifierContainer late;
    EXPECT_EQ(late.Id(), 0);  // no name yet: not cached
    late.SetName("Jump");
    EXPECT_EQ(late.Id(), 160593506);
    // The id of "Jump" has been read by now, so renaming must discard it.
    late.SetName("MainMenuState");
    EXPECT_EQ(late.Id(), 673588641);
    EXPECT_TRUE(late.IsValid());
    EXPECT_EQ(late.Id(), 673588641);

    ZEMTFramework::Core::Identifier plain;
    EXPECT_EQ(plain.Id(), 0);
    // A plain identifier takes its id as given, without a name.
    plain.SetId(12);
    EXPECT_EQ(plain.Id(), 12);
}

TEST(IdentifierContainerTest, EqualityFollowsIdsAndMissingAssets) {
    IdentifierContainer a("Jump");
    SelmFramework::Engine::Identifiers::UiIdentifier b("Jump");  // another kind, same name
    IdentifierContainer c("Run");
    struct Case {
        const IdentifierContainer* left;
        const IdentifierContainer* right;
        bool equal;
    };
    for (const Case& k : {Case{&a, &b, true}, Case{&a, &c, false}, Case{&a, nullptr, false}, Case{nullptr, &a, false},
                          Case{nullptr, nullptr, true}}) {
        EXPECT_EQ(IdentifierContainer::AreEqual(k.left, k.right), k.equal);
        // Equals needs an object to be called on, so the cases with a missing left side go through
        // AreEqual only.
        if (k.left) {
            EXPECT_EQ(k.left->Equals(k.right), k.equal);
        }
    }
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
}

TEST(IdentifierContainerTest, EqualIdentifiersHashAlike) {
    auto a = std::make_shared<IdentifierContainer>("Jump");
    auto b = std::make_shared<SelmFramework::Engine::Identifiers::ServiceIdentifier>("Jump");
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    std::unordered_set<IdentifierContainer> set;
    set.insert(*a);
    EXPECT_EQ(set.count(*b), 1u);
}
