/*
 * Runs the screen where a player picks a slot, browses its skins in a grid of pooled buttons, and
 * wears, colours or unlocks one. Choosing a slot fills the grid, and the button of the skin
 * already worn is then handled as if clicked, so preselection and real clicks share one path. A
 * click shows the skin on the outfit at once, but its ID is stored only if the skin is unlocked;
 * hiding the selector returns the slot to its stored state. Changes worth keeping raise a flag
 * that the screen clears on opening and hands to the save step on closing.
 */
#include "MorvaneFramework/skins/FunnySkinsScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/app/ScriptablePool-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/skins/SkinScreenViews.h"
#include "engine/app/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The pool's member definitions come from ScriptablePool-inl.h and are instantiated here for this
// button type. The line stands outside the namespace, hence the qualified names.
template class MorvaneFramework::ScriptablePool<MorvaneFramework::UIFunnySkinPickButton>;

namespace MorvaneFramework {

using ZEMTFramework::Engine::RarityColor;

// --- pick buttons

void UIFunnySkinPickButton::Init(FunnySkinType type, FunnySkin* value, bool showUnlock) {
    skinType = type;
    skin = value;
    // A pooled button is initialised many times but must listen once; a second listener would
    // report each click twice. Zero means not yet listening.
    if (button && !clickListener) clickListener = button->onClick.AddListener([this] { OnButtonClick(); });
    engine::SetActiveIfPresent(newIcon, false);
    // A null skin makes this the button that empties the slot: it has the remove icon, neutral
    // colours and no lock.
    if (!skin) {
        if (icon) icon->SetSprite(removeIcon);
        if (background) background->color = noneBackgroundColor;
        if (border) border->color = noneBorderColor;
        if (glow) glow->color = engine::Color{0.f, 0.f, 0.f, 0.f};
        if (lockedIcon) lockedIcon->gameObject()->SetActive(false);
        unlocked = false;
        return;
    }
    engine::SetActiveIfPresent(newIcon, skin->isNew);
    if (icon) icon->SetSprite(skin->icon);
    unlocked = skin->Unlocked();
    // The lock appears only if the caller asks for it and the skin is still locked.
    if (lockedIcon) lockedIcon->gameObject()->SetActive(showUnlock && !unlocked);
    if (background) background->color = RarityColor::Background().at(skin->rarity);
    if (border) border->color = RarityColor::Border().at(skin->rarity);
}

void UIFunnySkinPickButton::OnButtonClick() {
    engine::SetActiveIfPresent(newIcon, false);
    // The mark is cleared before listeners run, so they already see the lower count of new skins.
    if (skin) skin->SetIsNew(false);
    OnClick.Invoke(this);
}

void UIFunnySkinPickButton::Select() {
    engine::SetActiveIfPresent(newIcon, false);
    // Repeated here because the selector also selects a button without a click when it preselects
    // the worn skin. After a click this second call changes nothing.
    if (skin) skin->SetIsNew(false);
    engine::SetActiveIfPresent(selectedFrame, true);
}

void UIFunnySkinPickButton::Deselect() { engine::SetActiveIfPresent(selectedFrame, false); }

void UIFunnySkinPickButton::Unlock() {
    // Updates the button alone; the skin itself is unlocked by the selector.
    unlocked = true;
    if (lockedIcon) lockedIcon->gameObject()->SetActive(false);
}

void UIFunnySkinPickButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(lockedIcon, newIcon, selectedFrame, button, background, border, glow, icon);
    // A clone copies the number of the original's listener. Zeroing it lets Init register one that
    // calls the clone; otherwise Init would take the clone as already listening.
    clickListener = 0;
}

UIFunnySkinPickButton* UIFunnySkinPickButtonPool::CreatePooledItem() {
    // A prefab wins over the template, and with neither there is no button to give.
    if (prefab) return engine::Instantiate(*prefab);
    if (!buttonTemplate) return nullptr;
    return engine::Instantiate(*buttonTemplate)->GetComponent<UIFunnySkinPickButton>();
}

void UIFunnySkinPickButtonPool::ReadFields(const nlohmann::json& fields, const ScriptableAssets&,
                                           const std::string& file) {
    AssetFields::ReadTemplatePool(fields, "buttonTemplate", file, maxSize, buttonTemplate);
}

void UIFunnySkinPickButtonPool::OnReturnedToPool(UIFunnySkinPickButton* item) {
    // Detached from the grid so that a button waiting in the pool takes no place in its layout;
    // PlaceButton attaches it again.
    item->transform()->SetParent(nullptr);
    item->gameObject()->SetActive(false);
}

// --- colour row, description, counter

void UIFunnySkinColorPick::SetCurrentIndex(int index) {
    // The old button is deselected before the new one is selected, so passing the current index
    // again leaves it selected. An index outside the row, such as -1, selects none.
    if (currentButtonIndex >= 0 && currentButtonIndex < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(currentButtonIndex)]->Deselect();
    currentButtonIndex = index;
    if (index >= 0 && index < static_cast<int>(buttons.size())) buttons[static_cast<std::size_t>(index)]->Select();
}

void UIFunnySkinColorPick::OnButtonClicked(int index) {
    // Clicking the current colour again does nothing, so it neither saves nor refreshes the
    // figure.
    if (index == currentButtonIndex) return;
    if (selector) selector->OnSkinColorPickButtonClicked(index);
    SetCurrentIndex(index);
}

void UIFunnySkinColorPickButton::Select() { engine::SetActiveIfPresent(focus, true); }
void UIFunnySkinColorPickButton::Deselect() { engine::SetActiveIfPresent(focus, false); }

void UIFunnySkinUnlockDescription::Activate(const FunnySkin& skin) {
    gameObject()->SetActive(true);
    // The skin holds a localization term, not the text to show.
    if (textMesh) textMesh->SetText(engine::LocalizationManager::GetTranslation(skin.unlockDescription));
}

void UIFunnySkinUnlockedCounter::Activate(int unlocked, int total) {
    gameObject()->SetActive(true);
    if (textMesh) textMesh->SetText(SkinScreenViews::UnlockedCountText(unlocked, total));
}

// --- the selector

void UIFunnySkinSelector::ShowCategory(FunnySkinType slot) {
    // Switched off first, because preselecting a colourable skin further down switches the row on
    // again.
    DeactivateColorPick();
    gameObject()->SetActive(true);
    currentCategory = slot;
    // Both fields must be set before the buttons are built, since the builders compare against
    // them. The counter comes last because its totals are counted while the skin buttons are made.
    currentAppliedSkin = applicator->GetSkin(slot);
    ClearGrid();
    InstantiateEmptyButton();
    InstantiateSkinButtons();
    ActivateUnlockedCounter();
}

void UIFunnySkinSelector::ClearGrid() {
    for (std::size_t i = 0; i < instancedButtons.size(); ++i) {
        UIFunnySkinPickButton* button = instancedButtons[i];
        // Buttons and subscriptions share an index. A destroyed button is skipped, but its place
        // still counts, so the pairs stay aligned.
        if (!engine::Object::IsAlive(button)) continue;
        // The pool hands the same button out again; an old subscription left on it would make one
        // click run the handler twice.
        button->OnClick.Unsubscribe(clickSubscriptions[i]);
        if (pickButtonsPool) pickButtonsPool->Release(button);
    }
    instancedButtons.clear();
    clickSubscriptions.clear();
}

UIFunnySkinPickButton* UIFunnySkinSelector::PlaceButton() {
    UIFunnySkinPickButton* button = pickButtonsPool->Get();
    if (grid) button->transform()->SetParent(grid, false);
    // A reused button keeps its old transform, so position and scale are reset after it joins the
    // grid.
    button->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    button->transform()->SetLocalScale({1.f, 1.f, 1.f});
    instancedButtons.push_back(button);
    clickSubscriptions.push_back(
        button->OnClick.Subscribe([this](UIFunnySkinPickButton* b) { OnSkinPickButtonClicked(b); }));
    return button;
}

void UIFunnySkinSelector::InstantiateEmptyButton() {
    if (!skinsData->IsCanBeEmpty(currentCategory)) return;
    UIFunnySkinPickButton* button = PlaceButton();
    button->Init(currentCategory, nullptr, false);
    // An empty slot preselects this button. If the stored ID is empty too, SaveSlot sees no change
    // and no save is requested.
    if (!currentAppliedSkin) OnSkinPickButtonClicked(button);
}

void UIFunnySkinSelector::InstantiateSkinButtons() {
    totalSkins = unlockedSkins = 0;
    std::vector<FunnySkin*> unlocked, locked;
    auto it = skinsData->sortedSkinsListMap.find(currentCategory);
    if (it != skinsData->sortedSkinsListMap.end()) {
        for (FunnySkin* skin : it->second) {
            if (!skin) continue;
            ++totalSkins;
            if (skin->Unlocked()) {
                ++unlockedSkins;
                unlocked.push_back(skin);
            } else {
                locked.push_back(skin);
            }
        }
    }
    // Unlocked skins come first, then locked ones, each group still sorted by rarity. A locked
    // common therefore stands after an unlocked legendary.
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    for (FunnySkin* skin : unlocked) {
        UIFunnySkinPickButton* button = PlaceButton();
        button->Init(currentCategory, skin, true);
        if (skin == currentAppliedSkin) OnSkinPickButtonClicked(button);
    }
}

void UIFunnySkinSelector::SaveSlot(FunnySkinType slot, const std::optional<std::string>& guid) {
    auto old = applicator->GUIDMap.find(slot);
    // Compared before SetSkinGUID overwrites the old ID. No entry, no ID and an empty ID count as
    // the same when the new ID is empty, except that a slot absent from the map always counts as
    // changed.
    const bool changed = old == applicator->GUIDMap.end() || old->second.value_or("") != guid.value_or("");
    applicator->SetSkinGUID(slot, guid);
    if (changed) saveRequired = true;
}

void UIFunnySkinSelector::OnSkinPickButtonClicked(UIFunnySkinPickButton* button) {
    if (selectedButton && selectedButton != button) selectedButton->Deselect();
    selectedButton = button;
    selectedSkin = button->Skin();
    button->Select();
    // Shown whether or not the skin is unlocked. With hat A stored, clicking a locked hat B shows
    // B while the stored ID stays A, and Hide puts A back.
    applicator->SetSkin(button->SkinType(), selectedSkin);
    if (!selectedSkin) {
        SaveSlot(button->SkinType(), std::nullopt);
        DeactivateShopButton();
        DeactivateUnlockDescription();
        return;
    }
    if (selectedSkin->colorable) ActivateColorPick();
    else DeactivateColorPick();
    if (selectedSkin->Unlocked()) {
        SaveSlot(button->SkinType(), selectedSkin->ID);
        // Only a skin that is really worn empties its partner slot; trying on a locked hat leaves
        // the stored hair as it was.
        if (auto other = ExcludedSlot(selectedSkin->type)) {
            applicator->SetSkin(*other, nullptr);
            SaveSlot(*other, std::nullopt);
        }
        DeactivateUnlockDescription();
        DeactivateShopButton();
    } else if (selectedSkin->notBuyable) {
        DeactivateShopButton();
        ActivateUnlockDescription(*selectedSkin);
    } else {
        DeactivateUnlockDescription();
        ActivateShopButton();
    }
}

void UIFunnySkinSelector::OnSkinColorPickButtonClicked(int index) {
    if (!selectedSkin || !selectedSkin->colorable) return;
    // Compared before the new index is stored; afterwards the two would be equal and no save would
    // be requested.
    if (selectedSkin->ColorIndex() != index) saveRequired = true;
    selectedSkin->SetColorIndex(index);
    // Setting the same skin again fires the outfit's event, which makes the figures fetch the mesh
    // of the new colour.
    applicator->SetSkin(selectedSkin->type, selectedSkin);
}

void UIFunnySkinSelector::UnlockSelectedSkin() {
    if (!selectedSkin) return;
    selectedSkin->Unlock();
    if (selectedButton) selectedButton->Unlock();
    // The skin is already on the figure from the click, so only its ID has to be stored.
    applicator->SetSkinGUID(currentCategory, selectedSkin->ID);
    saveRequired = true;
    DeactivateShopButton();
    // The count shows the unlock at once.
    ++unlockedSkins;
    ActivateUnlockedCounter();
}

void UIFunnySkinSelector::Hide() {
    gameObject()->SetActive(false);
    DeactivateUnlockedCounter();
    DeactivateUnlockDescription();
    DeactivateShopButton();
    if (selectedButton) {
        // Drops a skin that was only tried on. This uses currentCategory, so it must run before
        // another category is chosen. Without a selection there is nothing to restore.
        applicator->SetSkinToSaved(currentCategory);
        selectedButton->Deselect();
        selectedButton = nullptr;
        selectedSkin = nullptr;
    }
    // Last, because the selected button has to be deselected before it goes back to the pool.
    ClearGrid();
}

void UIFunnySkinSelector::ActivateColorPick() {
    if (!colorPick || !selectedSkin) return;
    colorPick->gameObject()->SetActive(true);
    // Sets the index directly and not through a click, so showing the row does not store a colour.
    colorPick->SetCurrentIndex(selectedSkin->ColorIndex());
}
void UIFunnySkinSelector::DeactivateColorPick() {
    if (colorPick) colorPick->gameObject()->SetActive(false);
}
void UIFunnySkinSelector::ActivateUnlockedCounter() {
    if (unlockedCounter) unlockedCounter->Activate(unlockedSkins, totalSkins);
}
void UIFunnySkinSelector::DeactivateUnlockedCounter() {
    if (unlockedCounter) unlockedCounter->Deactivate();
}
void UIFunnySkinSelector::ActivateUnlockDescription(const FunnySkin& skin) {
    if (unlockDescription) unlockDescription->Activate(skin);
}
void UIFunnySkinSelector::DeactivateUnlockDescription() {
    if (unlockDescription) unlockDescription->Deactivate();
}
void UIFunnySkinSelector::ActivateShopButton() { engine::SetActiveIfPresent(shopButton, true); }
void UIFunnySkinSelector::DeactivateShopButton() { engine::SetActiveIfPresent(shopButton, false); }

// --- the screen

void UIFunnySkinCategoryPickButton::OnEnable() {
    // Added on each enable and removed on each disable; without the pair, a button shown twice
    // would answer one click twice.
    if (button) clickListener = button->onClick.AddListener([this] { OnButtonClick(); });
}

void UIFunnySkinCategoryPickButton::OnDisable() {
    if (button) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void UIFunnySkinCategoryPickButton::Select() {
    if (icon) icon->color = selectedColor;
}

void UIFunnySkinCategoryPickButton::Deselect() {
    if (icon) icon->color = inactiveColor;
}

void UIFunnySkinTypePickButton::OnEnable() {
    if (button) clickListener = button->onClick.AddListener([this] { OnButtonClicked(); });
}

void UIFunnySkinTypePickButton::OnDisable() {
    // Balances OnEnable in the same way as the category button.
    if (button) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void UIFunnySkinTypePickButton::OnButtonClicked() {
    if (screen) screen->OnTypeButtonClicked(this);
}

void UIFunnySkinsScreen::OnTypeButtonClicked(UIFunnySkinTypePickButton* button) {
    // Hide comes first because it restores the slot being left, and ShowCategory overwrites the
    // field that names it.
    skinSelector->Hide();
    skinSelector->ShowCategory(button->type);
    SkinScreenViews::ShowTypeGrid({typeSelector, backToTypeButton, mainBackButton}, currentTypeMesh,
                                  ToString(button->type));
}

void UIFunnySkinsScreen::ShowTypeSelector() {
    skinSelector->Hide();
    SkinScreenViews::ShowTypeList({typeSelector, backToTypeButton, mainBackButton});
}

void UIFunnySkinsScreen::Open() {
    UIScreen::Open();
    // Starts each visit without a pending save, so closing an unchanged screen requests none.
    skinSelector->saveRequired = false;
}

void UIFunnySkinsScreen::Close() {
    UIScreen::Close();
    SkinScreenViews::SaveIfRequired(skinSelector->saveRequired);
    // Runs after the save step: hiding the selector only returns the shown skin to the stored one
    // and changes no stored ID.
    ShowTypeSelector();
}

void UIFunnySkinCategoryPickButton::RemapReferences(const engine::CloneMap& map) { map.Remap(icon, button); }

}  // namespace MorvaneFramework
