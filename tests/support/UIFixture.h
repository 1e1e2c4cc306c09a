/*
 * Sets up a 960 x 540 screen with one scaled root canvas, so that UI tests can place widgets and
 * press them without a running game. Builders hang rectangles under a parent the test passes, such
 * as the root in `canvas`. Center brings the layout up to date and gives a screen point, ClickAt
 * hands such a point to the current event system, and a Recorder on a widget notes what arrives in
 * a list the test owns.
 */
#pragma once
// A screen, a scaled canvas and small builders for the UI tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/Engine.h"
#include "engine/ui/UI.h"

namespace uitest {

using namespace engine;

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(960, 540);
        canvas = RectTransform::Create("Root");
        auto* c = canvas->gameObject()->AddComponent<Canvas>();
        (void)c;
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Both sides give the same ratio, 960 / 1920 = 540 / 1080 = 0.5, so width and height agree
        // on the scale and a 100-unit box covers 50 pixels.
        scaler->referenceResolution = {1920.f, 1080.f};
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Screen::Reset(); }

    // A stretched panel, or a rectangle of `size` centred in `parent`.
    RectTransform* Panel(const std::string& name, RectTransform* parent) {
        RectTransform* rt = RectTransform::Create(name, parent);
        // With the anchors on the parent's corners the size delta is added to the parent's size,
        // so zero fills it exactly.
        rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rt->SetSizeDelta({0.f, 0.f});
        return rt;
    }
    RectTransform* Box(const std::string& name, RectTransform* parent, glm::vec2 size,
                       glm::vec2 position = {0.f, 0.f}) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // A box with an image and a button that counts its clicks.
    Button* MakeButton(const std::string& name, RectTransform* parent, glm::vec2 size, int* clicks,
                       glm::vec2 position = {0.f, 0.f}) {
        RectTransform* rt = Box(name, parent, size, position);
        rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        // The listener keeps the caller's pointer, so the counter must live as long as the button
        // can be clicked; null adds no listener.
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Screen centre of a widget, layout brought up to date.
    glm::vec2 Center(Component* c) {
        Canvas::ForceUpdateCanvases();
        return c->GetComponent<RectTransform>()->screenRect().center();
    }
    void ClickAt(glm::vec2 p, int id = 0) {
        EventSystem::current()->PointerDown(id, p);
        EventSystem::current()->PointerUp(id, p);
    }

    Engine engine;
    RectTransform* canvas = nullptr;
};

// Writes down every pointer event it hears.
struct Recorder : EventTrigger {
    // Not owned; while it is null, events are heard but not written.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        if (log) log->push_back(what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
};

}  // namespace uitest
