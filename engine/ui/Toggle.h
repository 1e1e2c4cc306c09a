#pragma once
// An on/off switch, alone or in a group where at most one is on.
#include <vector>

#include "engine/Fwd.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    // Shown (fully opaque) while on, faded out while off.
    Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes. Turning off the last
    // toggle that is on in a group that does not allow switching off is
    // refused.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // With switching off refused, one toggle must be on: the first is.
    void EnsureValidState();

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
