#pragma once
// The prize-wheel popup: a spin starts the cooldown timer and turns the
// wheel; the spin button is offered only while the timer has ended, and
// closing waits for the spin to end.
#include <vector>

#include "DunroFramework/cases/Popups.h"
#include "engine/base/NotCloned.h"

namespace MorvaneFramework {
class Timer;
class VoidEventChannel;
}  // namespace MorvaneFramework

namespace DunroFramework {

// What the popup needs of the prize wheel: back to rest, and a spin that
// raises the wheel's end channel when it stops (before the reward is given)
// and ignores a spin asked for while it turns.
class IPickerWheel {
public:
    virtual ~IPickerWheel() = default;
    virtual void ResetWheel() = 0;
    virtual void Spin() = 0;
};

namespace Modules::Roulette {

class UIRoulettePopup : public UIPopup {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnSpinEnded;
    MorvaneFramework::Timer* timer = nullptr;
    std::vector<int> randomList;
    engine::Handle<engine::GameObject> spinButton;
    IPickerWheel* roulette = nullptr;
    engine::Handle<engine::GameObject> closeButton;
    MorvaneFramework::VoidEventChannel* onRouletteSpinEnd = nullptr;
    engine::Handle<engine::GameObject> cooldownVisual;
    engine::Handle<engine::GameObject> spinningText;
    bool isSpining = false;

    UIRoulettePopup() = default;
    UIRoulettePopup(const UIRoulettePopup&) = default;

    void Open() override;
    void Close() override;
    void Refresh();
    void OnSpinButtonClicked();
    void OnSpinEnd();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    engine::NotCloned<bool> subscribed = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> endedSubscription, startedSubscription,
        spinEndSubscription;
};

}  // namespace Modules::Roulette
}  // namespace DunroFramework
