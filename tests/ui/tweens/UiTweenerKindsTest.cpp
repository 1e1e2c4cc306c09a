// The tweener's other kinds of entry (rotation, scale, anchored position,
// colour, fill): each jumps to its start, reaches its end on unscaled time,
// replaces an earlier tween of its kind, and loops until stopped.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Time.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/Tweens.h"
#include "ui/tweens/UiTweener.h"

namespace {

using ZEMTFramework::Engine::UiTweener;
using Kind = UiTweener::TweenAnimType;

// Plays tweener entries on one badge and measures how far the animated property has come. The
// fixture puts the image and the tweener on the same element, and the tests fill in entries, hand
// them to the tweener's list, play them and run frames. A shared helper turns the different
// properties into one scale from 0 to 1, so a single loop can check the kinds alike. Later tests
// cover entries that compete, loop or lack their target.
class UiTweenerKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine::RectTransform::Create("Root");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        element = engine::RectTransform::Create("Badge", canvas);
        image = element->gameObject()->AddComponent<engine::Image>();
        tweener = element->gameObject()->AddComponent<UiTweener>();
    }
    void TearDown() override {
        // The time scale is global, so a test that paused the game would leave the next one
        // paused.
        engine::Time::SetTimeScale(1.f);
        game.scene().Clear();
    }
    UiTweener::UiAnimTweenObj Entry(Kind kind, float time = 0.5f) {
        UiTweener::UiAnimTweenObj entry;
        entry.m_tweenAnimType = kind;
        entry.m_rect = element;
        entry.m_time = time;
        return entry;
    }
    // The cast cuts off a part frame and the extra frame makes up for it: 0.25 s gives 15 + 1 = 16
    // frames, about 0.27 s.
    void Seconds(float seconds) { game.RunFrames(static_cast<int>(seconds * 60.f) + 1, 1.f / 60.f); }

    engine::Engine game;
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* element = nullptr;
    engine::Image* image = nullptr;
    UiTweener* tweener = nullptr;
};

// How far the element is from the entry's start (0) towards its end (1).
float Progress(const UiTweener::UiAnimTweenObj& e, engine::RectTransform* rt, engine::Image* image) {
    // Each kind is measured on one axis or channel that differs between start and end. Others may
    // be equal, as red is in the colour case, and would divide by zero.
    switch (e.m_tweenAnimType) {
        case Kind::Rotate: {
            const glm::quat end(glm::radians(e.m_endValue));
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // limit accepts about 1.6 degrees of error. The answer is just arrived or not, so the
            // test skips the start and halfway checks for rotations.
            return std::abs(glm::dot(rt->transform()->localRotation(), end)) > 0.9999f ? 1.f : 0.f;
        }
        case Kind::Scale:
            // For example, a scale of 1.25 between 0.5 and 2 gives 0.75 / 1.5 = 0.5.
            return (rt->transform()->localScale().x - e.m_startValue.x) / (e.m_endValue.x - e.m_startValue.x);
        case Kind::MoveToAnchoredPosition:
            return (rt->anchoredPosition().y - e.m_startValue.y) / (e.m_endValue.y - e.m_startValue.y);
        case Kind::Color: return (image->color.g - e.m_startColor.g) / (e.m_endColor.g - e.m_startColor.g);
        // Fill entries keep their start and end amounts in the alpha fields.
        case Kind::FillAmount: return (image->fillAmount() - e.m_startAlpha) / (e.m_endAlpha - e.m_startAlpha);
        // Lies outside 0 to 1, so a kind without a case here fails the checks.
        default: return -1.f;
    }
}

TEST_F(UiTweenerKindsTest, EachKindStartsAtItsStartAndEndsAtItsEndWhileTheGameIsPaused) {
    std::vector<UiTweener::UiAnimTweenObj> cases;
    auto rotate = Entry(Kind::Rotate);
    rotate.m_endValue = {0.f, 0.f, 90.f};
    auto scale = Entry(Kind::Scale);
    scale.m_startValue = glm::vec3(0.5f);
    scale.m_endValue = glm::vec3(2.f);
    auto move = Entry(Kind::MoveToAnchoredPosition);
    move.m_startValue = {10.f, -40.f, 7.f};
    move.m_endValue = {10.f, 60.f, 7.f};
    auto color = Entry(Kind::Color);
    color.m_startColor = {1.f, 0.f, 0.f, 1.f};
    color.m_endColor = {1.f, 1.f, 0.f, 1.f};
    auto fill = Entry(Kind::FillAmount);
    fill.m_startAlpha = 0.2f;
    fill.m_endAlpha = 0.8f;
    engine::Time::SetTimeScale(0.f);  // the tweens run on unscaled time
    for (const auto& entry : {rotate, scale, move, color, fill}) {
        SCOPED_TRACE(static_cast<int>(entry.m_tweenAnimType));
        // Replacing the list makes each kind play alone on the shared element.
        tweener->m_animTweenObjs = {entry};
        tweener->Play();
        EXPECT_TRUE(tweener->IsPlaying());
        if (entry.m_tweenAnimType != Kind::Rotate) {
            // No frame has run since Play, so the start value must be set by the call itself.
            EXPECT_NEAR(Progress(entry, element, image), 0.f, 1e-4f);
        }
        Seconds(0.25f);
        if (entry.m_tweenAnimType != Kind::Rotate) {
            const float halfway = Progress(entry, element, image);
            // The bounds are wide because the exact value at this time depends on the easing
            // curve.
            EXPECT_GT(halfway, 0.05f);
            EXPECT_LT(halfway, 0.95f);
        }
        // Brings the total to about 0.58 s, past the entry's 0.5 s.
        Seconds(0.3f);
        EXPECT_NEAR(Progress(entry, element, image), 1.f, 1e-4f);
        EXPECT_FALSE(tweener->IsPlaying());
    }
    EXPECT_FLOAT_EQ(element->anchoredPosition().x, 10.f);  // x and y only
}

TEST_F(UiTweenerKindsTest, ASecondEntryOfTheSameKindReplacesTheFirst) {
    auto slow = Entry(Kind::Scale, 2.f);
    slow.m_endValue = glm::vec3(5.f);
    auto quick = Entry(Kind::Scale, 0.5f);
    quick.m_startValue = glm::vec3(1.f);
    quick.m_endValue = glm::vec3(3.f);
    // Order matters: both entries scale the same element, and the later one in the list wins.
    tweener->m_animTweenObjs = {slow, quick};
    tweener->Play();
    Seconds(0.6f);
    EXPECT_NEAR(element->transform()->localScale().x, 3.f, 1e-4f);
    EXPECT_FALSE(tweener->IsPlaying());  // the slow one was killed, not left running
    // By now 2.6 s have passed, more than the slow entry's 2 s. Had it survived, the scale would
    // have gone to 5.
    Seconds(2.f);
    EXPECT_NEAR(element->transform()->localScale().x, 3.f, 1e-4f);
}

TEST_F(UiTweenerKindsTest, ALoopPlaysUntilStoppedAndStopLeavesThePlayCallback) {
    auto pulse = Entry(Kind::FillAmount, 0.2f);
    pulse.m_needLoop = true;
    pulse.m_loopType = engine::LoopType::Yoyo;
    auto tint = Entry(Kind::Color, 0.4f);
    tint.m_delay = 0.1f;
    tweener->m_animTweenObjs = {pulse, tint};
    EXPECT_TRUE(tweener->HaveAnyLoopTween());
    // The longest time leaves out the delay: the tint counts as 0.4 s, not 0.5 s.
    EXPECT_FLOAT_EQ(tweener->GetLongestTime(), 0.4f);
    int called = 0;
    tweener->Play([&] { ++called; });
    Seconds(1.f);
    EXPECT_TRUE(tweener->IsPlaying());  // the loop never completes
    // The callback is due at 0.4 + 0.1 = 0.5 s and does not wait for the loop, which has no end.
    EXPECT_EQ(called, 1);               // after the longest time plus delay
    tweener->Play([&] { ++called; });
    tweener->Stop();
    EXPECT_FALSE(tweener->IsPlaying());
    const float stoppedAt = image->fillAmount();
    // Long enough for the second callback, due 0.5 s after its Play, while the fill amount must
    // stay where Stop left it.
    Seconds(0.6f);
    EXPECT_EQ(called, 2);  // stopping does not cancel the callback
    EXPECT_FLOAT_EQ(image->fillAmount(), stoppedAt);
}

TEST_F(UiTweenerKindsTest, AnEntryWhoseElementLacksItsGraphicIsSkipped) {
    auto* bare = engine::RectTransform::Create("Bare", canvas);
    auto tint = Entry(Kind::Color);
    tint.m_rect = bare;
    auto grow = Entry(Kind::Scale);
    grow.m_endValue = glm::vec3(2.f);
    // The entry without an image comes first, so the scale reaches 2 only if the play goes on past
    // it.
    tweener->m_animTweenObjs = {tint, grow};
    tweener->Play();
    Seconds(0.6f);
    EXPECT_NEAR(element->transform()->localScale().x, 2.f, 1e-4f);
}

TEST(TweenParamsTest, PunchesShakeTenTimesFullyByDefault) {
    ZEMTFramework::Engine::Tweens::PunchParams punch;
    EXPECT_EQ(punch.Vibrato, 10);
    EXPECT_FLOAT_EQ(punch.Elasticity, 1.f);
    EXPECT_EQ(punch.Ease, engine::Ease::OutQuad);
    ZEMTFramework::Engine::Tweens::TweenLoopParams loops;
    EXPECT_EQ(loops.Type, engine::LoopType::Restart);
}

}  // namespace
