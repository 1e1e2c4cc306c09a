#include "game/localization/LocalizedText.h"

#include "engine/app/Localization.h"

namespace Game {

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

void LocalizedText::Refresh() {
    if (!target) target = gameObject()->GetComponent<engine::TextLabel>();
    if (engine::TextLabel* text = target.Get(); text && !term.empty())
        text->SetText(engine::LocalizationManager::GetTranslation(term));
}

void LocalizedText::OnEnable() {
    Refresh();
    if (!subscription) subscription = engine::LocalizationManager::languageChanged().Add([this] { Refresh(); });
}

void LocalizedText::OnDisable() {
    if (subscription) engine::LocalizationManager::languageChanged().Remove(subscription);
    subscription = 0;
}

LocalizedText::~LocalizedText() { OnDisable(); }

}  // namespace Game
