#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/scene/Prefab.h"
#include "support/UIFixture.h"

namespace uitest {
namespace {

using UIContentTest = UIFixture;

const char* kWindow = R"({
  "name": "Window",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
    {"type": "CanvasGroup", "alpha": 0.5},
    {"type": "Image", "color": [0, 0, 0, 0.8], "sprite": "ui/panel", "spriteSize": [64, 32]},
    {"type": "VerticalLayoutGroup", "padding": [5, 5, 5, 5], "spacing": 10, "childControlHeight": false,
     "childForceExpandHeight": false, "childAlignment": "UpperCenter"}
  ],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 60]},
      {"type": "Text", "text": "Settings", "fontSize": 40, "raycastTarget": false}]},
    {"name": "Close", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 50]},
      {"type": "Image"},
      {"type": "Button", "targetGraphic": "Icon"}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}
  ]
})";

GameObject* BuildInCode(RectTransform* parent) {
    RectTransform* window = RectTransform::Create("Window (Clone)", parent);
    window->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    window->SetSizeDelta({-40.f, -40.f});
    window->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* background = window->gameObject()->AddComponent<Image>();
    background->color = {0.f, 0.f, 0.f, 0.8f};
    background->SetSprite(Sprite::Register("ui/panel", {64.f, 32.f}));
    auto* group = window->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 5, 5});
    group->SetSpacing(10.f);
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    group->SetChildAlignment(TextAnchor::UpperCenter);
    RectTransform* title = RectTransform::Create("Title", window);
    title->SetSizeDelta({300.f, 60.f});
    auto* label = title->gameObject()->AddComponent<TextLabel>();
    label->SetText("Settings");
    label->SetFontSize(40.f);
    label->raycastTarget = false;
    RectTransform* close = RectTransform::Create("Close", window);
    close->SetSizeDelta({100.f, 50.f});
    close->gameObject()->AddComponent<Image>();
    auto* button = close->gameObject()->AddComponent<Button>();
    RectTransform* icon = RectTransform::Create("Icon", close);
    icon->gameObject()->AddComponent<Image>()->raycastTarget = false;
    button->targetGraphic = icon->gameObject()->GetComponent<Image>();
    return window->gameObject();
}

// What the tree is: names, rectangles on the screen, widget values.
std::string Describe(GameObject* go, int depth = 0) {
    std::ostringstream out;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go->name();
    if (auto* rt = go->GetComponent<RectTransform>()) {
        const Rect r = rt->screenRect();
        out << " rect(" << r.x << "," << r.y << "," << r.width << "," << r.height << ")";
    }
    if (auto* g = go->GetComponent<CanvasGroup>()) out << " group(" << g->alpha << ")";
    if (auto* i = go->GetComponent<Image>())
        out << " image(" << i->color.a << "," << (i->sprite() ? i->sprite()->key : "-") << "," << i->raycastTarget
            << ")";
    if (auto* t = go->GetComponent<TextLabel>()) out << " text(" << t->text() << "," << t->fontSize() << ")";
    if (auto* b = go->GetComponent<Button>())
        out << " button(" << (b->targetGraphic ? b->targetGraphic->gameObject()->name() : "-") << ")";
    if (auto* v = go->GetComponent<VerticalLayoutGroup>()) out << " vertical(" << v->spacing() << ")";
    out << "\n";
    for (Transform* child : go->transform()->children()) out << Describe(child->gameObject(), depth + 1);
    return out.str();
}

TEST_F(UIContentTest, ATemplateFromContentBuildsTheTreeCodeBuilds) {
    auto tmpl = BuildTemplate(nlohmann::json::parse(kWindow));
    GameObject* loaded = Instantiate(*tmpl, canvas->transform());
    GameObject* coded = BuildInCode(canvas);
    engine.RunFrame(0.02f);
    const std::string expected = Describe(coded);
    EXPECT_EQ(Describe(loaded), expected);
    EXPECT_NE(expected.find("button(Icon)"), std::string::npos) << expected;

    // The loaded copy works: its button's tint goes to its own icon.
    Handle<Button> button = loaded->transform()->Find("Close")->gameObject()->GetComponent<Button>();
    button->SetInteractable(false);
    EXPECT_EQ(loaded->transform()->Find("Close/Icon")->gameObject()->GetComponent<Image>()->transitionTint(),
              button->colors.disabledColor);
}

struct BadCase {
    const char* name;
    const char* component;
    const char* expected;
};

class UIContentErrorTest : public UIFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(UIContentErrorTest, BadFieldsAreNamed) {
    const BadCase& c = GetParam();
    const auto j = nlohmann::json::parse(std::string(R"({"name": "W", "components": [)") + c.component + "]}");
    try {
        BuildTemplate(j);
        FAIL() << "must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UIContentErrorTest,
                         ::testing::Values(BadCase{"vector", R"({"type": "RectTransform", "sizeDelta": [1]})",
                                                   "field \"sizeDelta\" must be an array of 2"},
                                           BadCase{"enum", R"({"type": "Canvas", "renderMode": "Sideways"})",
                                                   "field \"renderMode\" must be one of ScreenSpaceOverlay"},
                                           BadCase{"unknown", R"({"type": "Button", "onClick": "x"})",
                                                   "field \"onClick\" is not a field of Button"},
                                           BadCase{"colour", R"({"type": "Image", "color": "red"})",
                                                   "W component 0 (Image): field \"color\""}),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
