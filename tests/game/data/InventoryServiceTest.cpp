// The inventory's saved text: its exact format, the round trip, and stored
// text that cannot be read, which must not stop the boot nor be lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "game/data/InventoryService.h"
#include "support/RecordingDebug.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Game;

// The text a new inventory saves as. Each dictionary is stored as two parallel arrays, where the
// key at one position belongs to the value at the same position. The trail 847412556 is both
// owned, with value 1, and applied, while no vehicle is owned and the applied vehicle is 0.
constexpr const char* kFresh =
    R"({"AppliedItems":{"Trail":847412556,"Vehicle":0},"Trails":{"_keys":[847412556],"_values":[1]},)"
    R"("Vehicles":{"_keys":[],"_values":[]}})";

// Runs the inventory service against an in-memory setting, a save counter and a scratch folder, so
// that both the saved text and the copies kept of damaged text can be inspected.
class InventoryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        debug = std::make_shared<TestSupport::RecordingDebug>();
        // The debug output is global, so each test installs its own recorder before a service
        // starts.
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
    }
    // Simulates one start of the game with the given stored text. Every call replaces the storage
    // member, so later checks on it see the setting of the latest start. The callbacks capture the
    // fixture, and a service must therefore not outlive it.
    InventoryService Start(const std::string& stored) {
        storage = std::make_shared<SettingValue<std::string>>(stored);
        ServiceAssets assets;
        assets.stringSetting = [this](const std::string& key) {
            return key == InventoryService::StorageName ? storage : nullptr;
        };
        assets.saveStore = [this] { ++saves; };
        assets.storeFile = [this] { return store.string(); };
        InventoryService service(assets);
        service.Init();
        return service;
    }
    // Copies are recognised by their prefix, made of the store's file name and the setting's name;
    // what follows it is left open. The directory order is unspecified, which does not matter
    // while at most one copy is expected.
    std::vector<std::filesystem::path> KeptStores() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(scratch.path()))
            if (e.path().filename().string().rfind("vrkqnd.json.Inventory.corrupt-", 0) == 0) kept.push_back(e.path());
        return kept;
    }
    std::shared_ptr<SettingValue<std::string>> storage;
    std::shared_ptr<TestSupport::RecordingDebug> debug;
    int saves = 0;
    // Declared before store, whose initializer reads the folder's path; members are initialized in
    // declaration order.
    TestSupport::ScratchFolder scratch{"inventory"};
    std::filesystem::path store = scratch.path() / "vrkqnd.json";
};

// The storage is the saved string variable of the bundled content's
// "SaveData/Inventory", named after its file.
TEST_F(InventoryServiceTest, TheStorageIsTheVariableLoadedFromSaveDataInventory) {
    static_assert(InventoryService::StoragePath == "SaveData/Inventory");
    static_assert(InventoryService::StorageName == "Inventory");
    std::ifstream file(std::string(ZEMT_SOURCE_DIR) + "/data/" + std::string(InventoryService::StoragePath) + ".json");
    // Parsing with exceptions off gives a discarded value for a missing or malformed file, which
    // then fails the object check instead of throwing.
    const nlohmann::json variable = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(variable.is_object());
    // A missing "saving" entry reads as false, so the variable must state it explicitly.
    EXPECT_EQ(variable.value("saving", false), true);
}

TEST_F(InventoryServiceTest, AFirstStartOwnsAndWearsNoTrailAndSavesNothing) {
    InventoryService service = Start("");
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.Inventory().AppliedItems.Trail, InventoryService::NoTrailId);
    ASSERT_NE(service.Inventory().Trails.Find(847412556), nullptr);
    EXPECT_EQ(*service.Inventory().Trails.Find(847412556), 1);
    // Falling back to the new inventory happens in memory alone. The text is written, and the
    // store saved once, when SaveToStorage is called.
    EXPECT_EQ(storage->GetValue(), "");
    EXPECT_EQ(saves, 0);
    service.SaveToStorage();
    EXPECT_EQ(storage->GetValue(), kFresh);
    EXPECT_EQ(saves, 1);
}

TEST_F(InventoryServiceTest, TheSavedTextRoundTripsExactly) {
    // The keys are deliberately not in ascending order: 847412556 comes before 5. The exact
    // comparison below therefore also shows that entries keep their stored order and are not
    // sorted.
    const std::string saved =
        R"({"AppliedItems":{"Trail":5,"Vehicle":0},"Trails":{"_keys":[847412556,5],"_values":[1,2]},)"
        R"("Vehicles":{"_keys":[],"_values":[]}})";
    InventoryService service = Start(saved);
    EXPECT_EQ(service.Inventory().Trails.Count(), 2u);
    EXPECT_EQ(*service.Inventory().Trails.Find(5), 2);
    EXPECT_EQ(service.Inventory().AppliedItems.Trail, 5);
    EXPECT_EQ(service.Inventory().ToJson(), saved);
    // The second round covers the vehicles, which are empty in the first text.
    service.Inventory().Vehicles.Set(9, 1);
    service.Inventory().AppliedItems.Vehicle = 9;
    service.SaveToStorage();
    InventoryService again = Start(storage->GetValue());
    EXPECT_EQ(again.Inventory().ToJson(), service.Inventory().ToJson());
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores. The text is what the storage holds at the start.
struct Corrupt {
    const char* name;
    const char* text;
};

class CorruptInventoryTest : public InventoryServiceTest, public ::testing::WithParamInterface<Corrupt> {};

// The text is kept aside once beside the file that holds it, before the next
// save replaces it, and the message names both.
TEST_P(CorruptInventoryTest, IsLoggedFallsBackToNewDataAndIsKeptAsideOnce) {
    // An empty storage is a first start and not damage, so no copy is made for it.
    InventoryService service = Start("");
    EXPECT_TRUE(KeptStores().empty());
    ASSERT_NO_THROW(service = Start(GetParam().text));
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.Inventory().ToJson(), kFresh);
    // Reading leaves the damaged text in place; it is replaced by the save at the end of the test.
    EXPECT_EQ(storage->GetValue(), GetParam().text);
    auto kept = KeptStores();
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_FALSE(debug->lines.empty());
    const std::string said = debug->lines.back();
    EXPECT_NE(
        said.find("[InventoryService] the stored inventory in " + store.string() + " (\"Inventory\") cannot be read ("),
        std::string::npos)
        << said;
    EXPECT_NE(said.find("; starting with a new inventory; the damaged text was kept as " + kept[0].string()),
              std::string::npos)
        << said;
    std::ifstream in(kept[0]);
    // The copy must match the stored text character for character, or the player's data could not
    // be recovered from it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam().text);
    ASSERT_NO_THROW(service = Start(GetParam().text));  // the same text at the next start: no second copy
    EXPECT_EQ(KeptStores(), kept);
    service.SaveToStorage();
    EXPECT_EQ(storage->GetValue(), kFresh);
}

// The first text is cut off and fails to parse. The others are valid JSON with the wrong content:
// an array at the top, two keys for one value, the key 3 twice, and a string where a number
// belongs.
INSTANTIATE_TEST_SUITE_P(Texts, CorruptInventoryTest,
                         ::testing::Values(Corrupt{"NotJson", R"({"AppliedItems":{"Trail":5)"},
                                           Corrupt{"NotAnObject", "[1,2]"},
                                           Corrupt{"UnequalArrays", R"({"Trails":{"_keys":[1,2],"_values":[1]}})"},
                                           Corrupt{"DuplicateKey", R"({"Trails":{"_keys":[3,3],"_values":[1,1]}})"},
                                           Corrupt{"WrongType", R"({"AppliedItems":{"Trail":"five"}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
