/*
 * Plays the UI widgets as a user would, with simulated clicks, drags and typing on the fixture's
 * canvas, and reads their state back. The tests build their widgets in code, act on them and
 * compare, often through listeners that fill local vectors. Pointer positions are in screen units
 * while sizes and anchored positions are in canvas units; the scroll test relies on one screen
 * unit being two canvas units. The last test leaves the pointer alone and checks how a cloned
 * template's references are rewired.
 */
#include <gtest/gtest.h>

#include "support/UIFixture.h"

namespace uitest {
namespace {

using UIWidgetsTest = UIFixture;

// Builds a toggle 100 units wide, so that siblings at x -300 and 300 lie far apart and a click at
// the centre of one cannot land on the other.
Toggle* MakeToggle(UIFixture& f, const std::string& name, RectTransform* parent, glm::vec2 position,
                   ToggleGroup* group) {
    (void)f;
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta({100.f, 100.f});
    rt->SetAnchoredPosition(position);
    rt->gameObject()->AddComponent<Image>();
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    toggle->SetGroup(group);
    return toggle;
}

TEST_F(UIWidgetsTest, TogglesOfAGroupTakeTurns) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle(*this, "A", canvas, {-300.f, 0.f}, group);
    Toggle* b = MakeToggle(*this, "B", canvas, {300.f, 0.f}, group);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&aChanges](bool on) { aChanges.push_back(on); });
    ClickAt(Center(a));
    EXPECT_TRUE(a->isOn());
    ClickAt(Center(b));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // The last one on cannot be switched off in a group that forbids it.
    ClickAt(Center(b));
    EXPECT_TRUE(b->isOn());
    // A hears one change when it is clicked on and one when B takes over. B's refused click must
    // not reach A, or the list would be longer.
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));
    // The very click that was refused above now goes through, so only this flag makes the
    // difference.
    group->allowSwitchOff = true;
    ClickAt(Center(b));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UIWidgetsTest, SliderFollowsThePointerAndKeepsItsRange) {
    RectTransform* rt = Box("Volume", canvas, {400.f, 40.f});
    rt->gameObject()->AddComponent<Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Panel("Fill", rt);
    slider->fillRect = fill;
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range is set, so the first value heard comes from the press and not from the
    // setup.
    slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });

    // The comma runs the layout first; without it the rectangle could be read before it is up to
    // date.
    const Rect screen = (Canvas::ForceUpdateCanvases(), rt->screenRect());
    // A quarter of the width is 2.5 on the range 0 to 10, and the drag adds half the width, ending
    // at 7.5. Both halves must round up: rounding to even would give 2 for the press.
    const glm::vec2 from(screen.x + screen.width * 0.25f, screen.center().y);
    UITest::Drag(from, from + glm::vec2(screen.width * 0.5f, 0.f), 2);
    EXPECT_FLOAT_EQ(slider->value(), 8.f);  // 7.5 rounds up
    EXPECT_EQ(values.front(), 3.f);         // 2.5 at the press
    // The fill follows the rounded value, 8 / 10, and not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);

    slider->SetValue(42.f);
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    const std::size_t heard = values.size();
    // 4 differs from the current 10, so a notification would show up as one more entry in the
    // list.
    slider->SetValueWithoutNotify(4.f);
    EXPECT_EQ(values.size(), heard);
    slider->SetInteractable(false);
    // A press here would set 3, so the value staying at 4 proves that the press was ignored.
    UITest::Drag(from, from, 1);
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
}

TEST_F(UIWidgetsTest, ScrollViewDragsItsContentWithinTheViewport) {
    RectTransform* view = Box("Scroll", canvas, {400.f, 400.f});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view);
    // Hung from the top edge with its pivot there, the content has y 0 at the top and y grows as
    // it moves up. Its travel is 1200 - 400 = 800 units.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetSizeDelta({0.f, 1200.f});
    scroll->content = content;
    int clicks = 0;
    Button* item = MakeButton("Item", content, {200.f, 100.f}, &clicks, {0.f, 500.f});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);  // at the top

    // Dragging up over a button scrolls and does not click it.
    const glm::vec2 onItem = Center(item);
    UITest::Drag(onItem, onItem + glm::vec2(0.f, 100.f), 4);  // 200 canvas units
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 200.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 200.f / 800.f, 1e-4f);
    // Clamped at the bottom end.
    const glm::vec2 at = Center(view);
    // 4000 canvas units, far more than the 600 still left to travel.
    UITest::Drag(at, at + glm::vec2(0.f, 2000.f), 4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400.f, 1e-3f);

    // A scroll bar shows the position and sets it.
    RectTransform* track = Box("Bar", canvas, {20.f, 400.f}, {300.f, 0.f});
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    // Makes 1 the upper end, which agrees with the scroll view, where 1 is the top.
    bar->direction = Scrollbar::Direction::BottomToTop;
    scroll->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->SetValue(1.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
    // Starts from the top, where the bar has just put the content: 1 - 100 / 800 = 0.875.
    UITest::Drag(at, at + glm::vec2(0.f, 50.f), 2);  // 100 canvas units of 800
    EXPECT_NEAR(bar->value(), 0.875f, 1e-4f);
}

TEST_F(UIWidgetsTest, InputFieldTakesTypedTextAndEndsItsEdit) {
    RectTransform* rt = Box("Name", canvas, {300.f, 60.f});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* label = Panel("Text", rt)->gameObject()->AddComponent<TextLabel>();
    label->raycastTarget = false;
    field->textComponent = label;
    // The limit counts characters and not bytes: the six letters kept below take twelve bytes in
    // UTF-8.
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& s) { ended.push_back(s); });
    // Had this been accepted, its first six letters would have filled the field and left no room
    // for the text typed next.
    field->TypeText("ignored");  // not focused
    UITest::Type("Root/Name", "Привет, мир");
    EXPECT_EQ(field->text(), "Привет");
    EXPECT_EQ(UITest::ReadText("Root/Name"), "Привет");
    EXPECT_EQ(ended, (std::vector<std::string>{"Привет"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UIWidgetsTest, ButtonTintsFollowItsState) {
    int clicks = 0;
    Button* button = MakeButton("Ok", canvas, {100.f, 100.f}, &clicks);
    auto* image = button->GetComponent<Image>();
    EventSystem* es = EventSystem::current();
    // Held down without a release, because the pressed tint is only there to see between the two
    // calls.
    es->PointerDown(0, Center(button));
    EXPECT_EQ(image->transitionTint(), button->colors.pressedColor);
    es->PointerUp(0, Center(button));
    button->SetInteractable(false);
    EXPECT_EQ(image->transitionTint(), button->colors.disabledColor);
    EXPECT_EQ(image->finalColor().a, button->colors.disabledColor.a);
}

TEST_F(UIWidgetsTest, ClonesPointTheirReferencesIntoTheClone) {
    auto window = GameObject::CreateTemplate("Window");
    window->AddComponent<RectTransform>();
    GameObject* knob = window->CreateChild("Knob");
    auto* knobRect = knob->AddComponent<RectTransform>();
    auto* knobImage = knob->AddComponent<Image>();
    auto* slider = window->AddComponent<Slider>();
    slider->handleRect = knobRect;
    slider->targetGraphic = knobImage;
    Handle<RectTransform> outside = canvas;
    auto* scroll = window->AddComponent<ScrollRect>();
    scroll->content = canvas;  // outside the template: stays

    GameObject* copy = Instantiate(*window, canvas->transform());
    auto* copied = copy->GetComponent<Slider>();
    // The expected objects are looked up under the copy, so a reference still pointing at the
    // template's own knob fails.
    EXPECT_EQ(copied->handleRect.Get(), copy->transform()->Find("Knob")->gameObject()->GetComponent<RectTransform>());
    EXPECT_EQ(copied->targetGraphic.Get(), copy->transform()->Find("Knob")->gameObject()->GetComponent<Image>());
    EXPECT_EQ(copy->GetComponent<ScrollRect>()->content.Get(), outside.Get());
}

}  // namespace
}  // namespace uitest
