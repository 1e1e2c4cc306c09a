/*
 * Small widgets that tie UI elements to shared variables. The counters name the events to watch in
 * WatchedChanges and write text or toggle an alarm object in Refresh. The slider works both ways:
 * it takes its start value from the variable on enable and writes later changes back. The rest
 * turn an object by dragging, or remove themselves according to the mobile flag.
 */
#include "MorvaneFramework/ui/UICounters.h"

#include <charconv>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

namespace {

// The shortest text that reads back as the same float ("0.1", "2.5", "3").
std::string GeneralNumber(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::vector<ZEMTFramework::Core::Event<>*> UIFloatCounter::WatchedChanges() {
    // A missing variable gives a list with one null entry, not an empty list.
    return {variable ? &variable->OnValueChanged : nullptr};
}

void UIFloatCounter::Refresh() {
    if (variable && textMesh) textMesh->SetText(GeneralNumber(variable->Value()));
}

std::vector<ZEMTFramework::Core::Event<>*> UIIntAlarmCounter::WatchedChanges() {
    return {targetVariable ? &targetVariable->OnValueChanged : nullptr};
}

void UIIntAlarmCounter::Refresh() {
    if (!targetVariable) return;
    const int value = targetVariable->Value();
    if (alarmObject) alarmObject->SetActive(value >= 1);
    // At 0 or below the old text stays, hidden only if it sits under the alarm object.
    if (value >= 1 && textMesh) textMesh->SetText(std::to_string(value));
}

std::vector<ZEMTFramework::Core::Event<>*> UIIntGroupAlarmCounter::WatchedChanges() {
    std::vector<ZEMTFramework::Core::Event<>*> changes;
    for (IntVariable* v : targetVariables) changes.push_back(v ? &v->OnValueChanged : nullptr);
    return changes;
}

void UIIntGroupAlarmCounter::Refresh() {
    // Wider than int so that adding large values does not overflow. Negative values offset
    // positive ones: 3 and -3 give 0 and no alarm.
    long long sum = 0;
    for (IntVariable* v : targetVariables)
        if (v) sum += v->Value();
    if (alarmObject) alarmObject->SetActive(sum >= 1);
    if (sum >= 1 && textMesh) textMesh->SetText(std::to_string(sum));
}

void UIFloatVariableSlider::OnEnable() {
    if (!slider) return;
    engine::Handle<UIFloatVariableSlider> self = this;
    listener = slider->onValueChanged.AddListener([self](float v) {
        if (UIFloatVariableSlider* s = self.Get()) s->Refresh(v);
    });
    if (sliderVariable) slider->SetValue(sliderVariable->Value());
    // Called directly so that the colour and the end events are applied even if setting the value
    // raised no change.
    Refresh(slider->value());
}

void UIFloatVariableSlider::OnDisable() {
    // An id of 0 stands for no listener, so a second disable removes nothing.
    if (slider && listener) slider->onValueChanged.RemoveListener(listener);
    listener = 0;
}

void UIFloatVariableSlider::Refresh(float value) {
    if (sliderVariable) sliderVariable->SetValue(value);
    // 0.5 only colours the handle active, 1 also raises OnMaxValue, and 0 or less colours it
    // inactive and raises OnMinValue.
    if (value > 0.f) {
        if (sliderHandle) sliderHandle->color = handleActiveColor;
        if (value >= 1.f) OnMaxValue.Invoke();
    } else {
        if (sliderHandle) sliderHandle->color = handleInactiveColor;
        OnMinValue.Invoke();
    }
}

void UIObjectRotator::OnEnable() {
    if (targetTransform) targetTransform->SetLocalRotation(glm::quat(glm::radians(defaultRotation)));
}

void UIObjectRotator::OnBeginDrag(engine::PointerEventData&) {
    if (targetTransform) _isRotating = true;
}

void UIObjectRotator::OnDrag(engine::PointerEventData& e) {
    if (!_isRotating || !targetTransform) return;
    // Both drag directions add up to one turn about Y, in degrees: a delta of (3, 1) at
    // sensitivity 0.5 gives -2.
    _rotation = glm::vec3(0.f, -(e.delta.x + e.delta.y) * sensitivity, 0.f);
    // About the target's own axes.
    targetTransform->SetLocalRotation(targetTransform->localRotation() * glm::quat(glm::radians(_rotation)));
}

void UIObjectRotator::OnEndDrag(engine::PointerEventData&) { _isRotating = false; }
void UIObjectRotator::OnPointerUp(engine::PointerEventData&) { _isRotating = false; }

void UIMobileDestroyer::Awake() {
    // A missing flag counts as not mobile, so the object is destroyed here but kept by
    // UIPCDestroyer.
    if (!(isMobile && isMobile->Value())) engine::Object::Destroy(gameObject());
}

void UIPCDestroyer::Awake() {
    if (isMobile && isMobile->Value()) engine::Object::Destroy(gameObject());
}

}  // namespace MorvaneFramework
