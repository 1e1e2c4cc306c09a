// Clip event timing and animator helpers.
#include "support/BridgeTestKit.h"

#include "core/bridge/AnimationEventProvider.h"

namespace BridgeTest {
namespace {

using namespace ZEMTFramework::Engine;

// Checks how event timing is read from a clip, how animator states are mapped to override clips,
// and how typed references turn stored templates into scene instances. The timing test builds its
// clips by hand and needs no frames. The animator test works on a static registry, so it clears it
// before and after. The reference tests register templates under a GUID, start an asynchronous
// instantiation, step frames until the task completes and give the result back through that same
// task.
class AnimationGlueTest : public BridgeFixture {};

// Matching goes by the identifier object, not by its text, and the first match in the clip's list
// wins.
TEST_F(AnimationGlueTest, FillTimingTakesTheFirstEventOfTheIdentifierAssetItself) {
    AnimationEventIdentifier hit("Hit");
    AnimationEventIdentifier sameName("Hit");  // equal id, another asset
    engine::AnimationClip clip("Swing", 2.f);
    // The event at 0.2 carries the look-alike and is skipped, the one at 0.5 matches, and the one
    // at 1.5 comes too late to count. With a clip of 2 seconds the normalised time is 0.5 / 2 =
    // 0.25.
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

    // Without an identifier the clip's length is still filled in, but the timing of 0.7 stays as
    // it was and a message is logged.
    AnimationDoneCheckOutInfo missing{&clip, nullptr, 0.7f, 0.3f};
    missing.FillTiming();
    EXPECT_FLOAT_EQ(missing.ClipLenght, 2.f);
    EXPECT_FLOAT_EQ(missing.Timing, 0.7f);
    EXPECT_GE(LogIndex("U need fill AnimationDoneCheckOutInfo properly"), 0);
}

TEST_F(AnimationGlueTest, HelpersOverrideMappedStatesOnlyAndUnknownAnimatorsFail) {
    // The registry is static and outlives a test, so a "Hero" left by another test would keep the
    // next line from throwing.
    AnimatorManager::Clear();
    EXPECT_THROW(AnimatorManager::GetAnimatorHelper("Hero"), ZEMTFramework::Core::InvalidOperationException);
    AnimatorManager::RegisterAnimatorHelper("Hero", AnimatorHelper({{1, "Run"}}));
    engine::AnimatorOverrideController overrides;
    auto clip = std::make_shared<engine::AnimationClip>("FastRun", 1.f);
    // State 2 is not in the map {1: "Run"}, so the call is ignored and no override is added; it
    // does not throw as an unknown animator does.
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 2, clip);
    EXPECT_EQ(overrides.count(), 0u);
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 1, clip);
    EXPECT_EQ(overrides.GetClip("Run"), clip);
    AnimatorManager::Clear();
}

}  // namespace
}  // namespace BridgeTest

#include <string>
#include <type_traits>
#include <utility>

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
            // The last argument below is the GUID, which is what the reference is made from; the
            // key "Hero" alone would not match it.
            return root;
        },
        {}, "guid-hero");
    Engine::Helpers::ActorViewReference reference("guid-hero");
    auto bare = engine::GameObject::CreateTemplate("Bare");
    auto withActor = engine::GameObject::CreateTemplate("WithActor");
    withActor->AddComponent<Core::Actor>();
    EXPECT_FALSE(reference.ValidateAsset(bare.get()));
    EXPECT_TRUE(reference.ValidateAsset(withActor.get()));
    // A transform is refused even though its object carries an Actor: the asset has to be the game
    // object itself.
    EXPECT_FALSE(reference.ValidateAsset(static_cast<engine::Object*>(withActor->transform())));

    const glm::quat turned = glm::angleAxis(1.f, glm::vec3(0, 1, 0));
    auto task = reference.InstantiateAsync(glm::vec3(1, 2, 3), turned, nullptr);
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
    Core::Actor* actor = task.Result();
    ASSERT_NE(actor, nullptr);
    EXPECT_FLOAT_EQ(actor->gameObject()->transform()->position().y, 2.f);
    // The dot product of two unit quaternions is 1 when they are the same, which allows for
    // rounding better than comparing the four parts.
    EXPECT_NEAR(glm::dot(actor->gameObject()->transform()->rotation(), turned), 1.f, 1e-5f);
    // Released: the instance goes, then the operation.
    engine::GameObject* instance = actor->gameObject();
    Engine::Helpers::ActorViewReference::ReleaseInstance(task);
    EXPECT_FALSE(task.IsValid());
    EXPECT_TRUE(instance->IsDestroyed());
}

// Under a parent the template's pose is kept as a world pose or taken
// relative to the parent; an operation whose template has no Actor (its
// result missing) releases only itself, and the instance stays.
TEST_F(ComponentReferenceTest, UnderAParentThePoseIsWorldOrLocalAndAMissingResultReleasesOnlyTheOperation) {
    for (const char* key : {"Hero", "Bare"})
        engine->assets().AddAsset<engine::GameObject>(
            key,
            [key] {
                auto root = engine::GameObject::CreateTemplate(key);
                // Both templates sit at x = 5; only "Hero" gets an Actor, so "Bare" can be
                // instantiated but yields no component.
                root->transform()->SetLocalPosition(glm::vec3(5, 0, 0));
                if (std::string(key) == "Hero") root->AddComponent<Core::Actor>();
                return root;
            },
            {}, std::string("guid-") + key);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(glm::vec3(10, 0, 0));
    const Engine::Helpers::ActorViewReference hero("guid-Hero");
    // The parent stands at x = 10. Keeping the world pose leaves the instance at 5, while a local
    // pose puts it at 10 + 5 = 15.
    for (const auto& [worldSpace, x] : {std::pair{true, 5.f}, std::pair{false, 15.f}}) {
        auto task = hero.InstantiateAsync(parent->transform(), worldSpace);
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
        Core::Actor* actor = task.Result();
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->transform()->parent(), parent->transform());
        EXPECT_FLOAT_EQ(actor->transform()->position().x, x) << (worldSpace ? "world" : "local");
    }

    // The components' reference of the same name is one of its own kind.
    const Components::ActorViewReference bare("guid-Bare");
    static_assert(!std::is_same_v<Components::ActorViewReference, Engine::Helpers::ActorViewReference>);
    auto task = bare.InstantiateAsync(parent->transform(), false);
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine->RunFrame(1.f / 60.f);
    ASSERT_TRUE(task.IsCompleted());
    // A template without the component completes normally with a null result, so callers must
    // check for null as well as for a fault.
    EXPECT_EQ(task.Result(), nullptr);
    const int children = parent->transform()->childCount();
    Components::ActorViewReference::ReleaseInstance(task);
    EXPECT_FALSE(task.IsValid());
    // Gives a deferred destruction the chance to happen, so an unchanged child count means
    // something.
    engine->RunFrame(1.f / 60.f);
    EXPECT_EQ(parent->transform()->childCount(), children) << "the bare instance is not the operation's to release";
    // An empty operation releases nothing.
    Components::ActorViewReference::ReleaseInstance(task);
}

}  // namespace
}  // namespace BridgeTest
