#pragma once
// The game's languages: Language assets offered in a list, the current one
// chosen from the device's language at start-up or by the player, and pushed
// to the localisation tables, which then translate every term.
#include <string>
#include <vector>

#include "MorvaneFramework/assets/ScriptableObject.h"
#include "core/base/Event.h"

namespace MorvaneFramework {

class Language : public ScriptableObject {
public:
    std::string Flag;
    // The entry whose code GetLanguage matches.
    Language* language = nullptr;
    std::string Name;
    // The language's name in the tables ("English", "Russian", ...).
    std::string LanguageCode;

    // "<name> (Language)", the asset's default text form in logs.
    std::string ToString() const { return name() + " (Language)"; }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;
};

class LocalizationData : public ScriptableObject {
public:
    ZEMTFramework::Core::Event<> OnCurrentLanguageChanged;
    Language* defaultLanguage = nullptr;
    std::vector<Language*> LanguagesList;

    Language* CurrentLanguage() const { return currentLanguage; }

    // Russian for a Russian or Belarusian device, Turkish for Turkish,
    // English otherwise; the default language when the list has none.
    void SetCurrentLanguageFromApplication();
    // The same from a given system language name ("Belarusian").
    void SetCurrentLanguageFromSystemLanguage(const std::string& systemLanguage);
    void SetCurrentLanguage(Language* language);
    Language* GetLanguage(const std::string& languageCode) const;

    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

private:
    Language* currentLanguage = nullptr;
};

}  // namespace MorvaneFramework
