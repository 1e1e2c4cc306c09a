// The game's content files: the bundled ones load, and a wrong one is
// refused with a log line naming the file and the field, leaving the caller
// without it rather than half-filled.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/InputActions.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputActionsContent.h"
#include "game/input/InputData.h"
#include "game/sound/SoundCatalogue.h"
#include "support/GameTestKit.h"

namespace {

// Runs the loaders for input actions, input data and sounds against either the bundled data or a
// temporary folder with one wrong file. A test picks its source first, through UseBundledContent
// or UseFolder, since both redirect the global content path. Unlike a loader that throws, these
// report failure by their return value and a log line, so the refusal tests check the result and
// then search the lines captured by the fixture's `debug`.
class GameContentTest : public TestSupport::GameFixture {
protected:
    void UseBundledContent() { engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data"); }
    // Setting `folder` also tells TearDown that there is something to delete. All three subfolders
    // are made up front, so Write can put a file in whichever one a case names.
    void UseFolder() {
        folder = std::filesystem::path(ZEMT_BINARY_DIR) / ("game-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "StaticData");
        std::filesystem::create_directories(folder / "Input");
        std::filesystem::create_directories(folder / "Sounds");
        engine::Application::SetContentPath(folder.string());
    }
    // Call UseFolder first: with `folder` still empty the path would be taken relative to the
    // working directory. The stream closes at the end of the statement, so the file is complete
    // when a loader opens it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder / path) << text; }
    // Looks for the text anywhere in any captured line, so the wording around a field or file name
    // is free to change.
    bool LoggedPart(const std::string& part) const {
        for (const auto& l : debug->lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void TearDown() override {
        // Tests on the bundled data leave `folder` empty and have nothing to remove.
        if (!folder.empty()) std::filesystem::remove_all(folder);
        GameFixture::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(GameContentTest, TheBundledFilesLoad) {
    UseBundledContent();
    Components::InputActionsComponent actions;
    ASSERT_TRUE(Game::InputActionsContent::Load(actions));
    EXPECT_EQ(actions.Actions()->actionMaps().size(), 2u);
    engine::InputAction* jump = nullptr;
    // The lookup goes by the identifier's number; the action comes back through the second
    // argument.
    EXPECT_TRUE(actions.TryGetInputAction(160593506, jump));
    auto data = Game::InputData::Load();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetVector2("Movement"), glm::vec2(0.f));
    // A key is bound to its type: Movement is held as a vector, so asking for it as a float throws
    // instead of giving zero.
    EXPECT_THROW(data->GetFloat("Movement"), Game::InputDataKeyError);
    auto catalogue = Game::SoundCatalogue::Load();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->sounds.size(), 5u);
    EXPECT_GT(catalogue->sounds.front().AudioClip->length(), 0.f);
}

struct BadFile {
    const char* name;
    // Its folder and file name decide which loader the test body calls.
    const char* path;
    const char* text;
    // Text that has to appear somewhere in the log, usually the path of the wrong field.
    const char* logged;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadGameContentTest : public GameContentTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadGameContentTest, IsRefusedNamingTheFileAndTheField) {
    UseFolder();
    const BadFile& c = GetParam();
    Write(c.path, c.text);
    // A good clip for the sound cases that refer to "Sounds/Ok": they must fail on their own field
    // and not on a missing clip.
    Write("Sounds/Ok.json", R"({"length": 1})");
    // The loaders take the path without its ending, so the five characters of ".json" are cut:
    // "StaticData/Sounds.json" becomes "StaticData/Sounds".
    const std::string path = std::string(c.path).substr(0, std::string(c.path).size() - 5);
    // Starts as true, so a case that reached no loader would fail.
    bool loaded = true;
    // rfind with position 0 only matches at the start, which makes this a prefix test.
    if (path.rfind("Input/", 0) == 0) {
        Components::InputActionsComponent actions;
        loaded = Game::InputActionsContent::Load(actions, path);
        // A refused file must leave the component with no action asset at all, even where the maps
        // themselves were readable.
        EXPECT_EQ(actions.Actions(), nullptr);
    } else if (path.find("InputData") != std::string::npos) {
        loaded = Game::InputData::Load(path) != nullptr;
    } else {
        loaded = Game::SoundCatalogue::Load(path) != nullptr;
    }
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(LoggedPart(c.logged)) << (debug->lines.empty() ? "" : debug->lines.back());
    EXPECT_TRUE(LoggedPart(path)) << (debug->lines.empty() ? "" : debug->lines.back());
}

// Every text is valid JSON. Some cases are wrong only in relation to something else: the setting
// names "Fly" while the map has just "Move", and "Sounds/Gone" is a clip that is not written to
// the folder. For the bad control the log is searched for the control's name instead of a field
// path.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadGameContentTest,
    ::testing::Values(
        BadFile{"InputDataVectorNotAPair", "StaticData/InputData.json", R"({"vector2": {"Movement": [1]}})",
                "vector2.Movement"},
        BadFile{"InputDataBoolNotABool", "StaticData/InputData.json", R"({"bool": {"Jump": 1}})", "bool.Jump"},
        BadFile{"ActionsSettingForAnUnknownAction", "Input/Actions.json",
                R"({"maps": [{"name": "P", "actions": [{"name": "Move"}]}],
                    "settings": [{"ActionName": "Fly", "Identifier": "Fly"}]})",
                "settings[0].ActionName"},
        BadFile{"ActionsWithABadControl", "Input/Actions.json",
                R"({"maps": [{"name": "P", "actions": [{"name": "Move", "bindings": ["<Keyboard>/nokey"]}]}]})",
                "nokey"},
        BadFile{"CatalogueMissingClip", "StaticData/Sounds.json",
                R"({"sounds": [{"SoundIdentifier": "SpawnFX", "AudioClip": "Sounds/Gone",
                                "SoundCustomVolumeIdentifier": "Low"}]})",
                "sounds[0].AudioClip"},
        BadFile{"CatalogueUnknownType", "StaticData/Sounds.json",
                R"({"sounds": [{"SoundIdentifier": "SpawnFX", "AudioClip": "Sounds/Ok", "SoundType": "Loud",
                                "SoundCustomVolumeIdentifier": "Low"}]})",
                "sounds[0].SoundType"},
        BadFile{"CatalogueEntryWithoutLevel", "StaticData/Sounds.json",
                R"({"sounds": [{"SoundIdentifier": "SpawnFX", "AudioClip": "Sounds/Ok"}]})",
                "sounds[0].SoundCustomVolumeIdentifier"}));

}  // namespace
