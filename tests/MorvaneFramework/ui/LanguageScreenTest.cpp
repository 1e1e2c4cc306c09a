// The language screen: a button per language, the check mark on the current
// one, and a click that switches the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MorvaneFramework/ui/LanguageScreen.h"
#include "engine/app/Localization.h"
#include "engine/driver/Engine.h"

namespace {

using namespace MorvaneFramework;

// Checks the language screen through its real buttons: enabling the screen fills the grid from the
// language list, and a click on a button changes the current language in the shared data. The
// check marks are expected to follow that data. The fixture sets up three languages and a button
// template, and Screen() builds a screen on top of them. Languages, data and template are all
// linked by raw pointers, so they live in the fixture for the whole test.
class LanguageScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each language is held by a unique_ptr, so the raw pointers stored in data stay valid
        // when the vector grows. The order of the codes is also the order of the buttons.
        for (const char* code : {"English", "Russian", "Turkish"}) {
            auto& language = languages.emplace_back(std::make_unique<Language>());
            language->Name = std::string(code) + " name";
            language->LanguageCode = code;
            language->Flag = std::string("Flags/") + code;
            language->language = language.get();
            data.LanguagesList.push_back(language.get());
        }
        data.defaultLanguage = languages[0].get();
        // Russian is current while English is the default, so a mark on the second button can't
        // come from falling back to the default.
        data.SetCurrentLanguage(languages[1].get());

        // The button template: background, flag, check mark, label, button.
        prefabObject = engine::GameObject::Create("LanguageButton");
        prefabObject->SetActive(false);
        prefab = prefabObject->AddComponent<UILanguageButton>();
        prefab->background = prefabObject->AddComponent<engine::Image>();
        prefab->button = prefabObject->AddComponent<engine::Button>();
        prefab->flagIcon = engine::GameObject::Create("Flag", prefabObject->transform())->AddComponent<engine::Image>();
        prefab->checkIcon = engine::GameObject::Create("Check", prefabObject->transform());
        prefab->languageNameMesh =
            engine::GameObject::Create("Name", prefabObject->transform())->AddComponent<engine::TextLabel>();
        prefab->selectedBackgroundColor = {0.f, 1.f, 0.f, 1.f};
        prefab->defaultBackgroundColor = {1.f, 1.f, 1.f, 1.f};
    }
    // Builds the screen inactive and activates it once its fields are set, because enabling it
    // creates the buttons. The "Leftover" child stands for content already in the grid, which has
    // to be cleared first.
    UILanguageScreen* Screen() {
        auto* object = engine::GameObject::Create("LanguageScreen");
        object->SetActive(false);
        auto* grid = engine::GameObject::Create("Grid", object->transform());
        engine::GameObject::Create("Leftover", grid->transform());
        auto* screen = object->AddComponent<UILanguageScreen>();
        screen->buttonPrefab = prefab;
        screen->gridParent = grid->transform();
        screen->localizationData = &data;
        object->SetActive(true);
        return screen;
    }
    // One flag per button in list order, so {false, true, false} means that Russian alone is
    // marked.
    static std::vector<bool> Checks(const UILanguageScreen& screen) {
        std::vector<bool> checks;
        for (UILanguageButton* b : screen.LanguageButtons()) checks.push_back(b->checkIcon->activeSelf());
        return checks;
    }

    engine::Engine driver;
    std::vector<std::unique_ptr<Language>> languages;
    LocalizationData data;
    engine::GameObject* prefabObject = nullptr;
    UILanguageButton* prefab = nullptr;
};

TEST_F(LanguageScreenTest, ButtonsShowEachLanguageAndMarkTheCurrentOne) {
    UILanguageScreen* screen = Screen();
    // Runs a frame before counting children, so that the removal of the leftover is complete: 3
    // buttons remain, not 4.
    driver.RunFrame(0.1f);
    ASSERT_EQ(screen->LanguageButtons().size(), 3u);
    EXPECT_EQ(screen->gridParent->childCount(), 3);  // the leftover is gone
    UILanguageButton* turkish = screen->LanguageButtons()[2];
    EXPECT_EQ(turkish->languageNameMesh->text(), "Turkish name");
    EXPECT_NE(turkish->flagIcon, prefab->flagIcon);  // the copy's own parts
    EXPECT_EQ(Checks(*screen), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(screen->LanguageButtons()[1]->background->color, prefab->selectedBackgroundColor);

    int changes = 0;
    data.OnCurrentLanguageChanged.Subscribe([&] { ++changes; });
    // The click reaches the data, the engine's localization and the marks of all three buttons
    // within the call; no frame is run in between.
    turkish->button->onClick.Invoke();
    EXPECT_EQ(data.CurrentLanguage(), languages[2].get());
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "Turkish");
    EXPECT_EQ(Checks(*screen), (std::vector<bool>{false, false, true}));

    // Disabled and enabled again, a button still raises once per click.
    turkish->SetEnabled(false);
    turkish->SetEnabled(true);
    turkish->button->onClick.Invoke();
    // One change from each click. The second click counts even though Turkish is already current,
    // and a listener added twice on enabling would make this 3.
    EXPECT_EQ(changes, 2);
}

}  // namespace
