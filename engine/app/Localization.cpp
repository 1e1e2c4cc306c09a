/*
 * Looks up the text of a term in tables read from JSON or added in code, first in the current
 * language, then in a fallback language, and returns a visible marker when neither has it. The
 * static manager methods share one process-wide state; each table keeps its languages as columns
 * and its terms as rows. Tables are searched in the order they were added, so the earliest one
 * with a non-empty text wins. Changing the current language raises an event, while adding a table
 * or setting the fallback does not.
 */
#include "engine/app/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Resources.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct LocalizationState {
    std::vector<LocalizationTable> tables;
    std::string current;
    std::string fallback;
    // Tells a fallback set to empty, which turns falling back off, from one never set, which is
    // taken from the tables.
    bool fallbackSet = false;
    Event<> languageChanged;
    // Terms already warned about; each is logged once until Reset, even if the language changes in
    // between.
    std::set<std::string, std::less<>> reportedMissing;
};

LocalizationState& LocalizationGlobals() {
    static LocalizationState s;
    return s;
}

struct LanguageCode {
    const char* code;
    const char* name;
};

// Codes are lower case because LanguageFromLocale lowers its input before comparing. Several codes
// may share a name, as nb, nn and no do.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},      {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},        {"zh", "Chinese"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},        {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},         {"el", "Greek"},      {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"is", "Icelandic"},      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},         {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "Serbo-Croatian"},
    {"hr", "Serbo-Croatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},           {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

}  // namespace

// ---- one table ----

LocalizationTable LocalizationTable::FromJson(const nlohmann::json& json, const std::string& where) {
    // Always throws, so the code after each check can rely on the condition it tested.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("Localization table \"" + where + "\": " + why);
    };
    if (!json.is_object()) fail("not a JSON object");
    // contains must come first: operator[] on a const JSON object has undefined behaviour for an
    // absent key.
    if (!json.contains("languages") || !json["languages"].is_array() || json["languages"].empty())
        fail("no \"languages\" list");
    LocalizationTable table;
    table.name_ = where;
    for (const auto& l : json["languages"]) {
        if (!l.is_string() || l.get<std::string>().empty()) fail("\"languages\" holds a non-text or empty entry");
        const std::string language = l.get<std::string>();
        // LanguageIndex returns the first match, so the column of a second entry could never be
        // reached.
        if (table.LanguageIndex(language) >= 0) fail("language \"" + language + "\" is listed twice");
        table.languages_.push_back(language);
    }
    if (!json.contains("terms") || !json["terms"].is_object()) fail("no \"terms\" object");
    std::size_t shortRows = 0;
    std::string shortOnes;
    for (const auto& [term, row] : json["terms"].items()) {
        if (!row.is_array()) fail("term \"" + term + "\" is not a list of texts");
        if (row.size() > table.languages_.size()) fail("term \"" + term + "\" has more texts than languages");
        // Counts every short row but names only the first three. With three languages, a term
        // "yes" holding two texts is listed as "yes" 2.
        if (row.size() < table.languages_.size() && ++shortRows <= 3)
            shortOnes += (shortOnes.empty() ? "\"" : ", \"") + term + "\" " + std::to_string(row.size());
        std::vector<std::string> cells;
        for (const auto& cell : row) {
            // A null keeps its place as an empty text, so later cells stay under their own
            // language: in ["Yes", null, "Ja"], "Ja" remains in column 2.
            if (cell.is_null()) cells.emplace_back();
            else if (cell.is_string()) cells.push_back(cell.get<std::string>());
            else fail("term \"" + term + "\" holds a text that is not a string");
        }
        table.terms_.emplace(term, std::move(cells));
    }
    // Allowed (a missing text falls back), but told: a row cut short is often a slip.
    if (shortRows > 0)
        Log::Warning("Localization table \"" + where + "\": " + std::to_string(shortRows) +
                     (shortRows == 1 ? " term has" : " terms have") + " fewer texts than its " +
                     std::to_string(table.languages_.size()) + " languages (" + shortOnes +
                     (shortRows > 3 ? ", ..." : "") + "); their other languages fall back");
    return table;
}

// The match is exact and case-sensitive; the index is also the column of that language in every
// row.
int LocalizationTable::LanguageIndex(std::string_view language) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == language) return static_cast<int>(i);
    return -1;
}

// Null covers an unknown language, an unknown term, a row too short for the column and an empty
// text, so callers treat them all as missing. The pointer refers to text inside the table and does
// not outlive it.
const std::string* LocalizationTable::Find(std::string_view term, std::string_view language) const {
    const int column = LanguageIndex(language);
    if (column < 0) return nullptr;
    auto it = terms_.find(term);
    if (it == terms_.end() || static_cast<std::size_t>(column) >= it->second.size()) return nullptr;
    const std::string& text = it->second[static_cast<std::size_t>(column)];
    return text.empty() ? nullptr : &text;
}

void LocalizationTable::Set(const std::string& term, const std::string& language, std::string text) {
    int column = LanguageIndex(language);
    if (column < 0) {
        // A new language goes at the end, so existing columns keep their meaning. Other rows are
        // not widened; Find checks the row's length instead.
        languages_.push_back(language);
        column = static_cast<int>(languages_.size()) - 1;
    }
    auto& row = terms_[term];
    // Cells skipped over become empty. Setting column 2 in a row of one text grows it to three and
    // leaves column 1 missing.
    if (row.size() <= static_cast<std::size_t>(column)) row.resize(static_cast<std::size_t>(column) + 1);
    row[static_cast<std::size_t>(column)] = std::move(text);
}

// ---- the manager ----

bool LocalizationManager::LoadTable(std::string_view resourcePath) {
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        Log::Error("Localization: table \"" + std::string(resourcePath) + "\" is missing or unreadable");
        return false;
    }
    try {
        // FromJson throws before anything is added, so a malformed table leaves the list as it
        // was.
        AddTable(LocalizationTable::FromJson(*json, std::string(resourcePath)));
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

// Adding may move the stored tables, so pointers to a table or its texts must not be kept across
// this call.
void LocalizationManager::AddTable(LocalizationTable table) {
    LocalizationGlobals().tables.push_back(std::move(table));
}

const std::vector<LocalizationTable>& LocalizationManager::tables() { return LocalizationGlobals().tables; }

// Languages come in order of first appearance: tables with English, French and French, German give
// English, French, German.
std::vector<std::string> LocalizationManager::languages() {
    std::vector<std::string> all;
    for (const auto& t : LocalizationGlobals().tables)
        for (const auto& l : t.languages())
            if (std::find(all.begin(), all.end(), l) == all.end()) all.push_back(l);
    return all;
}

bool LocalizationManager::HasLanguage(std::string_view language) {
    for (const auto& t : LocalizationGlobals().tables)
        for (const auto& l : t.languages())
            if (l == language) return true;
    return false;
}

const std::string& LocalizationManager::CurrentLanguage() { return LocalizationGlobals().current; }

// A language no table has is still accepted, with a warning, so it can be chosen before its table
// is loaded. Choosing the current one again raises nothing.
void LocalizationManager::SetCurrentLanguage(std::string_view language) {
    LocalizationState& s = LocalizationGlobals();
    if (s.current == language) return;
    if (!HasLanguage(language))
        Log::Warning("Localization: no table has the language \"" + std::string(language) + "\"; terms fall back");
    // Stored before the event is raised, so listeners that fetch texts get the new language.
    s.current = std::string(language);
    s.languageChanged.Raise();
}

Event<>& LocalizationManager::languageChanged() { return LocalizationGlobals().languageChanged; }

// Unless set, this is worked out on each call as the first language of the first table that has
// any; it is empty when there is none.
std::string LocalizationManager::FallbackLanguage() {
    const LocalizationState& s = LocalizationGlobals();
    if (s.fallbackSet) return s.fallback;
    for (const auto& t : s.tables)
        if (!t.languages().empty()) return t.languages().front();
    return {};
}

void LocalizationManager::SetFallbackLanguage(std::string language) {
    LocalizationGlobals().fallback = std::move(language);
    LocalizationGlobals().fallbackSet = true;
}

// On failure `text` is left untouched.
bool LocalizationManager::TryGetTranslation(std::string_view term, std::string_view language, std::string& text) {
    for (const auto& t : LocalizationGlobals().tables) {
        if (const std::string* found = t.Find(term, language)) {
            text = *found;
            return true;
        }
    }
    return false;
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    LocalizationState& s = LocalizationGlobals();
    std::string text;
    // The language is tried across all tables before the fallback is considered, so a later
    // table's text in the current language beats an earlier table's fallback text.
    if (!s.current.empty() && TryGetTranslation(term, s.current, text)) return text;
    const std::string fallback = FallbackLanguage();
    if (!fallback.empty() && TryGetTranslation(term, fallback, text)) return text;
    // insert reports true only for a term not seen before, which limits the warning to once per
    // term.
    if (s.reportedMissing.insert(std::string(term)).second)
        Log::Warning("Localization: no text for the term \"" + std::string(term) + "\"");
    return MissingTermText(term);
}

std::string LocalizationManager::MissingTermText(std::string_view term) {
    return "[missing: " + std::string(term) + "]";
}

std::string LocalizationManager::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@-");
    // "pt_BR.UTF-8" is cut at the underscore to "pt", giving Portuguese. Without a separator, end
    // is npos and the whole text is taken.
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The C and POSIX locales name no language; "C.UTF-8" also arrives here as "c".
    if (code == "c" || code == "posix") return "English";
    for (const auto& l : kLanguages)
        if (code == l.code) return l.name;
    return "Unknown";
}

// The first non-empty variable decides, in the order locale settings override each other. If its
// code is not in the list the result is "Unknown", and the later variables are not tried.
std::string LocalizationManager::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageFromLocale(value);
    }
    return "English";
}

void LocalizationManager::Reset() {
    LocalizationState& s = LocalizationGlobals();
    s.tables.clear();
    s.current.clear();
    s.fallback.clear();
    s.fallbackSet = false;
    s.languageChanged.Clear();
    s.reportedMissing.clear();
}

}  // namespace engine
