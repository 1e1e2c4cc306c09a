#pragma once
// The player's inventory, persisted as JSON text in the saved string setting
// loaded from "SaveData/Inventory" (the key-value save keeps it under the
// asset's name, "Inventory"). Stored text that cannot be read is logged with
// the file named and kept beside that file once (the next SaveToStorage
// replaces it), and the inventory starts new.
#include <memory>
#include <string>
#include <string_view>

#include "game/data/InventoryData.h"
#include "game/services/Initializable.h"
#include "game/services/ServiceAssets.h"

namespace Game {

class InventoryService final : public IInitializable {
public:
    // The resource the storage setting is loaded from; an asset is named
    // after its file, so the setting's name is the path's last part.
    static constexpr std::string_view StoragePath = "SaveData/Inventory";
    static constexpr std::string_view StorageName = StoragePath.substr(StoragePath.rfind('/') + 1);
    // The empty trail every new inventory owns and wears.
    static constexpr int NoTrailId = 847412556;

    explicit InventoryService(ServiceAssets assets) : assets(std::move(assets)) {}

    // Throws ContentError when the storage setting does not exist.
    void Init() override;
    bool IsInitialized() const override { return isInitialized; }

    void LoadFromStorage();
    void CreateNewData();
    // Stores the inventory's text in the setting, then writes the save file.
    void SaveToStorage();

    InventoryData& Inventory() { return inventory; }
    void SetInventory(InventoryData data) { inventory = std::move(data); }

private:
    ServiceAssets assets;
    std::shared_ptr<ISettingVariable<std::string>> _itemsStorage;
    InventoryData inventory;
    bool isInitialized = false;
};

}  // namespace Game
