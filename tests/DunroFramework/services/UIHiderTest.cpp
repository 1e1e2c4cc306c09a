// The hider shows its object exactly while its variable is false, also after
// the variable has hidden it.
#include <gtest/gtest.h>

#include "DunroFramework/services/UIHider.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"

namespace {

TEST(UIHiderTest, TheObjectShowsExactlyWhileTheVariableIsFalse) {
    engine::Engine engine;
    MorvaneFramework::BoolVariable variable;
    variable.SetValue(true);
    engine::GameObject* go = engine::GameObject::Create("Badge");
    go->SetActive(false);
    go->AddComponent<DunroFramework::UIHider>()->variable = &variable;
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
    variable.SetValue(false);
    EXPECT_TRUE(go->activeSelf());
    variable.SetValue(true);
    EXPECT_FALSE(go->activeSelf());

    engine::Object::Destroy(go);
    engine.RunFrame(0.02f);
    EXPECT_EQ(variable.OnValueChanged.SubscriberCount(), 0u);
    engine.scene().Clear();
}

}  // namespace
