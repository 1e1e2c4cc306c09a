/*
 * Loads the inventory from a saved string setting at start-up and writes it back on request. Init
 * must find the setting first; LoadFromStorage then either parses its text or falls back to
 * CreateNewData. Changes made through Inventory() stay in memory until SaveToStorage is called,
 * and that includes a newly created inventory.
 */
#include "game/data/InventoryService.h"

#include <span>
#include <stdexcept>
#include <system_error>

#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/base/FileSafety.h"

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
        // The assignment happens only after a successful parse, so a throw leaves the old
        // inventory in place for the handler to replace.
        inventory = InventoryData::FromJson(text);
    } catch (const std::invalid_argument& e) {
        // A broken save must not stop the boot; the next save replaces the
        // text, so it is kept beside the file that holds it first (once).
        const std::string file = assets.storeFile ? assets.storeFile() : std::string("the key-value save");
        std::error_code ec;
        const std::string kept =
            assets.storeFile ? engine::FileSafety::KeepAside(
                                   file + "." + std::string(StorageName),
                                   std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), ec)
                             : std::string();
        ZEMTDebug::LogError(
            "[InventoryService] the stored inventory in " + file + " (\"" + std::string(StorageName) +
            "\") cannot be read (" + e.what() + "); starting with a new inventory; " +
            (kept.empty() ? "the damaged text could not be kept aside" : "the damaged text was kept as " + kept));
        // Cleared first because CreateNewData sets only the empty trail and leaves all other
        // entries as they are.
        inventory = InventoryData();
        CreateNewData();
    }
}

void InventoryService::CreateNewData() {
    inventory.Trails.Set(NoTrailId, 1);
    inventory.AppliedItems.Trail = NoTrailId;
}

void InventoryService::SaveToStorage() {
    // Without a setting, as before Init, there is nowhere to store the text, and the save file is
    // not written either.
    if (!_itemsStorage) return;
    _itemsStorage->SetValue(inventory.ToJson());
    if (assets.saveStore) assets.saveStore();
}

}  // namespace Game
