#pragma once
// The rectangles of an on-screen stick on an 800 x 600 screen: a canvas
// root, the drag area, the stick's base (100 px square) placed in the area,
// and its knob (40 px square) on the base.
#include <glm/vec2.hpp>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace TestSupport {

struct StickRects {
    engine::RectTransform* root = nullptr;
    engine::RectTransform* area = nullptr;
    engine::RectTransform* base = nullptr;
    engine::RectTransform* knob = nullptr;
};

inline StickRects MakeStickRects(glm::vec2 areaSize, glm::vec2 basePosition) {
    engine::Screen::SetResolution(800, 600);
    StickRects r;
    r.root = engine::RectTransform::Create("Root");
    r.root->gameObject()->AddComponent<engine::Canvas>();
    r.area = engine::RectTransform::Create("Area", r.root);
    r.area->SetSizeDelta(areaSize);
    r.base = engine::RectTransform::Create("Base", r.area);
    r.base->SetSizeDelta({100.f, 100.f});
    r.base->SetAnchoredPosition(basePosition);
    r.knob = engine::RectTransform::Create("Knob", r.base);
    r.knob->SetSizeDelta({40.f, 40.f});
    return r;
}

}  // namespace TestSupport
