// The services' bundled static data loads, and the lookups over it answer as
// the configuration says; a wrong file is named with its field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Application.h"
#include "game/data/CharacterService.h"
#include "game/data/ConfigService.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/InputData.h"
#include "game/input/WebInputService.h"
#include "game/input/WebInputServiceDescription.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/LockServices.h"
#include "game/services/ServiceLocator.h"
#include "support/GameTestKit.h"

namespace {

using namespace Game;

// Loads the services' JSON through the same entry points the game uses and checks the answers. The
// fixture points the content path at the source tree's data folder and supplies setting factories
// that remember what they handed out, so a test can look at the very object a service writes to. A
// second fixture builds on it, turns the content path to a temporary folder holding one wrong
// file, and expects a ContentError whose Field names the wrong spot. The content path is global
// state, so each SetUp or test sets it before it loads anything.
class ServiceContentTest : public TestSupport::GameFixture {
protected:
    // The base fixture comes up first, then the content path and the assets are filled in. The web
    // input description's reader is registered here too, ahead of any test that loads one.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        // Every key names a setting of its own.
        assets.boolSetting = [this](const std::string& key) { return Remember(bools, key); };
        assets.floatSetting = [this](const std::string& key) { return Remember(floats, key); };
        assets.inputData = [] { return std::make_shared<InputData>(); };
        WebInputServiceDescription::RegisterDescriptionReader();
    }
    // The first request for a key makes operator[] insert a null pointer, which is then replaced
    // by a new setting; later requests get that same pointer. A lock service and the test that
    // both ask for "PlayerMoveLocked" therefore share one object.
    template <typename T>
    static std::shared_ptr<SettingValue<T>> Remember(std::map<std::string, std::shared_ptr<SettingValue<T>>>& map,
                                                     const std::string& key) {
        auto& setting = map[key];
        if (!setting) setting = std::make_shared<SettingValue<T>>();
        return setting;
    }
    // The setting callbacks in here capture `this` and write into the two maps below, so a copy of
    // the assets must not be used once the fixture is gone.
    ServiceAssets assets;
    std::map<std::string, std::shared_ptr<SettingValue<bool>>> bools;
    std::map<std::string, std::shared_ptr<SettingValue<float>>> floats;
};

TEST_F(ServiceContentTest, TheBundledDescriptionsBuildTheBootServices) {
    // The library also lists the app services' descriptions, read with the
    // service boot (tests/DunroFramework); these are the game's own kinds.
    DescriptionsLibrary library;
    for (const char* name :
         {"MoveLockServiceDescription", "CameraLockServiceDescription", "WebInputServiceDescription"})
        library.Descriptions.push_back(
            DescriptionsContent::LoadDescription(std::string("StaticData/Services/") + name, assets));
    // The list is complete before Init runs, and the lookups by number come after it.
    library.Init();
    auto moveLock = library.GetMoveLockServiceDescription(-988081744)->GetService();
    // One locker is enough to lock: after UpdateLocal the shared setting reads true. The later
    // `at` throws when no description asked for that key, so a misspelt key in the bundled file
    // fails here as well.
    moveLock->AddLocker(3);
    moveLock->UpdateLocal();
    EXPECT_TRUE(bools.at("PlayerMoveLocked")->GetValue());
    // No locker was added to the camera, so this only shows that the update runs on a service
    // built from the file.
    library.GetCameraLockServiceDescription(-1783357531)->GetService()->UpdateLocal();
    EXPECT_NE(library.GetWebInputServiceDescription(1294409276)->GetService(), nullptr);
    // A map's count is 0 or 1, so this tells that the float setting was requested under exactly
    // this key.
    EXPECT_EQ(floats.count("Sensitivity"), 1u);
}

TEST_F(ServiceContentTest, TheBundledConfigurationAnswersItsLookups) {
    auto config = std::make_shared<ConfigService>();
    config->Init();
    // The configuration is published before the other services are initialised, so it is in place
    // for whichever of them looks it up.
    ServiceLocator::SetService<ConfigService>(config);
    // ASSERT stops the test here, because the next line dereferences the result.
    ASSERT_NE(config->GetTrailConfig(847412556), nullptr);
    EXPECT_EQ(config->GetTrailConfig(847412556)->name, "NoTrail");
    // An id that is not configured answers null instead of throwing, so callers have to check.
    EXPECT_EQ(config->GetTrailConfig(12345), nullptr);
    ASSERT_NE(config->GetFactoryStaticData(), nullptr);
    // A lower bound, so adding spawn points to the data does not break the test, while dropping
    // below five does.
    EXPECT_GE(config->GetFactoryStaticData()->SpawnPoints.size(), 5u);
    ASSERT_NE(config->GetCataclysmStaticData(), nullptr);
    // The order of the list in the file counts: this entry has to stay last.
    EXPECT_EQ(config->GetCataclysmStaticData()->Phase2Cataclysms.back(), Cataclysm::MrBlack);
    EXPECT_NE(config->GetCharacterFaceSprite(BodyType::Ninja), nullptr);
    EXPECT_EQ(config->GetCharacterFaceSprite(BodyType::Unknown), nullptr);
    EXPECT_NE(config->GetRedGreenLightConfig(), nullptr);
    EXPECT_NE(config->GetBabyPhaseStaticData(), nullptr);

    CharacterService characters;
    characters.Init();
    EXPECT_FALSE(characters.GetAvailableCharactersInStore().empty());
    // The store's order is pinned too, with Noobie in front.
    EXPECT_EQ(characters.GetAvailableCharactersInStore().front().BodyType, BodyType::Noobie);
    EXPECT_TRUE(characters.IsValidCharacterForScene(BodyType::Ninja, ModeId::MainMode));
    // Listed only as optional: still valid.
    EXPECT_TRUE(characters.IsValidCharacterForScene(BodyType::TungTung, ModeId::MainMode));
    // Validity depends on the pair, not the character alone: Ninja is accepted for MainMode just
    // above and turned down for Parkour.
    EXPECT_FALSE(characters.IsValidCharacterForScene(BodyType::Ninja, ModeId::Parkour));
    // The lookup has a third outcome besides true and false. For this mode it throws, so a caller
    // cannot treat every refusal as a plain false.
    EXPECT_THROW(characters.IsValidCharacterForScene(BodyType::Ninja, ModeId::BigLocation), std::exception);

    ProgressService progress(assets);
    progress.Init();
    ASSERT_NE(progress.IsFirstGame(), nullptr);
    // Comparing shared pointers compares addresses: the service hands out the setting it got from
    // the assets, not a copy holding an equal value.
    EXPECT_EQ(progress.IsFirstGame(), bools.at("IsFirstGame"));
    EXPECT_EQ(progress.CurrentBodyType, BodyType::Unknown);

    Services::RewardBoosters::RewardBoosterService boosters(assets);
    boosters.Init();
    EXPECT_NE(boosters.GetRewardedBooster(Services::RewardBoosters::RewardedId::Shield), nullptr);
}

// One wrong file, along with the field the loader has to blame for it.
struct BadServiceFile {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits.
    const char* name;
    // Relative to the content folder. It also selects the loader, by whether it contains
    // "Services/".
    const char* path;
    const char* text;
    const char* field;
};

class BadServiceContentTest : public ServiceContentTest, public ::testing::WithParamInterface<BadServiceFile> {
protected:
    // Runs the bundled setup first for the assets and the reader, then moves the content path away
    // from the bundled data.
    void SetUp() override {
        ServiceContentTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        folder = std::filesystem::path(ZEMT_BINARY_DIR) / ("service-content-" + std::to_string(::getpid()));
        // An output stream does not create missing folders. This one call makes both StaticData
        // and Services, which covers the two kinds of path used below.
        std::filesystem::create_directories(folder / "StaticData/Services");
        engine::Application::SetContentPath(folder.string());
        // The temporary stream is destroyed at the end of the statement, so the text is flushed to
        // disk before the test body loads it.
        std::ofstream(folder / GetParam().path) << GetParam().text;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        ServiceContentTest::TearDown();
    }
    std::filesystem::path folder;
};

// A hand-written try block is used because the exception's Field has to be read. Loading without a
// throw reaches ADD_FAILURE, and any other exception type escapes and fails the test.
TEST_P(BadServiceContentTest, IsRefusedNamingTheFileAndTheField) {
    try {
        const std::string path = GetParam().path;
        if (path.find("Services/") != std::string::npos) DescriptionsContent::Load(assets);
        else Services::RewardBoosters::RewardBoostersStaticData::Load(assets);
        ADD_FAILURE() << "accepted";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.Field, GetParam().field) << e.what();
    }
}

// Each text is well-formed JSON with one thing wrong, so the refusal comes from checking the
// content and not from parsing. Fields are written as a path with indices from zero: the bad
// action in the first booster is "Boosters[0].EnableActions[0]". A missing member is blamed under
// the name it should have had, as with Duration.
INSTANTIATE_TEST_SUITE_P(
    Files, BadServiceContentTest,
    ::testing::Values(
        BadServiceFile{"LibraryNotAList", "StaticData/Services/DescriptionsLibrary.json", R"({"Descriptions": 3})",
                       "Descriptions"},
        BadServiceFile{"LibraryEntryNotAName", "StaticData/Services/DescriptionsLibrary.json",
                       R"({"Descriptions": [1]})", "Descriptions[0]"},
        BadServiceFile{"BoosterUnknownId", "StaticData/RewardBoosters.json",
                       R"({"Boosters": [{"Id": "Speed", "CoolDown": 1, "Duration": 1}]})", "Boosters[0].Id"},
        BadServiceFile{"BoosterUnknownAction", "StaticData/RewardBoosters.json",
                       R"({"Boosters": [{"Id": "Hint", "CoolDown": 1, "Duration": 1, "EnableActions": ["x"]}]})",
                       "Boosters[0].EnableActions[0]"},
        BadServiceFile{"BoosterWithoutDuration", "StaticData/RewardBoosters.json",
                       R"({"Boosters": [{"Id": "Hint", "CoolDown": 1}]})", "Boosters[0].Duration"}),
    [](const auto& info) { return std::string(info.param.name); });

// Descriptions are loaded by name without the ".json" ending, so "Lock" finds Lock.json in the
// temporary folder.
TEST_F(ServiceContentTest, AWrongDescriptionNamesItsField) {
    const auto folder = std::filesystem::path(ZEMT_BINARY_DIR) / ("service-desc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Application::SetContentPath(folder.string());
    // The container type is known and the identifier is present, which leaves the absent setting
    // key as the thing to report, prefixed with the object it belongs in.
    std::ofstream(folder / "Lock.json")
        << R"({"type": "MoveLockServiceDescriptionContainer", "description": {"serviceIdentifier": "MoveLockService"}})";
    // With an unknown type nothing inside the description matters; the error points at "type"
    // itself.
    std::ofstream(folder / "Other.json") << R"({"type": "NoSuchContainer", "description": {}})";
    try {
        DescriptionsContent::LoadDescription("Lock", assets);
        ADD_FAILURE() << "accepted";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.Field, "description.playerMoveLocked");
    }
    try {
        DescriptionsContent::LoadDescription("Other", assets);
        ADD_FAILURE() << "accepted";
    } catch (const ZEMTFramework::Engine::ContentError& e) {
        EXPECT_EQ(e.Field, "type");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
