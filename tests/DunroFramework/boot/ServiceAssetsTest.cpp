// The game services built from the bundled content against the bundled
// scriptable assets: every key the service content names exists, locks
// drive the real variables, and the inventory is saved in the key-value save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/states/LegacyServicesBoot.h"
#include "MorvaneFramework/boot/ServiceAssetsFromScriptables.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/driver/Engine.h"
#include "game/data/InventoryService.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/WebInputService.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/LockServices.h"
#include "support/ScriptableTestKit.h"

namespace {

using MorvaneFramework::ScriptableAssets;

// The fixture runs no game loop: it registers the types and readers, loads the bundled content and
// derives one set of service assets from it, which both tests then hand to the services they
// build. The first test follows a lock from its description through its service to the shared
// variable it drives, ticking the service by hand. The second changes the inventory, saves it and
// searches the written file as plain text.
class ServiceAssetsTest : public TestSupport::ScriptableFixture {
protected:
    // Order matters here: the content path, types and readers are in place before Load, and the
    // service assets come last because they are made from what Load filled.
    void SetUp() override {
        ScriptableFixture::SetUp();
        engine::Application::SetContentPath(std::string(ZEMT_SOURCE_DIR) + "/data");
        DunroFramework::RegisterDunroTypes();
        Systems::RegisterBootDescriptionReaders();  // the boot's own description kinds
        ScriptableAssets::Current().Load();
        assets = MorvaneFramework::ServiceAssetsFrom(ScriptableAssets::Current());
    }
    engine::Engine engine;
    Game::ServiceAssets assets;
};

TEST_F(ServiceAssetsTest, TheBundledDescriptionsDriveTheBundledVariables) {
    Game::DescriptionsLibrary library = Game::DescriptionsContent::Load(assets);
    library.Init();
    auto moveLock = library.GetMoveLockServiceDescription(-988081744)->GetService();
    auto cameraLock = library.GetCameraLockServiceDescription(-1783357531)->GetService();
    moveLock->AddLocker(1);
    cameraLock->AddLocker(1);
    // Nothing ticks the services in this test, so each lock gets its update by hand between adding
    // the locker and reading its variable.
    moveLock->UpdateLocal();
    cameraLock->UpdateLocal();
    EXPECT_TRUE(ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>("PlayerMoveLocked")->Value());
    EXPECT_TRUE(ScriptableAssets::Current().Get<MorvaneFramework::BoolVariable>("PlayerLookLocked")->Value());
    EXPECT_NE(library.GetWebInputServiceDescription(1294409276)->GetService(), nullptr);

    Game::ProgressService progress(assets);
    progress.Init();
    EXPECT_TRUE(progress.IsFirstGame()->GetValue());
    Services::RewardBoosters::RewardBoosterService boosters(assets);
    EXPECT_NO_THROW(boosters.Init());
}

TEST_F(ServiceAssetsTest, TheInventoryIsSavedInTheKeyValueSave) {
    Game::InventoryService inventory(assets);
    inventory.Init();
    EXPECT_EQ(inventory.Inventory().AppliedItems.Trail, Game::InventoryService::NoTrailId);
    inventory.Inventory().Trails.Set(1001, 1);
    inventory.SaveToStorage();
    std::ifstream file(folder / "vrkqnd.json");
    // Stops here when the save was not written, since the searches below would only complain about
    // empty text.
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    // The quotes are part of the search, so a longer key that merely ends in Inventory would not
    // match.
    EXPECT_NE(text.str().find("\"Inventory\""), std::string::npos);
    EXPECT_NE(text.str().find("1001"), std::string::npos);
}

}  // namespace
