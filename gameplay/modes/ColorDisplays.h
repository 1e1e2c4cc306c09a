#pragma once
// What the colour modes' screens show beside the cycle: the called colour's
// swatch, the share of the tower climbed, and labels that turn with the
// camera so their text always faces it.
#include <string>

#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "gameplay/modes/ColorCycle.h"

namespace ColorModes {

// Paints its image with the colour of `nextColorIndex`, now and on each call.
class ColorUICounter : public engine::Behaviour {
public:
    ColorsDataSO colorsData;
    std::string palette = "Default";
    engine::Handle<engine::Image> image;
    MorvaneFramework::IntVariable* nextColorIndex = nullptr;
    std::string nextColorIndexKey;

    ColorUICounter() = default;
    // A copy starts with no subscription of its own.
    ColorUICounter(const ColorUICounter& other);

    void Awake() override;
    void OnDestroy() override;
    // Paints the image with the called colour (an index off the palette
    // leaves it as it is).
    void Paint();

private:
    Gameplay::ModeAssets assets;
    ZEMTFramework::Core::EventSubscription subscription{};
    bool subscribed = false;
    int shownIndex = -1;
};

// The slider shows the player's row as a share of the tower's top row.
class UI_TowerProgressCounter : public engine::Behaviour {
public:
    engine::Handle<engine::Slider> slider;
    MorvaneFramework::IntVariable *playerHeight = nullptr, *navDataMaxY = nullptr;
    std::string playerHeightKey, navDataMaxYKey;
    int maxY = 0;
    float onePercent = 0.f;

    UI_TowerProgressCounter() = default;
    UI_TowerProgressCounter(const UI_TowerProgressCounter& other);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Sets the slider from the player's row (nothing before the first frame
    // has read the top row).
    void Refresh();

private:
    Gameplay::ModeAssets assets;
    ZEMTFramework::Core::EventSubscription subscription{};
    bool subscribed = false;
    int shownPercent = -1;
};

// Faces the way the main camera looks, with the camera's up.
class LookAtCamera : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace ColorModes
