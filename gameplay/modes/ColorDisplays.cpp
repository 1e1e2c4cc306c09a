/*
 * Three display behaviours for the colour modes. The swatch and the progress bar link shared
 * integer variables in Awake and redraw when OnValueChanged fires, so neither polls every frame.
 * The swatch also paints once on waking, while the bar waits for the first height change after it
 * is enabled. The label turner has no event to follow and copies the main camera's orientation in
 * LateUpdate.
 */
#include "gameplay/modes/ColorDisplays.h"

#include <cmath>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace ColorModes {

// Only the settings are copied. The image, the linked variable and the subscription keep their
// defaults, so the copy's own Awake finds its own image and subscribes for itself.
ColorUICounter::ColorUICounter(const ColorUICounter& other)
    : engine::Behaviour(other), palette(other.palette), nextColorIndexKey(other.nextColorIndexKey) {}

void ColorUICounter::Awake() {
    assets.Link(nextColorIndex, nextColorIndexKey, "ColorUICounter");
    colorsData = LoadPalette(palette);
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    // The callback keeps a handle instead of a raw pointer and does nothing once Get returns null.
    engine::Handle<ColorUICounter> self = this;
    subscription = nextColorIndex->OnValueChanged.Subscribe([self] {
        if (auto* counter = self.Get()) counter->Paint();
    });
    subscribed = true;
    Paint();
}

void ColorUICounter::OnDestroy() {
    if (subscribed && nextColorIndex) nextColorIndex->OnValueChanged.Unsubscribe(subscription);
    subscribed = false;
}

void ColorUICounter::Paint() {
    engine::Image* target = image.Get();
    if (!target || !nextColorIndex) return;
    const int index = nextColorIndex->Value();
    if (index < 0 || index >= colorsData.Count()) return;
    target->color = colorsData.colors[static_cast<std::size_t>(index)].color;
    if (index != shownIndex) Gameplay::ModeLog("ColorUI", "the colour swatch shows colour " + std::to_string(index));
    shownIndex = index;
}

UI_TowerProgressCounter::UI_TowerProgressCounter(const UI_TowerProgressCounter& other)
    : engine::Behaviour(other), playerHeightKey(other.playerHeightKey), navDataMaxYKey(other.navDataMaxYKey) {}

void UI_TowerProgressCounter::Awake() {
    assets.Link(playerHeight, playerHeightKey, "UI_TowerProgressCounter");
    assets.Link(navDataMaxY, navDataMaxYKey, "UI_TowerProgressCounter");
    if (!slider) slider = gameObject()->GetComponent<engine::Slider>();
}

void UI_TowerProgressCounter::OnEnable() {
    if (subscribed || !playerHeight) return;
    engine::Handle<UI_TowerProgressCounter> self = this;
    subscription = playerHeight->OnValueChanged.Subscribe([self] {
        if (auto* counter = self.Get()) counter->Refresh();
    });
    subscribed = true;
}

void UI_TowerProgressCounter::Start() {
    maxY = navDataMaxY ? navDataMaxY->Value() : 0;
    onePercent = static_cast<float>(maxY) / 100.f;
}

void UI_TowerProgressCounter::OnDisable() {
    if (subscribed && playerHeight) playerHeight->OnValueChanged.Unsubscribe(subscription);
    subscribed = false;
}

void UI_TowerProgressCounter::Refresh() {
    engine::Slider* s = slider.Get();
    if (!s || !playerHeight) return;
    // The tower may be built after this counter's first frame.
    if (onePercent <= 0.f) Start();
    // A tower without rows above the first has no share to show.
    if (onePercent <= 0.f) return;
    // With a top row of 40, onePercent is 0.4, so row 10 gives 10 / 0.4 / 100 = 0.25 of the bar.
    s->SetValue(static_cast<float>(playerHeight->Value()) / onePercent / 100.f);
    const int percent = static_cast<int>(std::lround(s->value() * 100.f));
    if (percent != shownPercent)
        Gameplay::ModeLog("ColorUI", "the tower progress bar shows " + std::to_string(percent) + "%");
    shownPercent = percent;
}

void LookAtCamera::Start() { _mainCamera = engine::Camera::main(); }

void LookAtCamera::LateUpdate() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const engine::Transform* view = const_cast<engine::Camera*>(camera)->transform();
    // Adding the camera's forward to the label's own position turns it parallel to the view rather
    // than towards the camera, so labels in different places share one facing.
    transform()->LookAt(transform()->position() + view->forward(), view->up());
}

}  // namespace ColorModes
