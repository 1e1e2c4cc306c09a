#pragma once
// The head-up row of item slots: one item per id of the inventory's vehicle
// table, the grab hook (id 1706843635) or a vehicle; at most one is on.
#include <functional>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/IndexGenerator.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Game {
class InventoryService;
class GameModeInfoService;
}  // namespace Game

namespace DunroFramework {
class IVehicleFlight;
}

namespace Scripts::UI::Inventory {

struct ItemCatalogueEntry {
    int ID = 0;
    std::shared_ptr<engine::Sprite> icon;
};

// Item icons by the hash of the item's identifier name.
struct ItemCatalogue {
    std::vector<ItemCatalogueEntry> Items;
};

class InventoryItem : public engine::Behaviour {
public:
    int Id = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class ItemSlot : public engine::Behaviour {
public:
    bool IsEmpty = true;
    engine::Handle<InventoryItem> Item;

    // Destroys the item's object, if it still exists.
    void Cleanup();
    void PutItem(InventoryItem* item);
};

// An item with a toggle button and an outline shown while it is on.
class ToggledInventoryItem : public InventoryItem {
public:
    engine::Handle<engine::Button> interactButton;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> activeImage;

    ToggledInventoryItem() = default;
    ToggledInventoryItem(const ToggledInventoryItem&) = default;

    bool IsEnabled() const override { return isEnabled; }
    void Toggle();
    void SetOutlineActive(bool active);

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Setup(int id, std::shared_ptr<engine::Sprite> icon, std::function<void(InventoryItem*)> onChanged);
    void Changed() {
        if (onChanged) onChanged(this);
    }

    engine::NotCloned<bool> isEnabled = false;

private:
    std::function<void(InventoryItem*)> onChanged;
    engine::NotCloned<engine::UIEvent<>::Id> listener = 0;
};

class VehicleInventoryItem : public ToggledInventoryItem {
public:
    // The flight of the player; the registered player source's when none is
    // handed.
    void Construct(int vehicleId, std::shared_ptr<engine::Sprite> icon, std::function<void(InventoryItem*)> onChanged,
                   DunroFramework::IVehicleFlight* playerFly = nullptr);
    void Enable() override;
    void Disable() override;

private:
    DunroFramework::IVehicleFlight* _playerFly = nullptr;
};

class GrabHookInventoryItem : public ToggledInventoryItem {
public:
    static constexpr int GrabHookId = ZEMTFramework::Core::IndexGenerator::GetIndexForType("grab_hook");

    MorvaneFramework::EnableAimIndicatorPanelEvent* enableAimIndicatorEvent = nullptr;
    // Equips (true) or unequips (false) the hook of that id on the player:
    // the item-equip channel's raise.
    std::function<void(int id, bool equip)> itemEquip;

    GrabHookInventoryItem() = default;
    GrabHookInventoryItem(const GrabHookInventoryItem&) = default;

    void Construct(int vehicleId, std::shared_ptr<engine::Sprite> icon,
                   std::function<void(InventoryItem*)> turnOffOrangeOutlineOnAll);
    void Enable() override;
    void Disable() override;

private:
    void Switch(bool on);
};

static_assert(GrabHookInventoryItem::GrabHookId == 1706843635);

class InventoryView : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> slotsPatent;
    engine::Handle<ItemSlot> slotTemplate;
    int defaultSlotCount = 4;
    engine::Handle<VehicleInventoryItem> vehicleItemTemplate;
    engine::Handle<GrabHookInventoryItem> grabHookItemTemplate;
    engine::NotCloned<int> SlotCount = 0;
    // Handed to the items made (the aim panel and the equip channel).
    MorvaneFramework::EnableAimIndicatorPanelEvent* enableAimIndicatorEvent = nullptr;
    std::function<void(int id, bool equip)> itemEquip;
    // Handed to the vehicles made; the registered player source's when none.
    DunroFramework::IVehicleFlight* playerFly = nullptr;

    InventoryView() = default;
    InventoryView(const InventoryView&) = default;

    void Construct(Game::InventoryService* inventory, const ItemCatalogue* catalogue,
                   Game::GameModeInfoService* gameModeInfoService);
    void RedrawInventory();
    std::shared_ptr<engine::Sprite> GetIcon(int vehicleId) const;
    const std::vector<engine::Handle<ItemSlot>>& Slots() const { return _slots; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void AddSlot();
    void OnItemChanged(InventoryItem* changedItem);

    engine::NotCloned<std::vector<engine::Handle<ItemSlot>>> _slots;
    engine::NotCloned<const ItemCatalogue*> _itemCatalogue = nullptr;
    engine::NotCloned<Game::InventoryService*> _inventory = nullptr;
};

}  // namespace Scripts::UI::Inventory
