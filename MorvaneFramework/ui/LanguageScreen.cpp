/*
 * Builds the language buttons from a template and keeps their highlight in step with the current
 * language. A click goes from the engine button through OnButtonClicked to the screen, which sets
 * the language in the localization data and redraws. The subscriptions list pairs a handle to each
 * button with its listener, and both redrawing and teardown work from it.
 */
#include "MorvaneFramework/ui/LanguageScreen.h"

#include <algorithm>

namespace MorvaneFramework {

void UILanguageButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(background, flagIcon, checkIcon, languageNameMesh, button);
}

void UILanguageButton::SetLanguage(Language* value) {
    language = value;
    // A null language is still stored, but the flag and name stay as they were.
    if (!language) return;
    if (flagIcon) flagIcon->SetSprite(language->Flag);
    if (languageNameMesh) languageNameMesh->SetText(language->Name);
}

void UILanguageButton::Select() {
    if (background) background->color = selectedBackgroundColor;
    if (checkIcon) checkIcon->SetActive(true);
}

void UILanguageButton::Deselect() {
    if (background) background->color = defaultBackgroundColor;
    if (checkIcon) checkIcon->SetActive(false);
}

void UILanguageButton::OnEnable() {
    // The bound flag keeps a repeated enable from adding a second listener, which would report one
    // click twice.
    if (!button || bound) return;
    // The button lives on this object or below it, so it goes no later than this.
    clickId = button->onClick.AddListener([this] { OnButtonClick(); });
    bound = true;
}

void UILanguageButton::OnDisable() {
    if (!bound) return;
    if (button) button->onClick.RemoveListener(clickId);
    bound = false;
}

void UILanguageScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(buttonPrefab, gridParent); }

void UILanguageScreen::Awake() {
    if (!gridParent || !buttonPrefab || !localizationData) return;
    // A copy: destroying changes the child list only at the end of the frame,
    // but the list is not ours to walk while we change the grid.
    const std::vector<engine::Transform*> old = gridParent->children();
    // The template may itself sit in the grid and must survive, since the loop below copies it.
    for (engine::Transform* child : old)
        if (child->gameObject() != buttonPrefab->gameObject()) engine::Object::Destroy(child->gameObject());
    languageButtons.clear();
    for (Language* language : localizationData->LanguagesList) {
        UILanguageButton* button = engine::Instantiate(*buttonPrefab, gridParent);
        // Shows the copy even when the template is kept inactive.
        button->gameObject()->SetActive(true);
        button->SetLanguage(language);
        subscriptions.push_back(
            {button, button->OnButtonClicked.Subscribe([this](UILanguageButton* b) { OnLanguageButtonClicked(b); })});
        languageButtons.push_back(button);
    }
    DrawSelectedButton(localizationData->CurrentLanguage());
}

void UILanguageScreen::OnEnable() {
    // The language may have changed while the screen was disabled, so the highlight is drawn
    // again.
    if (localizationData) DrawSelectedButton(localizationData->CurrentLanguage());
}

void UILanguageScreen::OnDestroy() {
    // A handle to a button that is already destroyed gives null, and that entry needs no
    // unsubscribing.
    for (Bound& entry : subscriptions)
        if (UILanguageButton* button = entry.button.Get()) button->OnButtonClicked.Unsubscribe(entry.subscription);
    subscriptions.clear();
    languageButtons.clear();
}

void UILanguageScreen::DrawSelectedButton(Language* language) {
    // Drops entries whose button is gone, so the loop below can use each handle without a null
    // check.
    std::erase_if(subscriptions, [](const Bound& entry) { return !entry.button; });
    for (const Bound& entry : subscriptions) {
        UILanguageButton* button = entry.button.Get();
        if (button->language == language) button->Select();
        else button->Deselect();
    }
}

void UILanguageScreen::OnLanguageButtonClicked(UILanguageButton* button) {
    if (!button || !localizationData) return;
    localizationData->SetCurrentLanguage(button->language);
    DrawSelectedButton(button->language);
}

}  // namespace MorvaneFramework
