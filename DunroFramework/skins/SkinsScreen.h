#pragma once
// The skins screen: a list of types, then one type's grid of pick buttons.
// Picking previews at once; an owned pick is recorded; a locked one offers
// its price or its how-to-unlock text. Leaving a type puts the recorded
// choice back on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/skins/SkinApplicator.h"
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "MorvaneFramework/skins/SkinScreenViews.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace DunroFramework::Modules {
class UISkinTypePickButton;
}

namespace DunroFramework::Modules::DunroSkin {

class UISkinSelector;
class UISkinsScreen;

class UISkinPickButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UISkinPickButton*>> OnClick;
    std::shared_ptr<engine::Sprite> removeIcon;
    engine::Handle<engine::Image> lockedIcon;
    engine::Handle<engine::GameObject> selectedFrame;
    engine::Color noneBackgroundColor = engine::Color::white();
    engine::Color noneBorderColor = engine::Color::white();
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> background, border, glow, icon;
    SkinType skinType = SkinType::FACE;
    Skin* skin = nullptr;
    bool unlocked = false;
    engine::Handle<engine::GameObject> alertNewIcon;

    UISkinPickButton() = default;
    UISkinPickButton(const UISkinPickButton&) = default;

    SkinType GetSkinType() const { return skinType; }
    Skin* GetSkin() const { return skin; }

    void Init(SkinType SkinType, Skin* skin, bool showUnlock);
    void OnButtonClick();
    void Select();
    void Deselect();
    void Unlock();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> clickBound = false;
};

class UISkinPickButtonPool : public MorvaneFramework::ScriptablePool<UISkinPickButton> {
public:
    std::shared_ptr<engine::GameObject> buttonTemplate;

    UISkinPickButton* Get() override { return PoolGet(); }
    void Release(UISkinPickButton* button) override { PoolRelease(button); }
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

protected:
    UISkinPickButton* CreatePooledItem() override;
    void OnReturnedToPool(UISkinPickButton* button) override;
    void OnTakeFromPool(UISkinPickButton* button) override;
    void OnDestroyPoolObject(UISkinPickButton* button) override;
};

class UISkinUnlockDescription : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> textMesh;
    void Activate(const Skin& skin);
    void Deactivate();
    void RemapReferences(const engine::CloneMap& map) override;
};

class UISkinUnlockedCounter : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> textMesh;
    void Activate(int unlockedCount, int totalCount);
    void Deactivate();
    void RemapReferences(const engine::CloneMap& map) override;
};

class UISkinSelector : public engine::Behaviour {
public:
    // A purchase since the screen opened: closing the screen writes the save.
    bool saveRequired = false;
    engine::Handle<UISkinUnlockedCounter> unlockedCounter;
    engine::Handle<MorvaneFramework::UICurrencyBuyButton> buyButton;
    engine::Handle<UISkinUnlockDescription> unlockDescription;
    std::vector<UISkinPickButton*> instancedButtons;
    UISkinPickButton* selectedButton = nullptr;
    Skin* selectedSkin = nullptr;
    SkinType currentCategory = SkinType::FACE;
    Skin* currentAppliedSkin = nullptr;
    UISkinPickButtonPool* pickButtonsPool = nullptr;
    int totalSkins = 0;
    int unlockedSkins = 0;
    SkinsData* skinsData = nullptr;
    SkinApplicator* applicator = nullptr;
    engine::Handle<engine::ScrollRect> scrollRect;
    float scrollSensitivity = 1.f;
    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::Transform> grid;

    UISkinSelector() = default;
    UISkinSelector(const UISkinSelector& other);

    void ShowCategory(SkinType skinType);
    void Hide();
    void OnSkinPickButtonClicked(UISkinPickButton* button);
    void OnBuyButtonSuccess() { UnlockSelectedSkin(); }
    void UnlockSelectedSkin();
    void ActivateBuyButton(int price);
    void DeactivateBuyButton();
    void ActivateUnlockDescription(const Skin& skin);
    void DeactivateUnlockDescription();
    void ActivateUnlockedCounter();
    void DeactivateUnlockedCounter();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UISkinPickButton* TakeButton();
    void Route(UISkinPickButton* button);
    void ClearGrid();
    std::map<UISkinPickButton*, ZEMTFramework::Core::EventSubscription> routes;
    bool listening = false;
    ZEMTFramework::Core::EventSubscription buySubscription;
};

class UISkinsScreen : public MorvaneFramework::UIScreen {
public:
    engine::Handle<engine::GameObject> mainBackButton;
    engine::Handle<engine::GameObject> backToTypeButton;
    engine::Handle<engine::TextLabel> currentTypeMesh;
    engine::Handle<engine::GameObject> typeSelector;
    engine::Handle<UISkinSelector> skinSelector;
    MorvaneFramework::VoidEventChannel* hideCursorEvent = nullptr;

    UISkinsScreen() = default;
    UISkinsScreen(const UISkinsScreen&) = default;

    void Open() override;
    void Close() override;
    void ShowTypeSelector();
    void OnTypeButtonClicked(Modules::UISkinTypePickButton& button);
    void RemapReferences(const engine::CloneMap& map) override;

private:
    MorvaneFramework::SkinScreenViews::Views ScreenViews() const;
};

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules {

class UISkinTypePickButton : public engine::Behaviour {
public:
    std::string typeTerm;
    DunroSkin::SkinType type = DunroSkin::SkinType::FACE;
    DunroSkin::SkinApplicator* applicator = nullptr;
    engine::Handle<engine::TextLabel> nameMesh;
    engine::Handle<DunroSkin::UISkinsScreen> screen;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> defualtIcon;
    engine::Handle<engine::Button> button;

    UISkinTypePickButton() = default;
    UISkinTypePickButton(const UISkinTypePickButton&) = default;

    void OnButtonClicked();
    void Translate();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> bound = false;
};

}  // namespace DunroFramework::Modules

namespace DunroFramework::Modules::DunroSkin {

using UISkinTypePickButton = DunroFramework::Modules::UISkinTypePickButton;

class UISkinCategoryPickButton : public engine::Behaviour {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<UISkinCategoryPickButton*>> OnClicked;
    SkinType category = SkinType::FACE;
    engine::Handle<engine::Image> icon;
    engine::Color selectedColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    engine::Handle<engine::Button> button;

    UISkinCategoryPickButton() = default;
    UISkinCategoryPickButton(const UISkinCategoryPickButton&) = default;

    SkinType Category() const { return category; }
    void Select();
    void Deselect();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NotCloned<engine::UIEvent<>::Id> clickId{};
    engine::NotCloned<bool> bound = false;
};

}  // namespace DunroFramework::Modules::DunroSkin
