// A window's parts by identifier: the first entry of an id answers a single
// look-up, every entry of it a plural one; a clone finds its own parts.
#include <gtest/gtest.h>

#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "ui/system/UIAccess-inl.h"

namespace {

using Components::AccessToIdentifier;
using Components::UIAccessIdentifier;
using Components::UIAccessMonoComponent;

TEST(UIAccessTest, DuplicateIdsGiveTheFirstAloneAndBothTogether) {
    engine::Engine game;
    engine::GameObject* window = engine::GameObject::Create("Window");
    auto* first = engine::GameObject::Create("A", window->transform())->AddComponent<engine::Button>();
    auto* second = engine::GameObject::Create("B", window->transform())->AddComponent<engine::Button>();
    auto* access = window->AddComponent<UIAccessMonoComponent>();
    auto id = std::make_shared<UIAccessIdentifier>("Close");
    access->Buttons.push_back({id, first, ""});
    access->Buttons.push_back({id, second, ""});
    EXPECT_EQ(access->GetButton(id->Id()), first);
    auto both = UIAccessMonoComponent::GetArray(id->Id(), access->Buttons);
    ASSERT_EQ(both.Count(), 2);
    EXPECT_EQ(both[0], first);
    EXPECT_EQ(both[1], second);
    both.Release();
    EXPECT_EQ(access->GetButton(UIAccessIdentifier("Other").Id()), nullptr);
    // The first generic entry of an id is the only one tried.
    access->GenericAccess.push_back({id, window->transform(), ""});
    access->GenericAccess.push_back({id, first->transform(), ""});
    EXPECT_EQ(access->GetGenericComponent<engine::Button>(id->Id()), nullptr);
    auto found = access->GetGenericComponents<engine::Button>(id->Id());
    EXPECT_EQ(found.Count(), 1);
    found.Release();

    // A copy's entries point into the copy.
    engine::GameObject* clone = engine::Instantiate(*window);
    auto* cloneAccess = clone->GetComponent<UIAccessMonoComponent>();
    ASSERT_NE(cloneAccess->GetButton(id->Id()), nullptr);
    EXPECT_NE(cloneAccess->GetButton(id->Id()), first);
    EXPECT_EQ(cloneAccess->GetButton(id->Id())->gameObject()->transform()->parent(), clone->transform());
    game.scene().Clear();
}

}  // namespace
