#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "support/UIFixture.h"

namespace uitest {
namespace {

using UIEventsTest = UIFixture;

TEST_F(UIEventsTest, OnlyTheTopOfTwoOverlappingButtonsHearsTheClick) {
    int below = 0, above = 0;
    Button* first = MakeButton("Below", canvas, {200.f, 100.f}, &below);
    MakeButton("Above", canvas, {200.f, 100.f}, &above, {50.f, 0.f});
    // Where they overlap, the later sibling is on top.
    ClickAt(Center(first) + glm::vec2(20.f, 0.f));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // Where only the first is, it hears.
    ClickAt(Center(first) - glm::vec2(40.f, 0.f));
    EXPECT_EQ(below, 1);

    // A canvas with a higher sort order is on top whatever the hierarchy says.
    RectTransform* overlay = RectTransform::Create("Overlay");
    overlay->transform()->SetAsFirstSibling();
    overlay->gameObject()->AddComponent<Canvas>()->SetSortingOrder(5);
    int top = 0;
    MakeButton("Top", overlay, {1000.f, 1000.f}, &top);
    ClickAt(Center(first));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below + above, 2);
}

struct BlockCase {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    bool buttonInteractable;
    int expectTop, expectBelow;
};

class BlockingTest : public UIFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockingTest, GroupsAndInteractableDecideWhoHears) {
    const BlockCase& c = GetParam();
    int below = 0, top = 0;
    MakeButton("Below", canvas, {200.f, 100.f}, &below);
    RectTransform* window = Box("Window", canvas, {400.f, 400.f});
    auto* group = window->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = c.blocksRaycasts;
    group->interactable = c.interactable;
    Button* button = MakeButton("Top", window, {200.f, 100.f}, &top);
    button->SetInteractable(c.buttonInteractable);
    ClickAt(Center(button));
    EXPECT_EQ(top, c.expectTop);
    EXPECT_EQ(below, c.expectBelow);
    EXPECT_EQ(EventSystem::current()->IsPointerOverUI(Center(button)), true);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockingTest,
                         ::testing::Values(BlockCase{"open", true, true, true, 1, 0},
                                           // The click passes through to the button below.
                                           BlockCase{"groupLetsRaycastsThrough", false, true, true, 0, 1},
                                           // A button that is not interactable still covers what is below.
                                           BlockCase{"buttonNotInteractable", true, true, false, 0, 0},
                                           BlockCase{"groupNotInteractable", true, false, true, 0, 0}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(UIEventsTest, InnerGroupsAndCanvasesCanStandApartFromTheirParents) {
    RectTransform* outer = Box("Outer", canvas, {600.f, 600.f});
    auto* fade = outer->gameObject()->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    fade->alpha = 0.5f;
    RectTransform* inner = Box("Inner", outer, {400.f, 400.f});
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    int clicks = 0;
    Button* button = MakeButton("Ok", inner, {100.f, 100.f}, &clicks);
    ClickAt(Center(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->finalColor().a, 1.f);
    own->ignoreParentGroups = false;
    ClickAt(Center(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->finalColor().a, 0.5f);

    // A nested canvas that overrides sorting goes under a later sibling of
    // its parent canvas only while its order is lower.
    own->ignoreParentGroups = true;
    int cover = 0;
    MakeButton("Cover", canvas, {100.f, 100.f}, &cover);
    ClickAt(Center(button));
    EXPECT_EQ(cover, 1);
    auto* nested = inner->gameObject()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    ClickAt(Center(button));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(cover, 1);
}

TEST_F(UIEventsTest, AClickHandlerMayDestroyItsOwnWindow) {
    RectTransform* window = Box("Window", canvas, {400.f, 400.f});
    int clicks = 0, later = 0;
    Button* close = MakeButton("Close", window, {100.f, 50.f}, &clicks);
    Handle<GameObject> windowHandle = window->gameObject();
    close->onClick.AddListener([windowHandle] { Object::Destroy(windowHandle.Get()); });
    close->onClick.AddListener([&later] { ++later; });
    const glm::vec2 at = Center(close);
    ClickAt(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(later, 1);  // the listeners of that click all ran
    EXPECT_FALSE(windowHandle);
    // Nothing of the window takes hits any more, before and after it is freed.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(at));
    engine.RunFrame(0.02f);
    ClickAt(at);
    EXPECT_EQ(clicks, 1);

    // A press handler that destroys its object: the release finds nothing.
    RectTransform* pad = Box("Pad", canvas, {100.f, 100.f});
    pad->gameObject()->AddComponent<Image>();
    struct Destroyer : EventTrigger {
        int clicks = 0;
        void OnPointerDown(PointerEventData&) override { Object::Destroy(gameObject()); }
        void OnPointerClick(PointerEventData&) override { ++clicks; }
    };
    auto* d = pad->gameObject()->AddComponent<Destroyer>();
    const glm::vec2 padAt = Center(pad);
    Handle<Destroyer> dh = d;
    ClickAt(padAt);
    EXPECT_FALSE(dh);
    EXPECT_EQ(d->clicks, 0);  // still in memory until the frame ends
    engine.RunFrame(0.02f);
}

TEST_F(UIEventsTest, AHandlerMayFeedInputForItsOwnPointer) {
    RectTransform* pad = Box("Pad", canvas, {100.f, 100.f});
    pad->gameObject()->AddComponent<Image>();
    struct Releaser : EventTrigger {
        int ups = 0, clicks = 0;
        void OnPointerDown(PointerEventData& e) override { EventSystem::current()->PointerUp(e.pointerId, e.position); }
        void OnPointerUp(PointerEventData&) override { ++ups; }
        void OnPointerClick(PointerEventData&) override { ++clicks; }
    };
    auto* r = pad->gameObject()->AddComponent<Releaser>();
    const glm::vec2 at = Center(pad);
    EventSystem::current()->PointerDown(2, at);
    EventSystem::current()->PointerUp(2, at);  // already released: nothing more
    // Released before the press was complete: nobody was pressed yet.
    EXPECT_EQ(r->ups, 0);
    EXPECT_EQ(r->clicks, 0);
    EXPECT_EQ(EventSystem::current()->GetPointer(2), nullptr);
}

TEST_F(UIEventsTest, ADragPastTheThresholdIsNoClickAndAShortPressIs) {
    RectTransform* pad = Box("Pad", canvas, {400.f, 400.f});
    pad->gameObject()->AddComponent<Image>();
    std::vector<std::string> log;
    pad->gameObject()->AddComponent<Recorder>()->log = &log;
    const glm::vec2 at = Center(pad);
    EventSystem* es = EventSystem::current();

    es->PointerDown(3, at);
    es->PointerMove(3, at + glm::vec2(4.f, 0.f));  // within the threshold
    es->PointerMove(3, at + glm::vec2(30.f, 0.f));
    es->PointerMove(3, at + glm::vec2(40.f, 0.f));
    es->PointerUp(3, at + glm::vec2(40.f, 0.f));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end", "exit"}));

    log.clear();
    es->PointerDown(3, at);
    es->PointerMove(3, at + glm::vec2(5.f, 5.f));
    es->PointerUp(3, at + glm::vec2(5.f, 5.f));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UIEventsTest, PointersAreTrackedApartAndTheMouseKeepsHovering) {
    RectTransform* left = Box("Left", canvas, {400.f, 400.f}, {-500.f, 0.f});
    RectTransform* right = Box("Right", canvas, {400.f, 400.f}, {500.f, 0.f});
    std::vector<std::string> leftLog, rightLog;
    for (auto [rt, log] : {std::pair{left, &leftLog}, std::pair{right, &rightLog}}) {
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Recorder>()->log = log;
    }
    EventSystem* es = EventSystem::current();
    es->PointerDown(0, Center(left));
    es->PointerDown(1, Center(right));
    EXPECT_TRUE(es->IsPointerOverUI(0));
    es->PointerUp(1, Center(right));
    es->PointerUp(0, Center(left));
    EXPECT_EQ(leftLog, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(rightLog, leftLog);
    EXPECT_FALSE(es->IsPointerOverUI(0));  // a lifted finger is over nothing

    leftLog.clear();
    es->PointerMove(-1, Center(left));
    es->PointerMove(-1, Center(left) + glm::vec2(10.f, 0.f));
    EXPECT_TRUE(es->IsPointerOverUI(-1));
    es->PointerMove(-1, {480.f, 10.f});  // the gap between them
    EXPECT_EQ(leftLog, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(es->IsPointerOverUI(-1));
}

TEST_F(UIEventsTest, MasksClipHitsAndHiddenThingsTakeNone) {
    RectTransform* viewport = Box("Viewport", canvas, {100.f, 100.f});
    viewport->gameObject()->AddComponent<Mask>();
    int clicks = 0;
    Button* wide = MakeButton("Wide", viewport, {1000.f, 100.f}, &clicks);
    const glm::vec2 center = Center(wide);
    ClickAt(center + glm::vec2(200.f, 0.f));  // outside the mask
    EXPECT_EQ(clicks, 0);
    ClickAt(center);
    EXPECT_EQ(clicks, 1);
    wide->GetComponent<Image>()->raycastTarget = false;
    ClickAt(center);
    EXPECT_EQ(clicks, 1);
    wide->GetComponent<Image>()->raycastTarget = true;
    viewport->gameObject()->SetActive(false);
    ClickAt(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventsTest, ClickThroughTheDriverAndAMissingPath) {
    RectTransform* panel = Box("Panel", canvas, {400.f, 400.f});
    int clicks = 0;
    MakeButton("Close", panel, {100.f, 50.f}, &clicks);
    EXPECT_TRUE(UITest::Click("Root/Panel/Close"));
    EXPECT_EQ(clicks, 1);
    try {
        UITest::Click("Root/Panel/Open");
        FAIL() << "a missing path must fail";
    } catch (const UITestError& e) {
        EXPECT_NE(std::string(e.what()).find("Root/Panel/Open"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"Open\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(UITest::Find("Nowhere/Close"), UITestError);

    // Covered by a later sibling: the click lands on the cover, not the button.
    Box("Cover", canvas, {2000.f, 2000.f})->gameObject()->AddComponent<Image>();
    EXPECT_FALSE(UITest::Click("Root/Panel/Close"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest

namespace uitest {

// The input layer's mouse and touches reach the widgets without a test feeding
// the event system by hand.
TEST_F(UIFixture, InputDevicesDriveTheEventSystem) {
    int clicks = 0;
    Button* button = MakeButton("Play", canvas, {200.f, 100.f}, &clicks);
    const glm::vec2 at = Center(button);
    EventSystem::current();  // the scene's event system, made once
    InputSystem& input = engine.input();

    input.QueueMouseMove(at);
    input.QueueButton("<Mouse>/leftButton", true);
    input.QueueButton("<Mouse>/leftButton", false);
    engine.RunFrames(4, 1.f / 60.f);
    EXPECT_EQ(clicks, 1);

    input.QueueTouch(7, TouchPhase::Began, at);
    input.QueueTouch(7, TouchPhase::Ended, at);
    engine.RunFrames(4, 1.f / 60.f);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI(7));  // a lifted finger is over nothing

    input.QueueTouch(8, TouchPhase::Began, at + glm::vec2(400.f, 0.f));  // beside the button
    input.QueueTouch(8, TouchPhase::Ended, at + glm::vec2(400.f, 0.f));
    engine.RunFrames(4, 1.f / 60.f);
    EXPECT_EQ(clicks, 2);
}

}  // namespace uitest
