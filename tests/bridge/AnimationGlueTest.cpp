// Clip event timing and animator helpers.
#include "BridgeTestKit.h"

#include "core/AnimationEventProvider.h"

namespace BridgeTest {
namespace {

using namespace ZEMTFramework::Engine;

class AnimationGlueTest : public BridgeFixture {};

TEST_F(AnimationGlueTest, FillTimingTakesTheFirstEventOfTheIdentifierAssetItself) {
    AnimationEventIdentifier hit("Hit");
    AnimationEventIdentifier sameName("Hit");  // equal id, another asset
    engine::AnimationClip clip("Swing", 2.f);
    // The event of the other asset comes first on purpose: if identifiers were matched by id, the
    // timing would be 0.2 and not 0.5. The second event of hit, at 1.5, shows that the search
    // stops at the first match.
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
    // The timing as a share of the clip's length: 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(info.TimingNormalized, 0.25f);

    // Without an identifier the length is still filled in, but the timing given here, 0.7, is kept
    // and a message is logged.
    AnimationDoneCheckOutInfo missing{&clip, nullptr, 0.7f, 0.3f};
    missing.FillTiming();
    EXPECT_FLOAT_EQ(missing.ClipLenght, 2.f);
    EXPECT_FLOAT_EQ(missing.Timing, 0.7f);
    EXPECT_GE(LogIndex("U need fill AnimationDoneCheckOutInfo properly"), 0);
}

TEST_F(AnimationGlueTest, HelpersOverrideMappedStatesOnlyAndUnknownAnimatorsFail) {
    // The helpers live in a registry shared by the whole process, so it is cleared at both ends to
    // keep tests apart.
    AnimatorManager::Clear();
    EXPECT_THROW(AnimatorManager::GetAnimatorHelper("Hero"), ZEMTFramework::Core::InvalidOperationException);
    AnimatorManager::RegisterAnimatorHelper("Hero", AnimatorHelper({{1, "Run"}}));
    engine::AnimatorOverrideController overrides;
    auto clip = std::make_shared<engine::AnimationClip>("FastRun", 1.f);
    // The helper maps only id 1, to "Run", so id 2 must leave the overrides empty.
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 2, clip);
    EXPECT_EQ(overrides.count(), 0u);
    AnimatorManager::GetAnimatorHelper("Hero").SetOverride(overrides, 1, clip);
    EXPECT_EQ(overrides.GetClip("Run"), clip);
    AnimatorManager::Clear();
}

}  // namespace
}  // namespace BridgeTest
