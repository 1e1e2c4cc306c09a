#pragma once
// The language screen: one button per offered language, with its flag and
// name, and a check mark on the current one; a click makes that language
// current.
#include <vector>

#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace MorvaneFramework {

class UILanguageButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UILanguageButton*>> OnButtonClicked;
    engine::Image* background = nullptr;
    engine::Image* flagIcon = nullptr;
    engine::GameObject* checkIcon = nullptr;
    engine::TextLabel* languageNameMesh = nullptr;
    engine::Button* button = nullptr;
    engine::Color selectedBackgroundColor = engine::Color::white();
    engine::Color defaultBackgroundColor = engine::Color::white();
    Language* language = nullptr;

    UILanguageButton() = default;
    // A copy has the settings and no listeners of its own.
    UILanguageButton(const UILanguageButton&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

    void SetLanguage(Language* value);
    void Select();
    void Deselect();
    void OnButtonClick() { OnButtonClicked.Invoke(this); }

    // The click is bound only while the button is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> clickId = 0;
    engine::NotCloned<bool> bound = false;
};

class UILanguageScreen : public UIScreen {
public:
    UILanguageButton* buttonPrefab = nullptr;
    engine::Transform* gridParent = nullptr;
    LocalizationData* localizationData = nullptr;

    UILanguageScreen() = default;
    UILanguageScreen(const UILanguageScreen&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

    const std::vector<UILanguageButton*>& LanguageButtons() const { return languageButtons; }
    // Selects the buttons of that language, deselects every other one.
    void DrawSelectedButton(Language* language);
    void OnLanguageButtonClicked(UILanguageButton* button);

    // Builds the buttons once, anew under an emptied grid.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Bound {
        engine::Handle<UILanguageButton> button;
        ZEMTFramework::Core::EventSubscription subscription;
    };
    engine::NotCloned<std::vector<UILanguageButton*>> languageButtons;
    engine::NotCloned<std::vector<Bound>> subscriptions;
};

}  // namespace MorvaneFramework
