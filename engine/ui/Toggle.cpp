/*
 * Keeps an on/off flag with its graphic, and lets a group switch the others off when one goes on.
 * An enabled toggle registers with its group and leaves it when disabled or destroyed, so inactive
 * ones are not counted. Set asks the group before switching off, and tells it after switching on;
 * the group then writes the other toggles' flags directly.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    if (!value && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        // With two toggles on, either may still go off; the refusal is for the sole one.
        const auto on = g->ActiveToggles();
        if (on.size() == 1 && on.front() == this) return;
    }
    // Stored before the group is told, so listeners of the toggles switched off already see this
    // one on. Its own listeners hear last, and a silent change silences the others too.
    isOn_ = value;
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // While inactive the group is just remembered; OnEnable registers with it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Map(graphic.Get());
    group_ = map.Map(group_.Get());
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.GetEvenIfDestroyed()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    // Harmless if OnDisable has already done it, since removing an absent toggle changes nothing.
    if (ToggleGroup* g = group_.GetEvenIfDestroyed()) g->UnregisterToggle(this);
}

// ---- ToggleGroup ---------------------------------------------------------------

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Set would refuse to switch the last toggle off, so the flag is lifted for the loop and put
    // back afterwards.
    allowSwitchOff = true;
    const auto snapshot = toggles_;
    for (auto& h : snapshot)
        if (Toggle* t = h.Get()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Listeners may register or unregister toggles, which would invalidate a loop over toggles_
    // itself; the copy stays intact.
    const auto snapshot = toggles_;
    for (auto& h : snapshot) {
        Toggle* t = h.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        // Written directly, past Set and its check for the last toggle on.
        t->isOn_ = false;
        t->UpdateGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Dead handles are swept out here, so the list does not grow with destroyed toggles.
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    for (auto& h : toggles_)
        if (h.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return !h || h.GetEvenIfDestroyed() == toggle; });
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    // The first live toggle in order of registration is chosen, and its listeners are told.
    for (auto& h : toggles_)
        if (Toggle* t = h.Get()) {
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
