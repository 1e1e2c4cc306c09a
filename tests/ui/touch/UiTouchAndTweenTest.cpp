// Gestures of the touch area and the UI tweener's group fade, driven through
// the event system.
#include <gtest/gtest.h>

#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITest.h"
#include "ui/touch/TouchScreen.h"
#include "ui/tweens/UiTweener.h"

namespace {

using ZEMTFramework::Engine::TouchScreen;
using ZEMTFramework::Engine::UiTweener;

// Sends drags and clicks through the event system at elements under one canvas, then reads event
// counters and the state of a canvas group. The fixture builds the canvas for each test, and the
// tests hang full-size elements under it and reach them by their path from "Root". The fade moves
// on when the test runs frames, so a click can be placed in the middle of it or after its end.
class UiTouchAndTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The round size keeps the sweep distance easy to check: 100 pixels are a tenth of the
        // width.
        engine::Screen::SetResolution(1000, 1000);
        canvas = engine::RectTransform::Create("Root");
        canvas->gameObject()->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The scene is emptied while the engine still lives, since fixture members are destroyed
        // after TearDown. The resolution is shared by all tests, so it is put back.
        game.scene().Clear();
        engine::Screen::Reset();
    }
    engine::RectTransform* FullScreen(const std::string& name, engine::RectTransform* parent) {
        auto* rt = engine::RectTransform::Create(name, parent);
        // Anchors at the parent's two corners with no size delta stretch the element over its
        // whole parent.
        rt->SetAnchorMin(glm::vec2(0.f));
        rt->SetAnchorMax(glm::vec2(1.f));
        rt->SetSizeDelta(glm::vec2(0.f));
        rt->gameObject()->AddComponent<engine::Image>();
        return rt;
    }
    engine::Engine game;
    engine::RectTransform* canvas = nullptr;
};

TEST_F(UiTouchAndTweenTest, AShortPressIsAClickAndALongerMoveASweep) {
    auto* touch = FullScreen("Touch", canvas)->gameObject()->AddComponent<TouchScreen>();
    int clicks = 0, sweeps = 0;
    glm::vec2 sweepDelta{0.f};
    touch->PointerClick.Subscribe([&](glm::vec2) { ++clicks; });
    touch->Sweep.Subscribe([&](glm::vec2, glm::vec2 d, float) {
        ++sweeps;
        sweepDelta = d;
    });
    const glm::vec2 c = engine::UITest::ScreenCenter("Root/Touch");
    struct Case {
        float move;
        int clicks, sweeps;
    };
    // The expected counts are running totals, not counts per drag. Moves of 40 and 50 pixels add a
    // click each, and 100 pixels add a sweep and leave the clicks at 2.
    for (const Case& k : {Case{40.f, 1, 0}, Case{50.f, 2, 0}, Case{100.f, 2, 1}}) {
        engine::UITest::Drag(c, c + glm::vec2(k.move, 0.f), 4);
        EXPECT_EQ(clicks, k.clicks) << k.move;
        EXPECT_EQ(sweeps, k.sweeps) << k.move;
        EXPECT_EQ(touch->TouchCount(), 0);
    }
    // The delta comes as a share of the screen, not in pixels: 100 / 1000 = 0.1.
    EXPECT_FLOAT_EQ(sweepDelta.x, 0.1f);
}

TEST_F(UiTouchAndTweenTest, AFadeInWithInteractableSwitchingEndsWithInputOn) {
    engine::RectTransform* panel = FullScreen("Panel", canvas);
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* buttonRect = engine::RectTransform::Create("Button", panel);
    buttonRect->SetSizeDelta(glm::vec2(200.f, 100.f));
    buttonRect->gameObject()->AddComponent<engine::Image>();
    int pressed = 0;
    buttonRect->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });
    auto* tweener = panel->gameObject()->AddComponent<UiTweener>();
    UiTweener::UiAnimTweenObj fade;
    fade.m_tweenAnimType = UiTweener::TweenAnimType::CanvasGroup;
    fade.m_rect = panel;
    fade.m_startAlpha = 0.f;
    fade.m_endAlpha = 1.f;
    fade.m_changeInteractable = true;
    fade.m_time = 0.5f;
    tweener->m_animTweenObjs.push_back(fade);
    bool done = false;
    tweener->Play([&] { done = true; });
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_FALSE(group->interactable);
    // Ten frames are about 0.17 s, so the click lands inside the 0.5 s fade.
    game.RunFrames(10, 1.f / 60.f);
    engine::UITest::Click("Root/Panel/Button");
    EXPECT_EQ(pressed, 0);  // input is off during the fade
    // With these frames 50 have run, about 0.83 s, which is past the end of the fade.
    game.RunFrames(40, 1.f / 60.f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    EXPECT_TRUE(engine::UITest::Click("Root/Panel/Button"));
    EXPECT_EQ(pressed, 1);

    // Fading out leaves input off; a tweener without entries refuses to play.
    tweener->m_animTweenObjs[0].m_startAlpha = 1.f;
    tweener->m_animTweenObjs[0].m_endAlpha = 0.f;
    tweener->Play();
    game.RunFrames(40, 1.f / 60.f);
    EXPECT_FALSE(group->interactable);
    tweener->m_animTweenObjs.clear();
    EXPECT_THROW(tweener->Play(), std::logic_error);
}

}  // namespace
