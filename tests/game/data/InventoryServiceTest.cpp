// The inventory's saved text: its exact format, the round trip, and stored
// text that cannot be read, which must not stop the boot nor be lost.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/ZEMTDebug.h"
#include "game/data/InventoryService.h"
#include "support/RecordingDebug.h"

namespace {

using namespace Game;

constexpr const char* kFresh =
    R"({"AppliedItems":{"Trail":847412556,"Vehicle":0},"Trails":{"_keys":[847412556],"_values":[1]},)"
    R"("Vehicles":{"_keys":[],"_values":[]}})";

class InventoryServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        debug = std::make_shared<TestSupport::RecordingDebug>();
        ZEMTFramework::Core::ZEMTDebug::Init(debug);
    }
    InventoryService Start(const std::string& stored) {
        storage = std::make_shared<SettingValue<std::string>>(stored);
        ServiceAssets assets;
        assets.stringSetting = [this](const std::string& key) {
            return key == InventoryService::StorageName ? storage : nullptr;
        };
        assets.saveStore = [this] { ++saves; };
        InventoryService service(assets);
        service.Init();
        return service;
    }
    std::shared_ptr<SettingValue<std::string>> storage;
    std::shared_ptr<TestSupport::RecordingDebug> debug;
    int saves = 0;
};

// The storage is the saved string variable of the bundled content's
// "SaveData/Inventory", named after its file.
TEST_F(InventoryServiceTest, TheStorageIsTheVariableLoadedFromSaveDataInventory) {
    static_assert(InventoryService::StoragePath == "SaveData/Inventory");
    static_assert(InventoryService::StorageName == "Inventory");
    std::ifstream file(std::string(ZEMT_SOURCE_DIR) + "/data/" + std::string(InventoryService::StoragePath) + ".json");
    const nlohmann::json variable = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(variable.is_object());
    EXPECT_EQ(variable.value("saving", false), true);
}

TEST_F(InventoryServiceTest, AFirstStartOwnsAndWearsNoTrailAndSavesNothing) {
    InventoryService service = Start("");
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.Inventory().AppliedItems.Trail, InventoryService::NoTrailId);
    ASSERT_NE(service.Inventory().Trails.Find(847412556), nullptr);
    EXPECT_EQ(*service.Inventory().Trails.Find(847412556), 1);
    EXPECT_EQ(storage->GetValue(), "");
    EXPECT_EQ(saves, 0);
    service.SaveToStorage();
    EXPECT_EQ(storage->GetValue(), kFresh);
    EXPECT_EQ(saves, 1);
}

TEST_F(InventoryServiceTest, TheSavedTextRoundTripsExactly) {
    const std::string saved =
        R"({"AppliedItems":{"Trail":5,"Vehicle":0},"Trails":{"_keys":[847412556,5],"_values":[1,2]},)"
        R"("Vehicles":{"_keys":[],"_values":[]}})";
    InventoryService service = Start(saved);
    EXPECT_EQ(service.Inventory().Trails.Count(), 2u);
    EXPECT_EQ(*service.Inventory().Trails.Find(5), 2);
    EXPECT_EQ(service.Inventory().AppliedItems.Trail, 5);
    EXPECT_EQ(service.Inventory().ToJson(), saved);
    service.Inventory().Vehicles.Set(9, 1);
    service.Inventory().AppliedItems.Vehicle = 9;
    service.SaveToStorage();
    InventoryService again = Start(storage->GetValue());
    EXPECT_EQ(again.Inventory().ToJson(), service.Inventory().ToJson());
}

struct Corrupt {
    const char* name;
    const char* text;
};

class CorruptInventoryTest : public InventoryServiceTest, public ::testing::WithParamInterface<Corrupt> {};

TEST_P(CorruptInventoryTest, IsLoggedFallsBackToNewDataAndStaysStoredUntilTheNextSave) {
    InventoryService service = Start("");
    ASSERT_NO_THROW(service = Start(GetParam().text));
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.Inventory().ToJson(), kFresh);
    EXPECT_EQ(storage->GetValue(), GetParam().text);
    ASSERT_FALSE(debug->lines.empty());
    EXPECT_NE(debug->lines.back().find("[InventoryService] the stored inventory cannot be read"), std::string::npos);
    service.SaveToStorage();
    EXPECT_EQ(storage->GetValue(), kFresh);
}

INSTANTIATE_TEST_SUITE_P(Texts, CorruptInventoryTest,
                         ::testing::Values(Corrupt{"NotJson", R"({"AppliedItems":{"Trail":5)"},
                                           Corrupt{"NotAnObject", "[1,2]"},
                                           Corrupt{"UnequalArrays", R"({"Trails":{"_keys":[1,2],"_values":[1]}})"},
                                           Corrupt{"DuplicateKey", R"({"Trails":{"_keys":[3,3],"_values":[1,1]}})"},
                                           Corrupt{"WrongType", R"({"AppliedItems":{"Trail":"five"}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
