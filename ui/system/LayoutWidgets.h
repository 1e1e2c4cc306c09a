#pragma once
// Layout helpers of UI objects: a panel that toggles between full screen and
// its default size, a switch that fades a whole UI group in and out, and two
// behaviours that fit a picture inside its parent keeping its aspect ratio.
// The aspect helpers size their element once, at start; a later change of
// the parent needs another UpdateAspect.
#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"

namespace ZEMTFramework::Engine {

// Works on its object's layout transform. Full screen leaves a tenth of the
// width free on the right.
class ResizeRectTransformComponent : public engine::Behaviour {
public:
    void ToFullScreen();
    void ToDefault();
};

// Fades the group out and back in; interactable and input blocking stay.
class HideAllUI : public engine::Behaviour {
public:
    engine::Handle<engine::CanvasGroup> _uiGroup;

    bool IsVisible() const { return isVisible; }
    void ToggleUI();

private:
    bool isVisible = true;
};

}  // namespace ZEMTFramework::Engine

namespace LegacyMirlo::Scripts::UI::Windows::CharacterSelect {

// Centres the raw image in its parent, letterboxed to the texture's aspect.
class PreserveAspectRatio : public engine::Behaviour {
public:
    engine::Handle<engine::RawImage> rawImage;

    void UpdateAspect();

protected:
    void Awake() override;
    void Start() override { UpdateAspect(); }
};

class PreserveImageAspect : public engine::Behaviour {
public:
    enum class FitMode { FitByWidth = 0, FitByHeight = 1 };

    engine::Handle<engine::Image> image;
    FitMode fitMode = FitMode::FitByWidth;

    void UpdateAspect();

protected:
    void Awake() override;
    void Start() override { UpdateAspect(); }
};

}  // namespace LegacyMirlo::Scripts::UI::Windows::CharacterSelect
