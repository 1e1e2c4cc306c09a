#pragma once
// The screen on which the player dresses the character from the funny-skin
// catalogue: a row of slot buttons; a slot opens a grid of pick buttons (the
// "empty" one when the slot may stay empty, the unlocked skins, then the
// locked ones) with an unlocked/total counter. A pick is previewed at once;
// only unlocked skins go into the saved outfit. Leaving the grid puts the
// saved outfit back on; closing the screen writes the save when the outfit
// or an unlock changed during the visit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "MorvaneFramework/skins/FunnySkins.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class UIFunnySkinPickButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UIFunnySkinPickButton*>> OnClick;
    std::string removeIcon;
    engine::Image* lockedIcon = nullptr;
    engine::GameObject* newIcon = nullptr;
    engine::GameObject* selectedFrame = nullptr;
    engine::Color noneBackgroundColor, noneBorderColor;
    engine::Button* button = nullptr;
    engine::Image* background = nullptr;
    engine::Image* border = nullptr;
    engine::Image* glow = nullptr;
    engine::Image* icon = nullptr;
    bool unlocked = false;

    UIFunnySkinPickButton() = default;
    // A copy starts with no listeners of its own.
    UIFunnySkinPickButton(const UIFunnySkinPickButton&) = default;

    FunnySkinType SkinType() const { return skinType; }
    FunnySkin* Skin() const { return skin; }
    void Init(FunnySkinType type, FunnySkin* value, bool showUnlock);
    void OnButtonClick();
    void Select();
    void Deselect();
    void Unlock();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    FunnySkinType skinType = FunnySkinType::BACKPACK;
    FunnySkin* skin = nullptr;
    engine::NotCloned<std::uint64_t> clickListener = 0;
};

class UIFunnySkinPickButtonPool : public ScriptablePool<UIFunnySkinPickButton> {
public:
    // The template; owned by whoever made it.
    const UIFunnySkinPickButton* prefab = nullptr;
    // The template content gives ("buttonTemplate"), owned by the pool; used
    // when no `prefab` is set.
    std::shared_ptr<engine::GameObject> buttonTemplate;
    UIFunnySkinPickButton* Get() override { return PoolGet(); }
    void Release(UIFunnySkinPickButton* item) override { PoolRelease(item); }
    void ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) override;

protected:
    UIFunnySkinPickButton* CreatePooledItem() override;
    void OnReturnedToPool(UIFunnySkinPickButton* item) override;
    void OnTakeFromPool(UIFunnySkinPickButton* item) override { item->gameObject()->SetActive(true); }
    void OnDestroyPoolObject(UIFunnySkinPickButton* item) override { engine::Object::Destroy(item->gameObject()); }
};

class UIFunnySkinColorPick : public engine::Behaviour {
public:
    UIFunnySkinSelector* selector = nullptr;
    std::vector<UIFunnySkinColorPickButton*> buttons;
    int currentButtonIndex = 0;
    void SetCurrentIndex(int index);
    void OnButtonClicked(int index);
};

class UIFunnySkinColorPickButton : public engine::Behaviour {
public:
    UIFunnySkinColorPick* colorPick = nullptr;
    engine::GameObject* focus = nullptr;
    int index = 0;
    void OnButtonClicked() { colorPick->OnButtonClicked(index); }
    void Select();
    void Deselect();
};

class UIFunnySkinUnlockDescription : public engine::Behaviour {
public:
    engine::TextLabel* textMesh = nullptr;
    void Activate(const FunnySkin& skin);
    void Deactivate() { gameObject()->SetActive(false); }
};

class UIFunnySkinUnlockedCounter : public engine::Behaviour {
public:
    engine::TextLabel* textMesh = nullptr;
    void Activate(int unlocked, int total);
    void Deactivate() { gameObject()->SetActive(false); }
};

class UIFunnySkinSelector : public engine::Behaviour {
public:
    // The saved outfit or an unlock changed while the screen was open.
    bool saveRequired = false;
    UIFunnySkinUnlockedCounter* unlockedCounter = nullptr;
    UIFunnySkinUnlockDescription* unlockDescription = nullptr;
    engine::GameObject* shopButton = nullptr;
    UIFunnySkinColorPick* colorPick = nullptr;
    std::vector<UIFunnySkinPickButton*> instancedButtons;
    UIFunnySkinPickButton* selectedButton = nullptr;
    FunnySkin* selectedSkin = nullptr;
    FunnySkinType currentCategory = FunnySkinType::BACKPACK;
    FunnySkin* currentAppliedSkin = nullptr;
    UIFunnySkinPickButtonPool* pickButtonsPool = nullptr;
    int totalSkins = 0;
    int unlockedSkins = 0;
    FunnySkinsData* skinsData = nullptr;
    FunnySkinApplicator* applicator = nullptr;
    engine::Transform* grid = nullptr;

    void ShowCategory(FunnySkinType slot);
    void Hide();
    void ClearGrid();
    void InstantiateEmptyButton();
    void InstantiateSkinButtons();
    void OnSkinPickButtonClicked(UIFunnySkinPickButton* button);
    void OnSkinColorPickButtonClicked(int index);
    void OnBuyButtonSuccess() { UnlockSelectedSkin(); }
    void UnlockSelectedSkin();
    void ActivateColorPick();
    void DeactivateColorPick();
    void ActivateUnlockedCounter();
    void DeactivateUnlockedCounter();
    void ActivateUnlockDescription(const FunnySkin& skin);
    void DeactivateUnlockDescription();
    void ActivateShopButton();
    void DeactivateShopButton();

    // The flag spans the whole visit (the screen clears it when it opens):
    // switching slots hides and shows the selector and must not lose it.
    void OnDestroy() override { ClearGrid(); }

private:
    UIFunnySkinPickButton* PlaceButton();
    // Saves the slot's skin id, noting a change.
    void SaveSlot(FunnySkinType slot, const std::optional<std::string>& guid);
    std::vector<ZEMTFramework::Core::EventSubscription> clickSubscriptions;
};

// A selectable slot button with a tinted icon.
class UIFunnySkinCategoryPickButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UIFunnySkinCategoryPickButton*>> OnClicked;
    FunnySkinType category = FunnySkinType::BACKPACK;
    engine::Image* icon = nullptr;
    engine::Color selectedColor, inactiveColor;
    engine::Button* button = nullptr;

    UIFunnySkinCategoryPickButton() = default;
    // A copy starts with no listeners of its own.
    UIFunnySkinCategoryPickButton(const UIFunnySkinCategoryPickButton&) = default;

    FunnySkinType Category() const { return category; }
    void OnButtonClick() { OnClicked.Invoke(this); }
    void Select();
    void Deselect();
    void RemapReferences(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<std::uint64_t> clickListener = 0;
};

class UIFunnySkinTypePickButton : public engine::Behaviour {
public:
    FunnySkinType type = FunnySkinType::BACKPACK;
    UIFunnySkinsScreen* screen = nullptr;
    engine::Button* button = nullptr;
    void OnButtonClicked();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t clickListener = 0;
};

class UIFunnySkinsScreen : public UIScreen {
public:
    engine::GameObject* mainBackButton = nullptr;
    engine::GameObject* backToTypeButton = nullptr;
    engine::TextLabel* currentTypeMesh = nullptr;
    engine::GameObject* typeSelector = nullptr;
    UIFunnySkinSelector* skinSelector = nullptr;

    void Open() override;
    void Close() override;
    void ShowTypeSelector();
    void OnTypeButtonClicked(UIFunnySkinTypePickButton* button);
};

}  // namespace MorvaneFramework
