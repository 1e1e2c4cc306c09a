#pragma once
// Localised terms. Term tables come from content: one row per term, one
// column per language. A lookup tries the current language, then the
// fallback language, and yields the missing-term marker when neither has the
// term. Changing the current language raises languageChanged once.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Event.h"

namespace engine {

class LocalizationTable {
public:
    // {"languages": ["English", "Russian"], "terms": {"Take": ["Take", "Взять"]}}
    // A row may be shorter than the language list; an empty or null cell
    // counts as missing. Throws std::runtime_error naming `where` and the
    // bad field.
    static LocalizationTable FromJson(const nlohmann::json& json, const std::string& where);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& languages() const { return languages_; }
    // The text of `term` in `language`; null when missing or empty.
    const std::string* Find(std::string_view term, std::string_view language) const;
    // Sets one cell, adding the language column and the term row when new.
    void Set(const std::string& term, const std::string& language, std::string text);
    std::size_t termCount() const { return terms_.size(); }

private:
    int LanguageIndex(std::string_view language) const;

    std::string name_;
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;
};

class LocalizationManager {
public:
    // Adds the table at a content resource path; false (logged) when it is
    // missing or malformed.
    static bool LoadTable(std::string_view resourcePath);
    // Tables are searched in the order they were added.
    static void AddTable(LocalizationTable table);
    static const std::vector<LocalizationTable>& tables();
    // Every language of every table, in first-seen order.
    static std::vector<std::string> languages();
    static bool HasLanguage(std::string_view language);

    // Empty until set; lookups then go straight to the fallback language.
    static const std::string& CurrentLanguage();
    // A language no table has is taken (lookups fall back) with a warning.
    static void SetCurrentLanguage(std::string_view language);
    static Event<>& languageChanged();

    // The first language of the first table unless set.
    static std::string FallbackLanguage();
    static void SetFallbackLanguage(std::string language);

    // The text in the current language, else the fallback language, else
    // MissingTermText (logged once per term).
    static std::string GetTranslation(std::string_view term);
    // In `language` only; false when no table has it there.
    static bool TryGetTranslation(std::string_view term, std::string_view language, std::string& text);
    static std::string MissingTermText(std::string_view term);

    // The language the environment asks for (LC_ALL, then LC_MESSAGES, then
    // LANG), as an English language name ("Russian"); "English" for the C
    // and POSIX locales, "Unknown" for a code we do not know.
    static std::string SystemLanguage();
    // "ru_RU.UTF-8" -> "Russian".
    static std::string LanguageFromLocale(std::string_view locale);

    // No tables, no current language, no listeners.
    static void Reset();
};

}  // namespace engine
