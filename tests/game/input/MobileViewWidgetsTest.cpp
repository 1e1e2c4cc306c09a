// The small widgets of the mobile input view, clicked the way a person
// would: the click loggers write their lines, the empty graphic catches the
// pointer without being drawn, and the hold zone hides the cursor while held.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITest.h"
#include "game/input/MobileViewWidgets.h"
#include "game/input/WebInputService.h"
#include "game/states/GameStateComponent.h"
#include "support/GameInputKit.h"
#include "support/GameTestKit.h"

namespace {

using namespace ZEMTFramework;

// Builds widgets on a canvas and clicks them by path, then judges them by the log lines they wrote
// or by the state of the cursor. SetUp makes an 800 by 600 view named "View", and Widget hangs a
// child with the wanted component under it, so a click goes to a path such as "View/Empty". Clicks
// pass through the UI's own hit testing, which is why position and creation order of the widgets
// matter.
class MobileViewWidgetsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        root = engine::RectTransform::Create("View");
        root->gameObject()->AddComponent<engine::Canvas>();
        root->SetSizeDelta({800.f, 600.f});
    }
    // A widget of 200x100 at `x` across the view.
    template <class T>
    T* Widget(const char* name, float x) {
        // The name given here is the last part of the path that the tests click.
        engine::RectTransform* rt = engine::RectTransform::Create(name, root);
        rt->SetSizeDelta({200.f, 100.f});
        rt->SetAnchoredPosition({x, 0.f});
        return rt->gameObject()->AddComponent<T>();
    }
    // Matches the start of a line only, which keeps "Click!" apart from the lines beginning
    // "OnPointerClick: ".
    bool Logged(const std::string& prefix) const {
        for (const auto& line : debug->lines)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

    engine::RectTransform* root = nullptr;
};

TEST_F(MobileViewWidgetsTest, TheClickLoggersWriteTheirLinesWhenClicked) {
    auto* empty = Widget<Game::EmptyGraphics>("Empty", -250.f);
    // The two widgets are 200 wide and their positions 500 apart, so they cannot overlap and each
    // click has one possible target.
    Widget<engine::Image>("Target", 250.f)->gameObject()->AddComponent<Game::ButtonPointClickHandler>();
    // Zero alpha means nothing is seen, although the click below still lands on it.
    EXPECT_EQ(empty->finalColor().a, 0.f);

    ASSERT_TRUE(engine::UITest::Click("View/Empty"));
    EXPECT_TRUE(Logged("Click!"));
    // Only the clicked widget may write; the other logger's line must still be absent.
    EXPECT_FALSE(Logged("OnPointerClick: "));

    ASSERT_TRUE(engine::UITest::Click("View/Target"));
    EXPECT_TRUE(Logged("OnPointerClick: Position: ("));
}

TEST_F(MobileViewWidgetsTest, AnEmptyGraphicStillCatchesThePointerAboveWhatLiesUnder) {
    Widget<engine::Image>("Under", 0.f)->gameObject()->AddComponent<Game::ButtonPointClickHandler>();
    // Created second at the same position, so it lies on top. The click aimed at "View/Under"
    // reports false because the cover takes it, and the cover's line is the one logged.
    Widget<Game::EmptyGraphics>("Cover", 0.f);
    EXPECT_FALSE(engine::UITest::Click("View/Under"));
    EXPECT_TRUE(Logged("Click!"));
    EXPECT_FALSE(Logged("OnPointerClick: "));
}

TEST_F(MobileViewWidgetsTest, APassThroughImageIsAnOrdinaryImage) {
    ASSERT_NE(Widget<Game::PassThroughImage>("Plain", 0.f), nullptr);
    EXPECT_TRUE(engine::UITest::Click("View/Plain"));
    // No line at all: this image has no click logger of its own.
    EXPECT_TRUE(debug->lines.empty());
}

TEST_F(MobileViewWidgetsTest, TheHoldZoneHidesTheCursorWhileHeldAndShowsItOnRelease) {
    TestSupport::AddGameInput(WorldAt(0));
    Core::Entity* logic = WorldAt(0)->GetEntityFromPool("GameLogic");
    logic->AddComponent<Components::GameStateComponent>();
    logic->Init();
    auto data = std::make_shared<Game::InputData>();
    // Five of the arguments are null; hiding and showing the cursor works with just the input
    // data.
    Game::WebInputService service(data, nullptr, nullptr, nullptr, nullptr, nullptr);
    Widget<engine::Image>("Zone", 0.f);
    auto* zone = engine::UITest::Find("View/Zone")->AddComponent<Game::PointerUpDownHandleZone>();

    // Without its service the zone does nothing.
    engine::PointerEventData e;
    zone->OnPointerDown(e);
    EXPECT_TRUE(engine::Cursor::visible());

    zone->Construct(&service);
    zone->OnPointerDown(e);
    // The service's flag and the engine's cursor are checked separately, since one could change
    // without the other.
    EXPECT_TRUE(service.IsCursorHidden());
    EXPECT_FALSE(engine::Cursor::visible());
    zone->OnPointerUp(e);
    EXPECT_FALSE(service.IsCursorHidden());
    EXPECT_TRUE(engine::Cursor::visible());

    // A full click goes down and up again: the cursor ends shown.
    ASSERT_TRUE(engine::UITest::Click("View/Zone"));
    EXPECT_FALSE(service.IsCursorHidden());
    EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
