#pragma once
// The mobile screen's touch controls: a joystick and a look zone driven by
// the UI event system's drag callbacks, the same two reading the engine's
// raw touches (left and right half of the screen), hold buttons that write
// into InputData, and a control that feeds a joystick into an input control.
// Joysticks and zones publish a 2-vector through their output event.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/base/Event.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputData.h"
#include "game/services/SettingVariable.h"

namespace Game {

class UIBoolVirtualButton : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler {
public:
    std::string actionName;
    std::shared_ptr<InputData> inputData;

    void OnPointerDown(engine::PointerEventData&) override { OutputButtonStateValue(true); }
    void OnPointerUp(engine::PointerEventData&) override { OutputButtonStateValue(false); }
    void OnPointerClick(engine::PointerEventData&) override { OutputButtonClickEvent(); }
    // For a pause event to release the button.
    void OnPause() { OutputButtonStateValue(false); }
    void OutputButtonStateValue(bool pressed);
    void OutputButtonClickEvent() {}
};

class UIVirtualJoystick : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    engine::Handle<engine::RectTransform> joystickArea, containerRect, handleRect;
    float joystickRange = 50.f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    engine::Event<glm::vec2> joystickOutputEvent;

    glm::vec2 JoystickInput() const { return outputPosition; }
    bool IsJoystickDragging() const { return isDragging; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    glm::vec2 joystickPosition{0.f};
    glm::vec2 outputPosition{0.f};
    bool isDragging = false;
};

class UIVirtualTouchZone : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    std::shared_ptr<IBoolSetting> IsLookLocked;
    float multiplier = 1.f;
    std::shared_ptr<IFloatSetting> sensitivity;
    engine::Handle<engine::RectTransform> containerRect;
    bool invertYOutputValue = false;
    engine::Event<glm::vec2> touchZoneOutputEvent;

    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    glm::vec2 Scaled(glm::vec2 v) const;
    glm::vec2 prevPointerPosition{0.f}, currentPointerPosition{0.f}, positionDelta{0.f}, outputPosition{0.f};
    bool isDragging = false;
};

// Follows one finger of the engine's touches from its start inside the zone
// to its end.
class VirtualTouchZone : public engine::Behaviour {
public:
    int ActiveFingerId() const { return activeFingerId; }
    bool IsDragging() const { return isDragging; }

    void OnEnable() override {}
    void OnDisable() override;

protected:
    virtual bool IsInTouchZone(glm::vec2 screenPosition) = 0;
    virtual void OnTouchBegin(glm::vec2 screenPosition) = 0;
    virtual void OnTouchMove(glm::vec2 screenPosition) = 0;
    virtual void OnTouchEnd() = 0;
    void UpdateTouches();

    int activeFingerId = -1;
    bool isDragging = false;
};

class UIVirtualJoystickTouch : public VirtualTouchZone {
public:
    engine::Handle<engine::RectTransform> joystickArea, containerRect, handleRect;
    float joystickRange = 50.f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    engine::Event<glm::vec2> joystickOutputEvent;

    glm::vec2 OutputPosition() const { return outputPosition; }
    void Start() override;
    void Update() override;

protected:
    bool IsInTouchZone(glm::vec2 screenPosition) override;
    void OnTouchBegin(glm::vec2 screenPosition) override;
    void OnTouchMove(glm::vec2 screenPosition) override;
    void OnTouchEnd() override;

private:
    glm::vec2 joystickOrigin{0.f};
    glm::vec2 outputPosition{0.f};
};

class UIVirtualTouchZoneTouch : public VirtualTouchZone {
public:
    engine::Handle<engine::RectTransform> containerRect;
    std::shared_ptr<IBoolSetting> IsLookLocked;
    float multiplier = 1.f;
    std::shared_ptr<IFloatSetting> sensitivity;
    bool invertYOutputValue = false;
    engine::Event<glm::vec2> touchZoneOutputEvent;

    bool MadeFirstTouch() const { return madeFirstTouch; }
    void Update() override;

protected:
    bool IsInTouchZone(glm::vec2 screenPosition) override;
    void OnTouchBegin(glm::vec2 screenPosition) override;
    void OnTouchMove(glm::vec2 screenPosition) override;
    void OnTouchEnd() override;

private:
    glm::vec2 previousPos{0.f};
    bool madeFirstTouch = false;
};

// Feeds the first joystick below it into an input control every frame, so
// actions bound to that control read the on-screen stick like a real one.
class DragJoystickControl : public engine::Behaviour {
public:
    std::string controlPathInternal;

    void Start() override;
    void Update() override;

private:
    engine::Handle<UIVirtualJoystick> joystick;
};

}  // namespace Game
