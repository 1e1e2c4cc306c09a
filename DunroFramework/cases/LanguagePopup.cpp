/*
 * Builds the language list and keeps its highlight in step with clicks. The popup's Awake clones
 * the template once per language and subscribes to each clone. A click travels from the engine
 * button through OnButtonClicked to the popup, which sets the language in the localisation data
 * and moves the selection.
 */
#include "DunroFramework/cases/LanguagePopup.h"

#include "MorvaneFramework/app/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace DunroFramework {

// A button set in the content wins; otherwise the one on the same object is used. The listener
// captures a handle, not a raw this, so a click after destruction finds nothing to call.
void UILanguageButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        engine::Handle<UILanguageButton> self = this;
        listener = b->onClick.AddListener([self] {
            if (UILanguageButton* l = self.Get()) l->OnButtonClicked.Invoke(l);
        });
    }
}

void UILanguageButton::OnDestroy() {
    // Looks the button up even if it was destroyed first, as the order of teardown within an
    // object is not fixed here.
    if (engine::Button* b = button.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

// A null language is stored, but the flag and name shown before stay.
void UILanguageButton::SetLanguage(MorvaneFramework::Language* value) {
    language = value;
    if (!value) return;
    if (engine::Image* image = flag.Get()) image->SetSprite(value->Flag);
    if (engine::TextLabel* label = nameLabel.Get()) label->SetText(value->Name);
}

void UILanguageButton::Select() {
    selected = true;
    if (engine::Image* image = background.Get()) image->color = selectedColor;
    if (engine::GameObject* t = tick.Get()) t->SetActive(true);
}

void UILanguageButton::Deselect() {
    selected = false;
    if (engine::Image* image = background.Get()) image->color = defaultColor;
    if (engine::GameObject* t = tick.Get()) t->SetActive(false);
}

void UILanguageButton::RemapReferences(const engine::CloneMap& map) {
    button = map.Map(button.Get());
    flag = map.Map(flag.Get());
    background = map.Map(background.Get());
    nameLabel = map.Map(nameLabel.Get());
    tick = map.Map(tick.Get());
}

void UILanguagePopup::RemapReferences(const engine::CloneMap& map) {
    buttonTemplate = map.Map(buttonTemplate.Get());
    gridParent = map.Map(gridParent.Get());
}

void UILanguagePopup::Awake() {
    engine::Transform* grid = gridParent.Get();
    UILanguageButton* templateButton = buttonTemplate.Get();
    if (!grid || !templateButton || !localizationData) return;
    // Iterates over a copy of the child list, so destroying children cannot disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(grid->children()))
        engine::Object::Destroy(child->gameObject());
    MorvaneFramework::Language* current = localizationData->CurrentLanguage();
    engine::Handle<UILanguagePopup> self = this;
    for (MorvaneFramework::Language* language : localizationData->LanguagesList) {
        UILanguageButton* made = engine::Instantiate(*templateButton, grid);
        if (!made) continue;
        made->gameObject()->SetActive(true);
        made->SetLanguage(language);
        // Compares pointers, so the current language has to be the very object held in
        // LanguagesList to be highlighted.
        if (language == current) {
            made->Select();
            selectedButton = made;
        } else {
            // The clone carries the template's look, so the unselected state is applied
            // explicitly.
            made->Deselect();
        }
        // Each pass adds one subscription and one button, which keeps equal indexes paired;
        // OnDestroy relies on that to unsubscribe.
        subscriptions.push_back(made->OnButtonClicked.Subscribe([self](UILanguageButton* clicked) {
            if (UILanguagePopup* p = self.Get()) p->OnLanguageButtonClicked(clicked);
        }));
        buttons.emplace_back(made);
    }
}

void UILanguagePopup::OnDestroy() {
    for (std::size_t i = 0; i < buttons.size() && i < subscriptions.size(); ++i)
        if (UILanguageButton* b = buttons[i].GetEvenIfDestroyed()) b->OnButtonClicked.Unsubscribe(subscriptions[i]);
    subscriptions.clear();
}

void UILanguagePopup::OnLanguageButtonClicked(UILanguageButton* button) {
    if (!button) return;
    if (localizationData) localizationData->SetCurrentLanguage(button->language);
    // Deselecting comes before selecting: when the selected button is clicked again both are the
    // same object, and the reverse order would leave it unhighlighted.
    if (UILanguageButton* previous = selectedButton.Get()) previous->Deselect();
    selectedButton = button;
    button->Select();
}

void UILanguagePopup::ChangeLanguage(MorvaneFramework::Language* language) {
    if (localizationData) localizationData->SetCurrentLanguage(language);
}

}  // namespace DunroFramework
