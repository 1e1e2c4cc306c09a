/*
 * Keeps the language button in step with the current language. The button is redrawn on enabling
 * and at each language change, and the subscription lasts only from enabling to disabling.
 */
#include "MorvaneFramework/ui/UISettingsScreen.h"

#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/ui/LanguageScreen.h"

namespace MorvaneFramework {

void UISettingsScreen::RemapReferences(const engine::CloneMap& map) {
    UIScreen::RemapReferences(map);
    languageButton = map.Map(languageButton);
}

void UISettingsScreen::Awake() {
    if (languageButton) languageButton->Deselect();
}

void UISettingsScreen::OnEnable() {
    // The flag allows one subscription at a time; it is not cloned, so a copied screen subscribes
    // for itself.
    if (localizationData && !subscribed) {
        languageSubscription =
            localizationData->OnCurrentLanguageChanged.Subscribe([this] { OnCurrentLanguageChanged(); });
        subscribed = true;
    }
    // Catches up with a language changed while the screen was disabled and not listening.
    OnCurrentLanguageChanged();
}

void UISettingsScreen::OnCurrentLanguageChanged() {
    if (languageButton && localizationData) languageButton->SetLanguage(localizationData->CurrentLanguage());
}

void UISettingsScreen::OnDisable() {
    if (!subscribed) return;
    if (localizationData) localizationData->OnCurrentLanguageChanged.Unsubscribe(languageSubscription);
    subscribed = false;
}

}  // namespace MorvaneFramework
