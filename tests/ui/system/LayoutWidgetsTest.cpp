// The layout helpers: full screen leaves a tenth of the width free, the group
// switch fades only, and the aspect helpers fit a picture in its parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/driver/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/system/LayoutWidgets.h"

namespace {

namespace CharacterSelect = LegacyMirlo::Scripts::UI::Windows::CharacterSelect;

class LayoutWidgetsTest : public ::testing::Test {
protected:
    // The scene is emptied while the engine member is still alive, as members are destroyed only
    // after TearDown.
    void TearDown() override { engine.scene().Clear(); }

    // A parent panel of `size` with a child that carries the picture.
    engine::GameObject* Child(glm::vec2 size) {
        engine::GameObject* parent = engine::GameObject::Create("Panel");
        parent->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        engine::GameObject* child = engine::GameObject::Create("Picture", parent->transform());
        auto* rect = child->AddComponent<engine::RectTransform>();
        // Anchors, pivot and position all start away from the centre, so the centring checks
        // cannot pass unless the helper has set them.
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.f, 1.f});
        rect->SetAnchoredPosition({30.f, 40.f});
        // The child stays inactive until the test has added and set up the picture and the helper.
        // Otherwise the helper could start before its fit mode is set.
        child->SetActive(false);
        return child;
    }

    engine::Engine engine;
};

TEST_F(LayoutWidgetsTest, FullScreenLeavesATenthFreeAndDefaultRestoresTheFixedSize) {
    engine::GameObject* go = engine::GameObject::Create("Leaderboard");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* resize = go->AddComponent<ZEMTFramework::Engine::ResizeRectTransformComponent>();
    resize->ToFullScreen();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.f, 0.f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(0.9f, 1.f));
    // With no size added to the stretched anchors, the panel fills exactly the anchored area: in a
    // parent 1000 wide it would be 900 wide.
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.f, 0.f));
    resize->ToDefault();
    EXPECT_EQ(rect->anchorMax(), glm::vec2(0.f, 0.f));
    // The anchors now meet in one point, so sizeDelta is the size itself and no longer depends on
    // the parent.
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(560.f, 545.f));
}

TEST_F(LayoutWidgetsTest, ToggleFadesTheGroupAndLeavesItsInput) {
    engine::GameObject* go = engine::GameObject::Create("HUD");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* hide = go->AddComponent<ZEMTFramework::Engine::HideAllUI>();
    hide->_uiGroup = group;
    hide->ToggleUI();
    EXPECT_FALSE(hide->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    // Only alpha changes, so a faded group still takes part in input. Code that needs it to ignore
    // clicks must switch these flags itself.
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    hide->ToggleUI();
    EXPECT_TRUE(hide->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

struct FitCase {
    const char* name;
    glm::ivec2 picture;
    glm::vec2 parent;
    bool raw;
    // Read only for the Image cases. The raw rows have to fill the field, but their helper has no
    // mode and picks the side by the picture's shape.
    CharacterSelect::PreserveImageAspect::FitMode mode;
    glm::vec2 size;
};

class AspectFitTest : public LayoutWidgetsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(AspectFitTest, ThePictureIsCentredAtItsAspect) {
    const FitCase& c = GetParam();
    engine::GameObject* child = Child(c.parent);
    if (c.raw) {
        auto* raw = child->AddComponent<engine::RawImage>();
        raw->textureKey = "preview";
        raw->textureSize = c.picture;
        child->AddComponent<CharacterSelect::PreserveAspectRatio>();
    } else {
        child->AddComponent<engine::Image>()->SetSprite(
            engine::Sprite::Register("fit-" + std::string(c.name), glm::vec2(c.picture)));
        child->AddComponent<CharacterSelect::PreserveImageAspect>()->fitMode = c.mode;
    }
    child->SetActive(true);
    engine.RunFrame(0.02f);  // sized at start
    auto* rect = child->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(0.5f));
    EXPECT_EQ(rect->pivot(), glm::vec2(0.5f));
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f));
    // The size comes from a division by the aspect, so it is compared with a small tolerance,
    // unlike the exact anchor values above.
    EXPECT_NEAR(rect->rect().width, c.size.x, 1e-3f);
    EXPECT_NEAR(rect->rect().height, c.size.y, 1e-3f);
}

using Fit = CharacterSelect::PreserveImageAspect::FitMode;
// A 400x100 picture is 4:1, so in a 200x200 parent it gets 200 by 200/4 = 50; the tall one is the
// mirror case. By width, 200x100 in 300x600 gives 300 by 150. By height it gives 600 * 2 = 1200 by
// 600, wider than the parent: a chosen side is filled even when the other overflows.
INSTANTIATE_TEST_SUITE_P(
    Pictures, AspectFitTest,
    ::testing::Values(FitCase{"WideRawIsLetterboxed", {400, 100}, {200, 200}, true, Fit::FitByWidth, {200, 50}},
                      FitCase{"TallRawIsPillarboxed", {100, 400}, {200, 200}, true, Fit::FitByWidth, {50, 200}},
                      FitCase{"ImageByWidth", {200, 100}, {300, 600}, false, Fit::FitByWidth, {300, 150}},
                      FitCase{"ImageByHeight", {200, 100}, {300, 600}, false, Fit::FitByHeight, {1200, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutWidgetsTest, AnImageWithoutALayoutParentIsLeftAlone) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    auto* rect = go->AddComponent<engine::RectTransform>();
    // The size differs from the sprite's 50x50, so any attempt to fit the picture would show.
    rect->SetSizeDelta({10.f, 20.f});
    go->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Register("loose", {50.f, 50.f}));
    go->AddComponent<CharacterSelect::PreserveImageAspect>();
    engine.RunFrame(0.02f);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(10.f, 20.f));
}

}  // namespace
