/*
 * Binds the popup's button on waking, fills in text and picture on opening, and passes a click on
 * to the booster. Open copies the booster out of the variable, so a later change of the variable
 * alters neither what is shown nor who gets the click.
 */
#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"

#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

// The template's member bodies come from the -inl header; these lines generate them for both
// pointer types.
template class ScriptableVariable<IBooster*>;
template class ScriptableVariable<IRewardedBooster*>;

void UIRewardedBoosterPopup::RemapReferences(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    descriptionMesh = map.Map(descriptionMesh.Get());
    rewardedButton = map.Map(rewardedButton.Get());
}

void UIRewardedBoosterPopup::Awake() {
    if (boundButton) return;
    if (engine::Button* button = rewardedButton.Get()) {
        boundButton = button;
        clickId = button->onClick.AddListener([this] { OnRewardedButtonClicked(); });
    }
}

void UIRewardedBoosterPopup::OnDestroy() {
    if (boundButton && rewardedButton.Get() == boundButton) boundButton->onClick.RemoveListener(clickId);
    boundButton = nullptr;
}

void UIRewardedBoosterPopup::Open() {
    UIScreen::Open();
    _booster = currentPopupBooster ? currentPopupBooster->Value() : nullptr;
    if (!_booster) {
        ZEMTFramework::Core::ZEMTDebug::LogError(NoBoosterError);
        // The base screen is already open here, so an empty popup has to be closed again.
        Close();
        return;
    }
    if (engine::TextLabel* label = descriptionMesh.Get()) label->SetText(_booster->LocalizedDescription());
    if (engine::Image* image = icon.Get()) image->SetSprite(_booster->Icon());
}

void UIRewardedBoosterPopup::OnRewardedButtonClicked() {
    // _booster is still set after closing, because only Open assigns it.
    Close();
    if (_booster) _booster->ShowRewarded();
}

}  // namespace MorvaneFramework
