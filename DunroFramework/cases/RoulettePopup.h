#pragma once
// The prize-wheel popup: a spin starts the cooldown timer and turns the
// wheel; the spin button is offered only while the timer has ended, and
// closing waits for the spin to end.
#include <vector>

#include "DunroFramework/cases/Popups.h"
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/rewards/PickerWheel.h"
#include "engine/base/NotCloned.h"

namespace DunroFramework::Modules::Roulette {

class UIRoulettePopup : public UIPopup {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnSpinEnded;
    MorvaneFramework::Timer* timer = nullptr;
    std::vector<int> randomList;
    std::vector<MorvaneFramework::WheelPiece> slots;
    engine::Handle<engine::GameObject> spinButton;
    engine::Handle<MorvaneFramework::PickerWheel> roulette;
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
    // The wheel takes the popup's pieces and scripted first results as its
    // own settings; it draws them when it wakes, so this comes before.
    void ApplyToWheel();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    engine::NotCloned<bool> subscribed = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> endedSubscription, startedSubscription,
        spinEndSubscription;
};

}  // namespace DunroFramework::Modules::Roulette
