#pragma once
// The skins screen's grid of one type: picking previews at once, an owned
// pick is recorded, a locked one offers its price or its how-to-unlock
// text, and leaving the type puts the recorded choice back on.
#include <map>
#include <vector>

#include "DunroFramework/skin-model/SkinApplicator.h"
#include "DunroFramework/skins/SkinPickButton.h"
#include "DunroFramework/skins/SkinUnlockViews.h"
#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"

namespace DunroFramework::Modules::DunroSkin {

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

}  // namespace DunroFramework::Modules::DunroSkin
