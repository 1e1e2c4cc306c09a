#pragma once
// The language list: one button per language of the localisation data, the
// current one selected; a click makes its language current.
#include "DunroFramework/cases/Popups.h"
#include "MorvaneFramework/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"

namespace DunroFramework {

class UILanguageButton : public engine::Behaviour {
public:
    MorvaneFramework::Language* language = nullptr;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> flag, background;
    engine::Handle<engine::TextLabel> nameLabel;
    engine::Handle<engine::GameObject> tick;
    engine::Color selectedColor{1.f, 0.85f, 0.2f, 1.f};
    engine::Color defaultColor = engine::Color::white();
    engine::NotCloned<ZEMTFramework::Core::Event<UILanguageButton*>> OnButtonClicked;

    UILanguageButton() = default;
    UILanguageButton(const UILanguageButton&) = default;

    // Keeps the language and shows its flag and name.
    void SetLanguage(MorvaneFramework::Language* value);
    void Select();
    void Deselect();
    bool IsSelected() const { return selected; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::NotCloned<bool> selected = false;
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

class UILanguagePopup : public UIPopup {
public:
    // Cloned once per language; keep it outside gridParent, whose children
    // are cleared first.
    engine::Handle<UILanguageButton> buttonTemplate;
    engine::Handle<engine::Transform> gridParent;
    MorvaneFramework::LocalizationData* localizationData = nullptr;
    engine::NotCloned<engine::Handle<UILanguageButton>> selectedButton;

    UILanguagePopup() = default;
    UILanguagePopup(const UILanguagePopup&) = default;

    void OnLanguageButtonClicked(UILanguageButton* button);
    // Makes the language current; the buttons stay as they are.
    void ChangeLanguage(MorvaneFramework::Language* language);
    const std::vector<engine::Handle<UILanguageButton>>& Buttons() const { return buttons; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::NotCloned<std::vector<engine::Handle<UILanguageButton>>> buttons;
    engine::NotCloned<std::vector<ZEMTFramework::Core::EventSubscription>> subscriptions;
};

}  // namespace DunroFramework
