/*
 * Fills a row of slots from the inventory's vehicle table and lets the player switch the items on
 * and off. RedrawInventory empties the slots, adds more if needed and instantiates a hook or
 * vehicle item for each entry. A click toggles an item, which reports through its callback to
 * OnItemChanged, and that turns the other items off. An item reacts to clicks only after its
 * Construct, because Setup attaches the button listener.
 */
#include "DunroFramework/windows/hud/InventoryView.h"

#include "DunroFramework/windows/player/PlayerLinks.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/Graphic.h"
#include "game/data/InventoryService.h"
#include "game/services/ServiceLocator.h"

namespace Scripts::UI::Inventory {

using ZEMTFramework::Core::ZEMTDebug;

// ---- ItemSlot -------------------------------------------------------------

void ItemSlot::Cleanup() {
    if (InventoryItem* item = Item.Get()) engine::Object::Destroy(item->gameObject());
    Item = nullptr;
    IsEmpty = true;
}

// Overwrites the handle without destroying what it held, so the slot has to be empty;
// RedrawInventory picks slots by IsEmpty for this reason.
void ItemSlot::PutItem(InventoryItem* item) {
    Item = item;
    IsEmpty = false;
}

// ---- items ----------------------------------------------------------------

void ToggledInventoryItem::RemapReferences(const engine::CloneMap& map) {
    interactButton = map.Map(interactButton.Get());
    image = map.Map(image.Get());
    activeImage = map.Map(activeImage.Get());
}

void ToggledInventoryItem::Setup(int id, std::shared_ptr<engine::Sprite> icon,
                                 std::function<void(InventoryItem*)> changed) {
    Id = id;
    onChanged = std::move(changed);
    if (engine::Image* i = image.Get()) i->SetSprite(std::move(icon));
    SetOutlineActive(false);
    // The check on listener keeps a second Setup from adding a second listener, with which one
    // click would toggle twice and change nothing.
    if (engine::Button* b = interactButton.Get(); b && !listener) {
        engine::Handle<ToggledInventoryItem> self = this;
        listener = b->onClick.AddListener([self] {
            if (ToggledInventoryItem* item = self.Get()) item->Toggle();
        });
    }
}

void ToggledInventoryItem::Toggle() {
    if (IsEnabled()) Disable();
    else Enable();
}

void ToggledInventoryItem::SetOutlineActive(bool active) {
    if (engine::Image* outline = activeImage.Get()) outline->SetEnabled(active);
}

void ToggledInventoryItem::OnDestroy() {
    // The button may be destroyed before this item during teardown, so it is fetched even then to
    // take the listener off.
    if (engine::Button* b = interactButton.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

void VehicleInventoryItem::Construct(int vehicleId, std::shared_ptr<engine::Sprite> icon,
                                     std::function<void(InventoryItem*)> changed,
                                     DunroFramework::IVehicleFlight* playerFly) {
    _playerFly = playerFly;
    if (!_playerFly)
        if (auto* players = Game::ServiceLocator::TryGet<DunroFramework::IPlayerSource>())
            _playerFly = players->PlayerFlight();
    Setup(vehicleId, std::move(icon), std::move(changed));
}

void VehicleInventoryItem::Enable() {
    // The flag is set before Changed because OnItemChanged ignores an item that is not enabled;
    // set later, the other items would stay on.
    isEnabled = true;
    if (_playerFly) _playerFly->EnableFlying(Id);
    Changed();
    SetOutlineActive(true);
}

void VehicleInventoryItem::Disable() {
    isEnabled = false;
    Changed();
    SetOutlineActive(false);
    // Stops the flight only if it is still this item's vehicle. When the player goes from 7 to 9,
    // item 9 calls EnableFlying(9) first and then has item 7 disabled; with the flight now
    // reporting 9, 7 does not match and the new flight goes on.
    if (_playerFly && Id == _playerFly->VehicleId()) _playerFly->DisableFlying();
}

void GrabHookInventoryItem::Construct(int vehicleId, std::shared_ptr<engine::Sprite> icon,
                                      std::function<void(InventoryItem*)> turnOffOrangeOutlineOnAll) {
    Setup(vehicleId, std::move(icon), std::move(turnOffOrangeOutlineOnAll));
}

void GrabHookInventoryItem::Switch(bool on) {
    isEnabled = on;
    if (enableAimIndicatorEvent) enableAimIndicatorEvent->Invoke(on);
    if (itemEquip) itemEquip(Id, on);
    SetOutlineActive(on);
    Changed();
}

void GrabHookInventoryItem::Enable() { Switch(true); }

void GrabHookInventoryItem::Disable() { Switch(false); }

// ---- InventoryView --------------------------------------------------------

void InventoryView::RemapReferences(const engine::CloneMap& map) {
    slotsPatent = map.Map(slotsPatent.Get());
    slotTemplate = map.Map(slotTemplate.Get());
    vehicleItemTemplate = map.Map(vehicleItemTemplate.Get());
    grabHookItemTemplate = map.Map(grabHookItemTemplate.Get());
}

void InventoryView::Construct(Game::InventoryService* inventory, const ItemCatalogue* catalogue,
                              Game::GameModeInfoService*) {
    _inventory = inventory;
    _itemCatalogue = catalogue;
    SlotCount = defaultSlotCount;
    // The default slots are made before the redraw, so an empty row is there even without an
    // inventory. Each call adds slots to those already present, so call this once per view.
    for (int i = 0; i < SlotCount; ++i) AddSlot();
    RedrawInventory();
}

void InventoryView::AddSlot() {
    ItemSlot* templateSlot = slotTemplate.Get();
    if (!templateSlot) return;
    ItemSlot* slot = engine::Instantiate(*templateSlot, slotsPatent.Get());
    slot->gameObject()->SetActive(true);
    _slots.emplace_back(slot);
}

// Returns the first entry with this id, or null when there is no catalogue or no match; the item
// is then set up with a null sprite.
std::shared_ptr<engine::Sprite> InventoryView::GetIcon(int vehicleId) const {
    if (_itemCatalogue)
        for (const ItemCatalogueEntry& entry : _itemCatalogue->Items)
            if (entry.ID == vehicleId) return entry.icon;
    return nullptr;
}

void InventoryView::RedrawInventory() {
    ZEMTDebug::Log("redraw inventory");
    for (auto& slot : _slots)
        if (ItemSlot* s = slot.Get()) s->Cleanup();
    if (!_inventory) return;
    const auto& vehicles = _inventory->Inventory().Vehicles.Entries();
    // With the default of 4, two vehicles give 4 slots and six give 6. Slots are only ever added:
    // if the table shrinks, the extra ones stay in the row, empty.
    SlotCount = std::max(static_cast<int>(vehicles.size()), defaultSlotCount);
    while (static_cast<int>(_slots.size()) < SlotCount) {
        ZEMTDebug::Log("Add Slot");
        // An unchanged size shows that AddSlot did nothing; without this test the loop would never
        // end.
        const std::size_t before = _slots.size();
        AddSlot();
        if (_slots.size() == before) break;  // no slot template
    }
    engine::Handle<InventoryView> self = this;
    auto onChanged = [self](InventoryItem* item) {
        if (InventoryView* v = self.Get()) v->OnItemChanged(item);
    };
    for (const auto& [id, count] : vehicles) {
        ItemSlot* slot = nullptr;
        for (auto& s : _slots)
            if (ItemSlot* candidate = s.Get(); candidate && candidate->IsEmpty) {
                slot = candidate;
                break;
            }
        if (!slot) {
            ZEMTDebug::LogError("No more slots available for vehicle items " + std::to_string(id));
            continue;
        }
        InventoryItem* item = nullptr;
        if (id == GrabHookInventoryItem::GrabHookId) {
            if (GrabHookInventoryItem* t = grabHookItemTemplate.Get()) {
                auto* hook = engine::Instantiate(*t, slot->transform());
                hook->gameObject()->SetActive(true);
                // The view's event and equip callback are copied now, so a later change to them
                // reaches the hook only at the next redraw.
                hook->enableAimIndicatorEvent = enableAimIndicatorEvent;
                hook->itemEquip = itemEquip;
                hook->Construct(id, GetIcon(id), onChanged);
                item = hook;
            }
        } else if (VehicleInventoryItem* t = vehicleItemTemplate.Get()) {
            auto* vehicle = engine::Instantiate(*t, slot->transform());
            vehicle->gameObject()->SetActive(true);
            vehicle->Construct(id, GetIcon(id), onChanged, playerFly);
            item = vehicle;
        }
        // Without a matching template no item is made and the slot stays empty, free for the next
        // entry.
        if (item) slot->PutItem(item);
    }
}

void InventoryView::OnItemChanged(InventoryItem* changedItem) {
    // Disable below calls back into this method, and since that item is then off, the nested call
    // ends here instead of recursing.
    if (!changedItem || !changedItem->IsEnabled()) return;
    for (auto& s : _slots) {
        ItemSlot* slot = s.Get();
        InventoryItem* item = slot && !slot->IsEmpty ? slot->Item.Get() : nullptr;
        if (item && item->Id != changedItem->Id && item->IsEnabled()) item->Disable();
    }
}

}  // namespace Scripts::UI::Inventory
