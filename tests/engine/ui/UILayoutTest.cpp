#include <gtest/gtest.h>

#include <cmath>

#include "support/UIFixture.h"

namespace uitest {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

using UILayoutTest = UIFixture;

TEST_F(UILayoutTest, BottomRightButtonOnAScaledReferenceCanvasLandsOnTheScreenRectangle) {
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas, {100.f, 50.f}, &clicks);
    auto* rt = button->GetComponent<RectTransform>();
    rt->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    rt->SetPivot({1.f, 0.f});
    rt->SetAnchoredPosition({-40.f, 20.f});
    engine.RunFrame(0.02f);

    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    ExpectRect(canvas->rect(), -960.f, -540.f, 1920.f, 1080.f);
    // Canvas units halve on the screen: x 1780..1880, y 20..70.
    ExpectRect(rt->screenRect(), 890.f, 10.f, 50.f, 25.f);
    ExpectRect(rt->rect(), -100.f, 0.f, 100.f, 50.f);

    // A new screen size is picked up by the next frame's layout.
    Screen::SetResolution(1920, 1080);
    engine.RunFrame(0.02f);
    ExpectRect(rt->screenRect(), 1780.f, 20.f, 100.f, 50.f);
}

TEST_F(UILayoutTest, ANewDensityRescalesACanvasMadeForAPhysicalSize) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->defaultSpriteDPI = 96.f;
    Screen::SetDpi(96.f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.f);

    Screen::SetDpi(192.f);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.f);
}

struct ScalerCase {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int width, height;
    float expected;
};

class ScalerTest : public UIFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, ScaleFactorFollowsTheMatchMode) {
    const ScalerCase& c = GetParam();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    Screen::SetResolution(c.width, c.height);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.expected, 1e-4f);
    EXPECT_NEAR(canvas->rect().width * c.expected, static_cast<float>(c.width), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScalerTest,
    ::testing::Values(ScalerCase{"width", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, 960, 1080, 0.5f},
                      ScalerCase{"height", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f, 960, 1080, 1.f},
                      // Halfway in log space between 0.5 and 2.
                      ScalerCase{"blend", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 960, 2160, 1.f},
                      ScalerCase{"expand", CanvasScaler::ScreenMatchMode::Expand, 0.f, 960, 2160, 0.5f},
                      ScalerCase{"shrink", CanvasScaler::ScreenMatchMode::Shrink, 0.f, 960, 2160, 2.f}),
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.name); });

TEST_F(UILayoutTest, VerticalLayoutStacksChildrenWithPaddingAndSpacing) {
    RectTransform* list = Box("List", canvas, {200.f, 200.f});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 5, 5});
    group->SetSpacing(10.f);
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(Box("Row" + std::to_string(i), list, {50.f, 30.f}));
    engine.RunFrame(0.02f);

    // Top of the list is y = 100 in its own space; rows start 5 below it and
    // follow 10 apart; widths fill the list inside the padding.
    const float centers[] = {80.f, 40.f, 0.f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = rows[static_cast<std::size_t>(i)]->transform()->localPosition();
        EXPECT_NEAR(p.y, centers[i], 1e-3f) << "row " << i;
        EXPECT_NEAR(p.x, 0.f, 1e-3f) << "row " << i;
        EXPECT_NEAR(rows[static_cast<std::size_t>(i)]->rect().height, 30.f, 1e-3f);
        EXPECT_NEAR(rows[static_cast<std::size_t>(i)]->rect().width, 190.f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(group->preferredHeight(), 5.f + 30.f * 3 + 10.f * 2 + 5.f);

    // An inactive row takes no room once the next frame lays out again.
    rows[1]->gameObject()->SetActive(false);
    engine.RunFrame(0.02f);
    EXPECT_NEAR(rows[2]->transform()->localPosition().y, 40.f, 1e-3f);
}

TEST_F(UILayoutTest, HorizontalLayoutShareSurplusByFlexibleSize) {
    RectTransform* bar = Box("Bar", canvas, {300.f, 40.f});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    RectTransform* a = Box("A", bar, {0.f, 0.f});
    RectTransform* b = Box("B", bar, {0.f, 0.f});
    auto* ea = a->gameObject()->AddComponent<LayoutElement>();
    ea->SetPreferredWidth(50.f);
    auto* eb = b->gameObject()->AddComponent<LayoutElement>();
    eb->SetPreferredWidth(50.f);
    eb->SetFlexibleWidth(1.f);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(a->rect().width, 50.f, 1e-3f);
    EXPECT_NEAR(b->rect().width, 250.f, 1e-3f);
    EXPECT_NEAR(b->transform()->localPosition().x, -150.f + 50.f + 125.f, 1e-3f);
    EXPECT_NEAR(a->rect().height, 40.f, 1e-3f);
}

TEST_F(UILayoutTest, GridFillsRowsFromTheUpperLeft) {
    RectTransform* grid = Box("Grid", canvas, {220.f, 300.f});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100.f, 50.f};
    g->spacing = {20.f, 10.f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Box("Cell" + std::to_string(i), grid, {1.f, 1.f}));
    Canvas::ForceUpdateCanvases();
    // Two columns fit; the third cell starts the second row.
    EXPECT_EQ(cells[1]->transform()->localPosition(), glm::vec3(60.f, 125.f, 0.f));
    EXPECT_EQ(cells[2]->transform()->localPosition(), glm::vec3(-60.f, 65.f, 0.f));
    EXPECT_EQ(cells[2]->rect().size(), glm::vec2(100.f, 50.f));
}

TEST_F(UILayoutTest, SizeFitterSizesALabelFromItsText) {
    RectTransform* rt = Box("Label", canvas, {10.f, 10.f});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->SetFontSize(20.f);
    label->SetText("<b>Hello</b> you");
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    engine.RunFrame(0.02f);
    // Tags take no room: 9 glyphs of 10, one line of 24.
    EXPECT_EQ(rt->rect().size(), glm::vec2(90.f, 24.f));
    EXPECT_EQ(label->text(), "<b>Hello</b> you");

    // Wrapped at a fixed width, the height grows by lines.
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    rt->SetSizeDelta({50.f, 10.f});
    engine.RunFrame(0.02f);
    EXPECT_EQ(label->LineCount(50.f), 2);
    EXPECT_FLOAT_EQ(rt->rect().height, 48.f);
}

// What a label shows: the decoration tags go, other text with '<' stays.
TEST_F(UILayoutTest, ALabelShowsItsTextWithoutTheDecorationTags) {
    struct Case {
        const char* text;
        bool richText;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>Hello</b> you", true, "Hello you"},
        {"<color=#FFD700>100</color> <size=30>Coins</size>", true, "100 Coins"},
        {"<i>x</i>", false, "<i>x</i>"},
        {"a < b > c", true, "a < b > c"},
        {"<Gamepad>/buttonSouth", true, "<Gamepad>/buttonSouth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = Box("Label", canvas, {10.f, 10.f})->gameObject()->AddComponent<TextLabel>();
        label->SetRichText(c.richText);
        label->SetText(c.text);
        EXPECT_EQ(label->visibleText(), c.shown);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST_F(UILayoutTest, OffsetsAndStretchedAnchorsFollowTheParent) {
    RectTransform* panel = Panel("Panel", canvas);
    panel->SetOffsetMin({10.f, 20.f});
    panel->SetOffsetMax({-30.f, -40.f});
    EXPECT_EQ(panel->rect().size(), glm::vec2(1920.f - 40.f, 1080.f - 60.f));
    EXPECT_EQ(panel->offsetMin(), glm::vec2(10.f, 20.f));
    EXPECT_EQ(panel->offsetMax(), glm::vec2(-30.f, -40.f));
    Canvas::ForceUpdateCanvases();
    const Rect screen = panel->screenRect();
    EXPECT_NEAR(screen.x, 5.f, 1e-3f);
    EXPECT_NEAR(screen.yMax(), 540.f - 20.f, 1e-3f);

    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {5.f, 10.f}, local));
    EXPECT_NEAR(local.x, panel->rect().xMin(), 1e-3f);
    EXPECT_NEAR(local.y, panel->rect().yMin(), 1e-3f);
}

}  // namespace
}  // namespace uitest
