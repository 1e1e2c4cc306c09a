#pragma once
// The player's inventory, persisted as JSON text in the saved string setting
// "Inventory" (the key-value save keeps it). Stored text that cannot be read
// is logged with the file named and kept beside that file once (the next
// SaveToStorage replaces it), and the inventory starts new.
#include <memory>
#include <string>

#include "game/data/InventoryData.h"
#include "game/services/Initializable.h"
#include "game/services/ServiceAssets.h"

namespace Game {

class InventoryService final : public IInitializable {
public:
    static constexpr const char* StorageName = "Inventory";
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
