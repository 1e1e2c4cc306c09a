// The virtual stick: the base goes under the finger, the knob follows within
// the radius, and the deflection is at most 1 and back to 0 at finger up.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "components/base/RadiusComponent.h"
#include "core/bridge/Actor.h"
#include "game/input/StickSystems.h"
#include "support/GameTestKit.h"
#include "support/StickTestKit.h"

namespace {

using namespace ZEMTFramework;

// Drives a virtual stick through its panel's pointer events and checks the deflection, the knob
// and the base. SetUp places the stick widget on the knob and the panel on the area, then joins a
// follow and an input system on one entity. Down, Drag and Up go in through the panel, and Delta
// changes with the event itself. The tests step the follow system by hand with UpdateLocal, so
// each frame of knob and base movement is explicit.
class StickTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const TestSupport::StickRects rects = TestSupport::MakeStickRects({400.f, 400.f}, {-50.f, -40.f});
        root = rects.root;
        area = rects.area;
        base = rects.base;
        knob = rects.knob;
        widget = knob->gameObject()->AddComponent<Game::StickWidget>();
        panel = area->gameObject()->AddComponent<Game::StickPanelWidget>();

        auto* actor = root->gameObject()->AddComponent<Core::Actor>();
        actor->InitActorWithoutEntity(WorldAt(0));
        follow = std::make_shared<Systems::StickFollowSystem>();
        input = std::make_shared<Systems::StickInputSystem>();
        actor->Entity->AddZemtSystem(follow);
        actor->Entity->AddZemtSystem(input);
        actor->Entity->Init();
        // The fixture never adds a RadiusComponent itself, so this must come after the systems are
        // added and Init has run.
        actor->Entity->GetComponent<Components::RadiusComponent>()->Radius = 50.f;
    }
    void Down(glm::vec2 p) {
        engine::PointerEventData e;
        e.position = p;
        panel->OnPointerDown(e);
    }
    void Drag(glm::vec2 p) {
        engine::PointerEventData e;
        e.position = p;
        panel->OnDrag(e);
    }
    void Up(glm::vec2 p) {
        engine::PointerEventData e;
        e.position = p;
        panel->OnPointerUp(e);
    }

    engine::RectTransform *root = nullptr, *area = nullptr, *base = nullptr, *knob = nullptr;
    Game::StickWidget* widget = nullptr;
    Game::StickPanelWidget* panel = nullptr;
    // Shared with the entity, so a test can step one system or set its flags directly.
    std::shared_ptr<Systems::StickFollowSystem> follow;
    std::shared_ptr<Systems::StickInputSystem> input;
};

TEST_F(StickTest, TheDeflectionIsOneAtTwiceTheRadiusAndBackToZeroWhenTheFingerLifts) {
    ASSERT_EQ(follow->Stick(), widget);
    Down({300.f, 250.f});
    EXPECT_EQ(widget->Delta, glm::vec2(0.f));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.f));

    // Read after Down, which may have moved the base, and before any UpdateLocal, so all the drags
    // are measured from one point.
    const glm::vec2 center = widget->Center();
    Drag(center + glm::vec2(0.f, 100.f));
    EXPECT_NEAR(glm::length(widget->Delta), 1.f, 1e-5f);
    EXPECT_NEAR(widget->Delta.y, 1.f, 1e-5f);
    // Inside the radius the deflection is offset over radius: 25 / 50 = 0.5. The 100 above would
    // give 2 and is capped at 1.
    Drag(center + glm::vec2(25.f, 0.f));
    EXPECT_NEAR(glm::length(widget->Delta), 0.5f, 1e-5f);

    // Beyond the radius the knob stops at it and the base creeps after the
    // finger, one unit a frame.
    Drag(center + glm::vec2(100.f, 0.f));
    // Taken after the drag, so the difference is the step of one UpdateLocal alone.
    const glm::vec2 baseBefore = base->anchoredPosition();
    follow->UpdateLocal();
    EXPECT_NEAR(knob->anchoredPosition().x, 50.f, 1e-3f);
    EXPECT_NEAR(base->anchoredPosition().x - baseBefore.x, 1.f, 1e-3f);

    Up(center);
    EXPECT_EQ(widget->Delta, glm::vec2(0.f));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.f));
    EXPECT_EQ(base->anchoredPosition(), glm::vec2(-50.f, -40.f));
    EXPECT_EQ(follow->LastCursorPos(), glm::vec2(0.f));
    // A further update must not pull the knob back towards the old finger position.
    follow->UpdateLocal();
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.f));
}

TEST_F(StickTest, AFixedStickKeepsItsBase) {
    widget->fixedPosition = true;
    Down({600.f, 500.f});
    EXPECT_EQ(base->anchoredPosition(), glm::vec2(-50.f, -40.f));
    const glm::vec2 center = widget->Center();
    Drag(center + glm::vec2(0.f, 200.f));
    follow->UpdateLocal();
    EXPECT_EQ(base->anchoredPosition(), glm::vec2(-50.f, -40.f));
    EXPECT_NEAR(knob->anchoredPosition().y, 50.f, 1e-3f);
}

TEST_F(StickTest, APinchReleasesTheStick) {
    Down({300.f, 250.f});
    Drag(widget->Center() + glm::vec2(0.f, 100.f));
    // No finger-up event is sent: the flag and one follow update are enough to clear the
    // deflection and the remembered cursor.
    input->IsPinched = true;
    follow->UpdateLocal();
    EXPECT_EQ(widget->Delta, glm::vec2(0.f));
    EXPECT_EQ(follow->LastCursorPos(), glm::vec2(0.f));
}

}  // namespace
