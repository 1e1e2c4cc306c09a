/*
 * Checks how a term is turned into text for the current language, how tables are read and joined,
 * and how the system language is taken from the environment. The localization state is static and
 * shared, so each test that needs tables first creates an Engine and adds or loads them while it
 * is alive. The fixture tests share one small table whose gaps are deliberate, and the content
 * tests read the same text from disk. The environment tests create no Engine and put the process's
 * variables back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Localization.h"
#include "engine/driver/Engine.h"
#include "support/EngineTestKit.h"

namespace {

using namespace engine;
using enginetest::LogCapture;
using enginetest::ScratchFolder;

// The gaps drive the expectations below: "Change" has no third cell, "Your" is null in Russian and
// empty in Turkish, and "BODY" has no English text and no Turkish cell. The last test of table
// loading counts "Change" and "BODY" as short rows, but not "Your", which has three cells.
const char* kTerms = R"({
  "languages": ["English", "Russian", "Turkish"],
  "terms": {
    "Take":   ["Take", "Взять", "Al"],
    "Change": ["Change", "Заменить"],
    "Your":   ["Your", null, ""],
    "BODY":   [null, "ТЕЛО"]
  }
})";

class LocalizationTest : public ::testing::Test {
protected:
    // The engine member is constructed before SetUp runs, so the table is added to a run that has
    // already begun. A new Engine starts without tables, so one added earlier would be gone.
    void SetUp() override {
        LocalizationManager::AddTable(LocalizationTable::FromJson(nlohmann::json::parse(kTerms), "Terms"));
    }
    Engine engine;
};

// No fallback is set at first, and the short and empty cells resolve to the English text, so
// English is the fallback here by default.
TEST_F(LocalizationTest, LookupTriesCurrentThenFallbackThenMarks) {
    LogCapture log;
    LocalizationManager::SetCurrentLanguage("Turkish");
    EXPECT_EQ(LocalizationManager::GetTranslation("Take"), "Al");
    EXPECT_EQ(LocalizationManager::GetTranslation("Change"), "Change") << "short row falls back to English";
    EXPECT_EQ(LocalizationManager::GetTranslation("Your"), "Your") << "an empty cell falls back";
    EXPECT_EQ(LocalizationManager::GetTranslation("BODY"), LocalizationManager::MissingTermText("BODY"))
        << "missing in Turkish and in the fallback";
    EXPECT_EQ(LocalizationManager::GetTranslation("Nope"), "[missing: Nope]");
    LocalizationManager::GetTranslation("Nope");
    // The two warnings are one for "BODY" and one for "Nope"; the second lookup of "Nope" adds
    // none, and neither do "Change" and "Your", which the fallback answers.
    EXPECT_EQ(log.warnings.size(), 2u) << "each missing term is reported once";

    LocalizationManager::SetFallbackLanguage("Russian");
    EXPECT_EQ(LocalizationManager::GetTranslation("BODY"), "ТЕЛО");
    std::string text;
    // A lookup that names its language does not use the fallback: "BODY" has no Turkish cell, so
    // this is false although the line above has just found the Russian text.
    EXPECT_FALSE(LocalizationManager::TryGetTranslation("BODY", "Turkish", text));
}

TEST_F(LocalizationTest, LanguageChangeRaisesOneEventAndChangesEveryLookup) {
    int changes = 0;
    LocalizationManager::languageChanged().Add([&] { ++changes; });
    // The event must have been raised by the time SetCurrentLanguage returns, since no frame is
    // run before the count is read.
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalizationManager::GetTranslation("Take"), "Взять");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(changes, 1) << "setting the same language is no change";
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(LocalizationManager::GetTranslation("Take"), "Take");
}

TEST_F(LocalizationTest, LaterTablesAddTermsAndLanguages) {
    // This table lists German first and has no text for "Other" in German, so it tests both the
    // merging of languages and the fallback across tables.
    LocalizationTable extra;
    extra.Set("Take", "German", "Nehmen");
    extra.Set("Other", "English", "Other");
    LocalizationManager::AddTable(std::move(extra));
    // Languages keep the order in which they were first met: English is already known and keeps
    // its place, and German goes to the end.
    EXPECT_EQ(LocalizationManager::languages(), (std::vector<std::string>{"English", "Russian", "Turkish", "German"}));
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(LocalizationManager::GetTranslation("Take"), "Nehmen");
    // "Other" has English text alone, so with German current it comes from the fallback.
    EXPECT_EQ(LocalizationManager::GetTranslation("Other"), "Other");
}

TEST(LocalizationContentTest, TablesLoadFromContentAndBadOnesAreNamed) {
    ScratchFolder content("l10n");
    content.Write("Localization/Terms.json", kTerms);
    content.Write("Localization/Bad.json", R"({"languages": ["English", "English"], "terms": {}})");
    content.Write("Localization/Wide.json", R"({"languages": ["English"], "terms": {"Take": ["Take", "Взять"]}})");
    Engine engine;
    Application::SetContentPath(content.str());
    LogCapture log;
    EXPECT_TRUE(LocalizationManager::LoadTable("Localization/Terms"));
    EXPECT_FALSE(LocalizationManager::LoadTable("Localization/Bad"));
    EXPECT_FALSE(LocalizationManager::LoadTable("Localization/Wide"));
    EXPECT_FALSE(LocalizationManager::LoadTable("Localization/Missing"));
    // One error for each refused table, in the order of the calls: a repeated language, a row with
    // two texts for one language, and a file that does not exist.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("Localization/Bad"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("listed twice"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("more texts than languages"), std::string::npos) << log.errors[1];
    // A refused table leaves nothing behind; "Terms" is the one that was added.
    EXPECT_EQ(LocalizationManager::tables().size(), 1u);
    // A row with fewer texts than languages is told once per table.
    EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(),
                         R"(Localization table "Localization/Terms": 2 terms have fewer texts than its 3 )"
                         R"(languages ("BODY" 2, "Change" 2); their other languages fall back)"),
              1);
}

TEST(LocalizationContentTest, EngineRunStartsWithoutTablesOrListeners) {
    {
        // The inner block destroys the first engine before the second is constructed, so two runs
        // follow each other and do not overlap.
        Engine first;
        LocalizationManager::AddTable(LocalizationTable::FromJson(nlohmann::json::parse(kTerms), "Terms"));
        LocalizationManager::SetCurrentLanguage("Russian");
        LocalizationManager::languageChanged().Add([] {});
    }
    Engine second;
    EXPECT_TRUE(LocalizationManager::tables().empty());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_EQ(LocalizationManager::languageChanged().Count(), 0u);
}

// A null pointer means the variable is unset, while "" means it is set but empty; the two are
// applied differently by Set.
struct LocaleCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        for (const char* v : kVariables) {
            // The value is copied into a string at once, because the pointer from getenv may stop
            // being valid when setenv changes the variable. An empty optional keeps "was unset"
            // apart from "was empty".
            const char* old = std::getenv(v);
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
    }
    void TearDown() override {
        // saved_ was filled in the order of kVariables, so the same index finds the variable and
        // its old value.
        for (std::size_t i = 0; i < 3; ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* variable, const char* value) {
        if (value) ::setenv(variable, value, 1);
        else ::unsetenv(variable);
    }
    static constexpr const char* kVariables[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(SystemLanguageTest, ComesFromTheEnvironment) {
    const LocaleCase c = GetParam();
    Set("LC_ALL", c.lcAll);
    Set("LC_MESSAGES", c.lcMessages);
    Set("LANG", c.lang);
    EXPECT_EQ(LocalizationManager::SystemLanguage(), c.expected);
}

// LC_ALL goes before LC_MESSAGES, which goes before LANG, and an empty value is passed over: with
// LC_ALL "" and "be_BY" next, LANG's "en_US" is not reached. "C" does count as a value and gives
// English in spite of "ru_RU". Nothing set also gives English, but a code that is not known gives
// "Unknown".
INSTANTIATE_TEST_SUITE_P(Cases, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"LangOnly", nullptr, nullptr, "ru_RU.UTF-8", "Russian"},
                                           LocaleCase{"LcAllWins", "tr_TR.UTF-8", "de_DE", "ru_RU.UTF-8", "Turkish"},
                                           LocaleCase{"MessagesBeforeLang", "", "be_BY", "en_US", "Belarusian"},
                                           LocaleCase{"Modifier", nullptr, nullptr, "sr_RS@latin", "Serbo-Croatian"},
                                           LocaleCase{"PosixIsEnglish", "C", nullptr, "ru_RU", "English"},
                                           LocaleCase{"Unset", nullptr, nullptr, nullptr, "English"},
                                           LocaleCase{"UnknownCode", nullptr, nullptr, "xx_YY", "Unknown"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
