#pragma once
// The settings screen: its language button shows the current language while
// the screen is enabled and follows every change of it.
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/base/NotCloned.h"

namespace MorvaneFramework {

class UISettingsScreen : public UIScreen {
public:
    LocalizationData* localizationData = nullptr;
    UILanguageButton* languageButton = nullptr;

    UISettingsScreen() = default;
    // A copy has the settings and no subscription of its own.
    UISettingsScreen(const UISettingsScreen&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnCurrentLanguageChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> languageSubscription;
    engine::NotCloned<bool> subscribed = false;
};

}  // namespace MorvaneFramework
