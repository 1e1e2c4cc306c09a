#pragma once
// Widgets the pointer works: the selectable base with its state colours,
// and the button.
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Which way a slider's or scrollbar's value grows along its track.
enum class TrackDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
// The rectangle axis the track runs along (0 x, 1 y), and whether the value
// grows against it.
constexpr int TrackAxis(TrackDirection d) {
    return d == TrackDirection::LeftToRight || d == TrackDirection::RightToLeft ? 0 : 1;
}
constexpr bool TrackReversed(TrackDirection d) {
    return d == TrackDirection::RightToLeft || d == TrackDirection::TopToBottom;
}

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the state colours tint (its own graphic when unset).
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above allow it, and it is enabled
    // on an active object.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Applies the state colour now (state changes do it by themselves).
    void Refresh();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool isPointerDown() const { return pointerDown_; }

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;
    // Heard only when the button is interactable; a submit (Enter on the
    // selected button) is a click.
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
};

// Marks the button on its object as its window's way back: the platform's
// Back (EventSystem::PressBackButton) presses the top-most one a click
// could reach.
class BackButton : public Behaviour {
public:
    // Marks `object` (once); nothing for null.
    static void Mark(GameObject* object);
};

}  // namespace engine
