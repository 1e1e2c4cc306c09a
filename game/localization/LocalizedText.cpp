/*
 * Keeps a text label showing the translation of its term. SetTerm, OnEnable and the
 * language-changed event all lead to Refresh, which looks the translation up anew, while OnDisable
 * and the destructor end the subscription.
 */
#include "game/localization/LocalizedText.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Localization.h"
#include "engine/scene/Prefab.h"

namespace Game {

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

void LocalizedText::Refresh() {
    // Before the tables load (a scene's labels wake first) the label keeps
    // its text; the language set after the load refreshes it.
    if (engine::LocalizationManager::tables().empty()) return;
    // The label is looked up on first need and then kept. An empty term leaves the label's text
    // alone.
    if (!target) target = gameObject()->GetComponent<engine::TextLabel>();
    if (engine::TextLabel* text = target.Get(); text && !term.empty())
        text->SetText(engine::LocalizationManager::GetTranslation(term));
}

void LocalizedText::OnEnable() {
    // Refreshing first picks up a language change that happened while the object was disabled.
    Refresh();
    if (!subscription) subscription = engine::LocalizationManager::languageChanged().Add([this] { Refresh(); });
}

void LocalizedText::OnDisable() {
    if (subscription) engine::LocalizationManager::languageChanged().Remove(subscription);
    // Zero means not subscribed, so a repeated OnDisable, such as the destructor's, removes
    // nothing twice.
    subscription = 0;
}

void LocalizedText::RemapReferences(const engine::CloneMap& map) { target = map.Map(target.Get()); }

LocalizedText::~LocalizedText() { OnDisable(); }

void RegisterLocalizedTextContent() {
    engine::ComponentRegistry::Register<LocalizedText>("LocalizedText", [](LocalizedText& l, const nlohmann::json& j) {
        for (const auto& [key, value] : j.items()) {
            if (key == "type") continue;
            if (key != "term") throw std::runtime_error("unknown field \"" + key + "\"");
            if (!value.is_string()) throw std::runtime_error("field \"term\": expected a text");
            l.term = value.get<std::string>();
        }
    });
}

}  // namespace Game
