#include "game/data/InventoryService.h"

#include <stdexcept>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"

namespace Game {

using ZEMTFramework::Core::ZEMTDebug;

void InventoryService::Init() {
    _itemsStorage = assets.stringSetting ? assets.stringSetting(std::string(StorageName)) : nullptr;
    if (!_itemsStorage)
        throw ZEMTFramework::Engine::ContentError(std::string(StoragePath), "", "no string setting for the inventory");
    LoadFromStorage();
    isInitialized = true;
}

void InventoryService::LoadFromStorage() {
    const std::string text = _itemsStorage ? _itemsStorage->GetValue() : std::string();
    if (text.empty()) {
        CreateNewData();
        return;
    }
    try {
        inventory = InventoryData::FromJson(text);
    } catch (const std::invalid_argument& e) {
        // A broken save must not stop the boot; the text is kept for inspection
        // until the next save overwrites it.
        ZEMTDebug::LogError(std::string("[InventoryService] the stored inventory cannot be read (") + e.what() +
                            "); starting with a new inventory, the stored text is kept until the next save");
        inventory = InventoryData();
        CreateNewData();
    }
}

void InventoryService::CreateNewData() {
    inventory.Trails.Set(NoTrailId, 1);
    inventory.AppliedItems.Trail = NoTrailId;
}

void InventoryService::SaveToStorage() {
    if (!_itemsStorage) return;
    _itemsStorage->SetValue(inventory.ToJson());
    if (assets.saveStore) assets.saveStore();
}

}  // namespace Game
