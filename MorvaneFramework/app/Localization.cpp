/*
 * Loads language assets and carries a language choice from the device to the localisation tables.
 * A system language name is reduced to one of three codes, the code is looked up in the list, and
 * the entry found, or else the default, goes through SetCurrentLanguage. That method stores it,
 * sets the tables and then tells the listeners.
 */
#include "MorvaneFramework/app/Localization.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Localization.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

void Language::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    AssetFields::Read(fields, "Flag", Flag, file);
    AssetFields::Ref(fields, "language", language, assets, file);
    AssetFields::Read(fields, "Name", Name, file);
    AssetFields::Read(fields, "LanguageCode", LanguageCode, file);
}

void LocalizationData::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                  const std::string& file) {
    AssetFields::Ref(fields, "defaultLanguage", defaultLanguage, assets, file);
    AssetFields::RefList(fields, "LanguagesList", LanguagesList, assets, file);
}

void LocalizationData::SetCurrentLanguageFromApplication() {
    SetCurrentLanguageFromSystemLanguage(engine::LocalizationManager::SystemLanguage());
}

void LocalizationData::SetCurrentLanguageFromSystemLanguage(const std::string& systemLanguage) {
    const std::string code = systemLanguage == "Russian" || systemLanguage == "Belarusian" ? "Russian"
                             : systemLanguage == "Turkish"                                 ? "Turkish"
                                                                                           : "English";
    // The match is on the entry's own code and the first one wins; RefList keeps null items, so
    // they are skipped. "Belarusian" becomes "Russian" above and picks the Russian entry.
    for (Language* language : LanguagesList) {
        if (language && language->LanguageCode == code) {
            SetCurrentLanguage(language);
            return;
        }
    }
    ZEMTDebug::Log("No language found for " + systemLanguage + ", Use default language " +
                   (defaultLanguage ? defaultLanguage->ToString() : std::string("null")));
    SetCurrentLanguage(defaultLanguage);
}

void LocalizationData::SetCurrentLanguage(Language* language) {
    currentLanguage = language;
    // A null language leaves the tables as they were, while CurrentLanguage() becomes null and the
    // listeners are still told. The event comes last so that listeners run after the tables were
    // set.
    if (language) engine::LocalizationManager::SetCurrentLanguage(language->LanguageCode);
    ZEMTDebug::Log("SetCurrent " + (language ? language->ToString() : std::string("null")));
    OnCurrentLanguageChanged.Invoke();
}

Language* LocalizationData::GetLanguage(const std::string& languageCode) const {
    // Compares the code of the Language the entry points to, not the entry's own, so an entry
    // without that reference never matches. An unknown code gives the default, which can be null.
    for (Language* entry : LanguagesList)
        if (entry && entry->language && entry->language->LanguageCode == languageCode) return entry;
    ZEMTDebug::LogError(std::string("Requested language not finded in Localization Data"));
    return defaultLanguage;
}

}  // namespace MorvaneFramework
