// The game's language: chosen from the device language, pushed to the term
// tables, and shown again by every visible localised text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "MorvaneFramework/app/Localization.h"
#include "engine/app/Localization.h"
#include "engine/driver/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/ScriptLocalization.h"
#include "support/RecordingDebug.h"

namespace {

using MorvaneFramework::Language;
using MorvaneFramework::LocalizationData;

// Gives each test a small term table and two languages, with English as the default. The term
// manager and the debug sink are static, so both are set up before a test and put back after it.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        debug = std::make_shared<TestSupport::RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
        engine::LocalizationManager::Reset();
        engine::LocalizationTable table;
        table.Set("Take", "English", "Take");
        table.Set("Take", "Russian", "Взять");
        // Turkish has a term here but is missing from `LanguagesList` below, so a Turkish device
        // finds no selectable language even though a translation exists.
        table.Set("Take", "Turkish", "Al");
        table.Set("Tornado warning", "English", "Tornado!");
        table.Set("Tornado warning", "Russian", "Торнадо!");
        // Only English is given, which lets a test switch to Russian and watch this term fall
        // back.
        table.Set("Your", "English", "Your");
        engine::LocalizationManager::AddTable(table);
        english = Make("English");
        russian = Make("Russian");
        data.defaultLanguage = english;
        data.LanguagesList = {english, russian};
    }
    void TearDown() override {
        // The localised texts go before the tables they read are reset, and the recorder is
        // replaced last so that it catches no lines from later tests.
        engine.scene().Clear();
        engine::LocalizationManager::Reset();
        ZEMTFramework::Core::ZEMTDebug::Init(std::make_shared<ZEMTFramework::Core::NullDebug>());
    }
    // The fixture owns each language through a unique_ptr, so the returned pointer stays valid
    // when the vector grows. The name set here also appears in the log lines the tests expect, as
    // in "Russian (Language)".
    Language* Make(const std::string& code) {
        languages.push_back(std::make_unique<Language>());
        Language* l = languages.back().get();
        l->SetName(code);
        l->LanguageCode = code;
        l->Name = code;
        l->language = l;
        return l;
    }
    // Compares whole lines, so the expected texts must match the logged wording letter for letter.
    bool Logged(const std::string& line) const {
        for (const auto& l : debug->lines)
            if (l == line) return true;
        return false;
    }

    engine::Engine engine;
    std::shared_ptr<TestSupport::RecordingDebug> debug;
    std::vector<std::unique_ptr<Language>> languages;
    Language* english = nullptr;
    Language* russian = nullptr;
    LocalizationData data;
};

TEST_F(LocalizationTest, ABelarusianDeviceSelectsRussian) {
    ::setenv("LC_ALL", "be_BY.UTF-8", 1);
    int changes = 0;
    data.OnCurrentLanguageChanged.Subscribe([&] { ++changes; });
    // The device language is taken from the locale during this call, so the variable has to be set
    // before it and can be removed straight after.
    data.SetCurrentLanguageFromApplication();
    ::unsetenv("LC_ALL");
    EXPECT_EQ(data.CurrentLanguage(), russian);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_TRUE(Logged("SetCurrent Russian (Language)"));
    EXPECT_EQ(changes, 1);
    // Choosing it again still pushes and tells.
    data.SetCurrentLanguage(russian);
    // The count goes from 1 to 2 although Russian was already current, so listeners must expect a
    // notice without a real change.
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, OtherDevicesGetEnglishOrTheDefaultWithALogLine) {
    // With Russian as the default the two paths can be told apart: German gives English by rule,
    // while Turkish gives the default. Had English stayed the default, both would end at the same
    // language.
    data.defaultLanguage = russian;
    data.SetCurrentLanguageFromSystemLanguage("German");
    EXPECT_EQ(data.CurrentLanguage(), english);
    data.SetCurrentLanguageFromSystemLanguage("Turkish");
    EXPECT_EQ(data.CurrentLanguage(), russian);
    EXPECT_TRUE(Logged("No language found for Turkish, Use default language Russian (Language)"));

    EXPECT_EQ(data.GetLanguage("English"), english);
    // An unknown code returns the default language rather than null, and leaves a log line.
    EXPECT_EQ(data.GetLanguage("Klingon"), russian);
    EXPECT_TRUE(Logged("Requested language not finded in Localization Data"));
}

TEST_F(LocalizationTest, ALanguageChangeRelabelsTheVisibleTextsAndMissingTermsFallBack) {
    auto* root = engine::RectTransform::Create("Root");
    root->gameObject()->AddComponent<engine::Canvas>();
    // Builds a label under the canvas with a localised text beside it on the same object. Setting
    // the term fills the label at once in the current language, as no frame is run before the
    // texts are checked.
    auto makeLabel = [&](const char* name, const char* term) {
        auto* rect = engine::RectTransform::Create(name, root);
        auto* label = rect->gameObject()->AddComponent<engine::TextLabel>();
        auto* localized = rect->gameObject()->AddComponent<Game::LocalizedText>();
        localized->SetTerm(term);
        return label;
    };
    data.SetCurrentLanguage(english);
    engine::TextLabel* take = makeLabel("Take", "Take");
    engine::TextLabel* your = makeLabel("Your", "Your");
    engine::TextLabel* none = makeLabel("None", "No such term");
    EXPECT_EQ(take->text(), "Take");

    data.SetCurrentLanguage(russian);
    EXPECT_EQ(take->text(), "Взять");
    EXPECT_EQ(your->text(), "Your");  // no Russian text: the fallback language's
    // A term found in no language shows the manager's marker text. The expected value is asked
    // from the manager, so the test does not depend on how that marker looks.
    EXPECT_EQ(none->text(), engine::LocalizationManager::MissingTermText("No such term"));

    // A hidden text is relabelled when it shows again.
    take->gameObject()->SetActive(false);
    // The change reaches only visible texts, so the hidden label keeps its Russian text until it
    // is activated.
    data.SetCurrentLanguage(english);
    EXPECT_EQ(take->text(), "Взять");
    take->gameObject()->SetActive(true);
    EXPECT_EQ(take->text(), "Take");
}

TEST_F(LocalizationTest, ScriptTermsFollowTheCurrentLanguage) {
    data.SetCurrentLanguage(english);
    EXPECT_EQ(Game::ScriptLocalization::Tornado_warning(), "Tornado!");
    // Index 0 gives the same text as the tornado term, and both are looked up at the time of the
    // call, so the language change below needs no refresh.
    EXPECT_EQ(Game::ScriptLocalization::CataclysmWarning(0), "Tornado!");
    data.SetCurrentLanguage(russian);
    EXPECT_EQ(Game::ScriptLocalization::Take(), "Взять");
    EXPECT_EQ(Game::ScriptLocalization::CataclysmWarning(0), "Торнадо!");
    // The two indexed lookups treat a bad index differently: the warning throws, while the part
    // label returns an empty string. A caller of CataclysmWarning must therefore keep its index in
    // range.
    EXPECT_THROW(Game::ScriptLocalization::CataclysmWarning(4), std::out_of_range);
    EXPECT_EQ(Game::ScriptLocalization::PartLabel(9), "");
}

}  // namespace
