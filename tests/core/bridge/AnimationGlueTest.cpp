// Clip event timing and animator helpers.
#include "support/BridgeTestKit.h"

#include "core/bridge/AnimationEventProvider.h"

namespace BridgeTest {
namespace {

using namespace ZEMTFramework::Engine;

class AnimationGlueTest : public BridgeFixture {};

TEST_F(AnimationGlueTest, FillTimingTakesTheFirstEventOfTheIdentifierAssetItself) {
    AnimationEventIdentifier hit("Hit");
    AnimationEventIdentifier sameName("Hit");  // equal id, another asset
    engine::AnimationClip clip("Swing", 2.f);
    for (auto [time, object] : {std::pair<float, engine::Object*>{0.2f, &sameName}, {0.5f, &hit}, {1.5f, &hit}}) {
        engine::AnimationEvent e;
        e.time = time;
        e.objectParameter = object;
        clip.events.push_back(e);
    }
    AnimationDoneCheckOutInfo info{&clip, &hit};
    info.FillTiming();
    EXPECT_FLOAT_EQ(info.ClipLenght, 2.f);
    EXPECT_FLOAT_EQ(info.Timing, 0.5f);
    EXPECT_FLOAT_EQ(info.TimingNormalized, 0.25f);

    AnimationDoneCheckOutInfo missing{&clip, nullptr, 0.7f, 0.3f};
    missing.FillTiming();
    EXPECT_FLOAT_EQ(missing.ClipLenght, 2.f);
    EXPECT_FLOAT_EQ(missing.Timing, 0.7f);
    EXPECT_GE(LogIndex("U need fill AnimationDoneCheckOutInfo properly"), 0);
}

TEST_F(AnimationGlueTest, HelpersOverrideMappedStatesOnlyAndUnknownAnimatorsFail) {
    AnimatorManager::Clear();
    EXPECT_THROW(AnimatorManager::GetAnimatorHelper("Hero"), ZEMTFramework::Core::InvalidOperationException);
    AnimatorManager::RegisterAnimatorHelper("Hero", AnimatorHelper({{1, "Run"}}));
    engine::AnimatorOverrideController overrides;
    auto clip = std::make_shared<engine::AnimationClip>("FastRun", 1.f);
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 2, clip);
    EXPECT_EQ(overrides.count(), 0u);
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 1, clip);
    EXPECT_EQ(overrides.GetClip("Run"), clip);
    AnimatorManager::Clear();
}

}  // namespace
}  // namespace BridgeTest

#include "core/bridge/ComponentReference.h"

namespace BridgeTest {
namespace {

class ComponentReferenceTest : public BridgeFixture {};

TEST_F(ComponentReferenceTest, ValidatesOnlyTemplatesCarryingTheComponentAndInstantiatesAtThePose) {
    engine->assets().AddAsset<engine::GameObject>(
        "Hero",
        [] {
            auto root = engine::GameObject::CreateTemplate("Hero");
            root->AddComponent<Core::Actor>();
            return root;
        },
        {}, "guid-hero");
    Engine::Helpers::ActorViewReference reference("guid-hero");
    auto bare = engine::GameObject::CreateTemplate("Bare");
    auto withActor = engine::GameObject::CreateTemplate("WithActor");
    withActor->AddComponent<Core::Actor>();
    EXPECT_FALSE(reference.ValidateAsset(bare.get()));
    EXPECT_TRUE(reference.ValidateAsset(withActor.get()));
    EXPECT_FALSE(reference.ValidateAsset(static_cast<engine::Object*>(withActor->transform())));

    const glm::quat turned = glm::angleAxis(1.f, glm::vec3(0, 1, 0));
    auto task = reference.InstantiateAsync(glm::vec3(1, 2, 3), turned, nullptr);
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
    Core::Actor* actor = task.Result();
    ASSERT_NE(actor, nullptr);
    EXPECT_FLOAT_EQ(actor->gameObject()->transform()->position().y, 2.f);
    EXPECT_NEAR(glm::dot(actor->gameObject()->transform()->rotation(), turned), 1.f, 1e-5f);
    Engine::Helpers::ActorViewReference::ReleaseInstance(actor);
    Engine::Helpers::ActorViewReference::ReleaseInstance(nullptr);
}

}  // namespace
}  // namespace BridgeTest
