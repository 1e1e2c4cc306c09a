#pragma once
// Small behaviours designers drop onto UI objects: text counters bound to
// variables, badges shown only for positive numbers, a slider bound to a
// float variable, a drag-to-rotate model view, and objects that exist only on
// phones or only on desktops. Each binds when enabled and unbinds when
// disabled; a label left empty is the label on the same object.
#include <vector>

#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/ui/UIIntVariableCounter.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace MorvaneFramework {

class UIIntCounter : public UIIntVariableCounter {};

class UIFloatCounter : public UIVariableLabel {
public:
    FloatVariable* variable = nullptr;
    void Refresh() override;

protected:
    std::vector<ZEMTFramework::Core::Event<>*> WatchedChanges() override;
};

// The badge shows while the value is 1 or more; hidden, the label keeps the
// number it showed last.
class UIIntAlarmCounter : public UIVariableLabel {
public:
    engine::GameObject* alarmObject = nullptr;
    IntVariable* targetVariable = nullptr;
    void Refresh() override;

protected:
    std::vector<ZEMTFramework::Core::Event<>*> WatchedChanges() override;
};

// The same over the sum of several variables.
class UIIntGroupAlarmCounter : public UIVariableLabel {
public:
    engine::GameObject* alarmObject = nullptr;
    std::vector<IntVariable*> targetVariables;
    void Refresh() override;

protected:
    std::vector<ZEMTFramework::Core::Event<>*> WatchedChanges() override;
};

class UIFloatVariableSlider : public engine::Behaviour {
public:
    ZEMTFramework::Core::Event<> OnMaxValue;
    ZEMTFramework::Core::Event<> OnMinValue;
    engine::Slider* slider = nullptr;
    engine::Image* sliderHandle = nullptr;
    engine::Color handleActiveColor = engine::Color::white();
    engine::Color handleInactiveColor = engine::Color::white();
    FloatVariable* sliderVariable = nullptr;
    void Refresh(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t listener = 0;
};

class UIObjectRotator : public engine::Behaviour,
                        public engine::IEndDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    engine::Transform* targetTransform = nullptr;
    float sensitivity = 0.4f;
    glm::vec3 defaultRotation{0.f};

    void OnEndDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    bool IsRotating() const { return _isRotating; }

protected:
    void Start() override { _rotation = glm::vec3(0.f); }
    void OnEnable() override;

private:
    glm::vec3 _rotation{0.f};
    bool _isRotating = false;
};

// Destroys its object when created, unless on a phone.
class UIMobileDestroyer : public engine::Behaviour {
public:
    BoolVariable* isMobile = nullptr;

protected:
    void Awake() override;
};

// Destroys its object when created on a phone.
class UIPCDestroyer : public engine::Behaviour {
public:
    BoolVariable* isMobile = nullptr;

protected:
    void Awake() override;
};

}  // namespace MorvaneFramework
