// Every term the bundled content asks for, and every term the code shows,
// has a text in every bundled language: a missing one would show the player
// the missing-term marker (or, for a language other than the fallback, the
// fallback's text). The walk reads all of data/: the UI templates, scenes
// and scriptable assets, by the fields that name terms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Localization.h"
#include "game/localization/ScriptLocalization.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kBundledData = fs::path(ZEMT_SOURCE_DIR) / "data";

struct AskedTerm {
    std::string term;
    std::string where;  // file and field
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The fields that hold a term: "term", "...Term" ("countTerm", "typeTerm",
// "loadingAdTerm", ...), the values of "...TermsMap", and the few the
// assets name otherwise. A funny-skin type button's type name is the term
// of its grid's title; a case's skins and currencies are shown by name.
void CollectTerms(const json& node, const std::string& file, const std::string& path, bool scriptable,
                  std::vector<AskedTerm>& out) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            CollectTerms(node[i], file, path + "[" + std::to_string(i) + "]", scriptable, out);
        return;
    }
    if (!node.is_object()) return;
    const bool funnyTypeButton = node.value("type", "") == "UIFunnySkinTypePickButton";
    for (const auto& [key, value] : node.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        const bool named = key == "term" || EndsWith(key, "Term") || EndsWith(key, "term") ||
                           (funnyTypeButton && key == "skinType") ||
                           // In the UI these name labels; in assets they are terms.
                           (scriptable && (key == "caseName" || key == "unlockDescription" || key == "title" ||
                                           key == "description" || key == "shortDescription"));
        if (named && value.is_string() && !value.get<std::string>().empty()) {
            out.push_back({value.get<std::string>(), file + ": " + at});
        } else if (scriptable && key == "SkinList" && value.is_array()) {
            // A case's result names the skin it gives (and a currency item its currency).
            for (std::size_t i = 0; i < value.size(); ++i)
                if (value[i].is_string())
                    out.push_back({value[i].get<std::string>(), file + ": " + at + "[" + std::to_string(i) + "]"});
        } else if (scriptable && key == "Definition" && value.is_string()) {
            out.push_back({value.get<std::string>(), file + ": " + at});
        } else if (EndsWith(key, "TermsMap") && value.is_object()) {
            for (const auto& [entry, term] : value.items())
                if (term.is_string()) out.push_back({term.get<std::string>(), file + ": " + at + "." + entry});
        }
        CollectTerms(value, file, at, scriptable, out);
    }
}

std::vector<AskedTerm> BundledTerms() {
    std::vector<AskedTerm> terms;
    for (const auto& entry : fs::recursive_directory_iterator(kBundledData)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), kBundledData).generic_string();
        if (file.rfind("Localization/", 0) == 0) continue;
        std::ifstream in(entry.path());
        const json content = json::parse(in, nullptr, false);
        if (content.is_discarded()) continue;  // the content tests report bad files
        CollectTerms(content, file, "", file.rfind("Scriptable/", 0) == 0, terms);
    }
    return terms;
}

engine::LocalizationTable BundledTable() {
    std::ifstream in(kBundledData / "Localization/Terms.json");
    return engine::LocalizationTable::FromJson(json::parse(in), "Localization/Terms.json");
}

TEST(BundledTermsTest, EveryTermTheContentAsksForHasATextInEveryLanguage) {
    const engine::LocalizationTable table = BundledTable();
    ASSERT_GE(table.languages().size(), 2u);
    const std::vector<AskedTerm> asked = BundledTerms();
    // The walk does find the screens' terms (a broken walk would pass).
    std::set<std::string> names;
    for (const AskedTerm& a : asked) names.insert(a.term);
    for (const char* known :
         {"CASES_COUNT", "SKINS_HEAD", "RARITY_EPIC", "HAT", "LEADERBOARD_ANONYMOUS", "Cool Hat", "Gems"})
        EXPECT_TRUE(names.count(known)) << known << " is not among the terms the walk found";
    for (const AskedTerm& a : asked)
        for (const std::string& language : table.languages())
            EXPECT_NE(table.Find(a.term, language), nullptr)
                << a.where << " asks for the term \"" << a.term << "\", which has no " << language << " text";
}

TEST(BundledTermsTest, EveryTermTheCodeShowsHasATextInEveryLanguage) {
    engine::LocalizationManager::Reset();
    engine::LocalizationManager::AddTable(BundledTable());
    // No fallback: a language's own gap shows as the marker.
    engine::LocalizationManager::SetFallbackLanguage("");
    for (const std::string& language : engine::LocalizationManager::languages()) {
        engine::LocalizationManager::SetCurrentLanguage(language);
        std::vector<std::string> shown;
        for (int cataclysm = 0; cataclysm < 4; ++cataclysm)
            shown.push_back(Game::ScriptLocalization::CataclysmWarning(cataclysm));
        for (int part = 0; part < 5; ++part) shown.push_back(Game::ScriptLocalization::PartLabel(part));
        for (auto* term : {&Game::ScriptLocalization::Take, &Game::ScriptLocalization::Change,
                           &Game::ScriptLocalization::Other, &Game::ScriptLocalization::Your})
            shown.push_back(term());
        for (const std::string& text : shown)
            EXPECT_EQ(text.find("[missing: "), std::string::npos) << language << ": " << text;
    }
    engine::LocalizationManager::Reset();
}

}  // namespace
