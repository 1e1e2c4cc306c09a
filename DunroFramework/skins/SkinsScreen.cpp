#include "DunroFramework/skins/SkinsScreen.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "DunroFramework/cases/SkinAnalytics.h"
#include "MorvaneFramework/app/ScriptablePool-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/shop/Currency.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/EntityContainerContent.h"
#include "engine/app/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/flights/RarityColor.h"

template class MorvaneFramework::ScriptablePool<DunroFramework::Modules::DunroSkin::UISkinPickButton>;

namespace DunroFramework::Modules::DunroSkin {

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::RarityColor;

namespace {

template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject()->SetActive(active);
}

engine::Color RarityColorOf(const std::map<ZEMTFramework::Engine::Rarity, engine::Color>& table, Rarity rarity) {
    auto it = table.find(rarity);
    return it == table.end() ? engine::Color::white() : it->second;
}

// The types that can be left bare get an empty button.
bool HasEmptyButton(SkinType type) {
    switch (type) {
        case SkinType::HEAD:
        case SkinType::BACK:
        case SkinType::HAIR:
        case SkinType::GLASSES:
        case SkinType::NECK:
        case SkinType::RIGHT_HAND:
        case SkinType::FRONT:
        case SkinType::TRAIL: return true;
        default: return false;
    }
}

}  // namespace

// ---- pick buttons ------------------------------------------------------------

void UISkinPickButton::RemapReferences(const engine::CloneMap& map) {
    lockedIcon = map.Map(lockedIcon.Get());
    selectedFrame = map.Map(selectedFrame.Get());
    button = map.Map(button.Get());
    background = map.Map(background.Get());
    border = map.Map(border.Get());
    glow = map.Map(glow.Get());
    icon = map.Map(icon.Get());
    alertNewIcon = map.Map(alertNewIcon.Get());
}

void UISkinPickButton::Init(SkinType type, Skin* givenSkin, bool showUnlock) {
    skin = givenSkin;
    skinType = type;
    engine::Image* image = icon.Get();
    if (image) {
        auto* colorSkin = dynamic_cast<ColorSkin*>(givenSkin);
        image->color = type == SkinType::COLOR && colorSkin ? colorSkin->color : engine::Color::white();
    }
    // A pooled button is initialised many times; it reports once per click.
    if (!clickBound)
        if (engine::Button* b = button.Get()) {
            engine::Handle<UISkinPickButton> self = this;
            clickId = b->onClick.AddListener([self] {
                if (UISkinPickButton* p = self.Get()) p->OnButtonClick();
            });
            clickBound = true;
        }
    if (!givenSkin) {
        if (image) image->SetSprite(removeIcon);
        if (engine::Image* i = background.Get()) i->color = noneBackgroundColor;
        if (engine::Image* i = border.Get()) i->color = noneBorderColor;
        if (engine::Image* i = glow.Get()) i->color = engine::Color{0.f, 0.f, 0.f, 0.f};
        SetActiveOf(lockedIcon, false);
        return;
    }
    if (image) image->SetSprite(givenSkin->icon);
    engine::SetActiveIfPresent(alertNewIcon, givenSkin->isNew);
    unlocked = givenSkin->Unlocked();
    SetActiveOf(lockedIcon, showUnlock && !unlocked);
    if (engine::Image* i = background.Get()) i->color = RarityColorOf(RarityColor::Background(), givenSkin->rarity);
    if (engine::Image* i = border.Get()) i->color = RarityColorOf(RarityColor::Border(), givenSkin->rarity);
}

void UISkinPickButton::OnButtonClick() {
    engine::SetActiveIfPresent(alertNewIcon, false);
    if (skin) skin->SetIsNew(false);
    OnClick.Invoke(this);
}

void UISkinPickButton::Select() {
    engine::SetActiveIfPresent(alertNewIcon, false);
    if (skin) skin->SetIsNew(false);
    engine::SetActiveIfPresent(selectedFrame, true);
}

void UISkinPickButton::Deselect() { engine::SetActiveIfPresent(selectedFrame, false); }

void UISkinPickButton::Unlock() {
    unlocked = true;
    SetActiveOf(lockedIcon, false);
}

void UISkinPickButton::OnDestroy() {
    if (clickBound)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(clickId);
    clickBound = false;
}

UISkinPickButton* UISkinPickButtonPool::CreatePooledItem() {
    if (!buttonTemplate) return nullptr;
    engine::GameObject* made = engine::Instantiate(*buttonTemplate);
    return made->GetComponent<UISkinPickButton>();
}

void UISkinPickButtonPool::OnTakeFromPool(UISkinPickButton* button) {
    if (button) button->gameObject()->SetActive(true);
}

void UISkinPickButtonPool::OnReturnedToPool(UISkinPickButton* button) {
    button->transform()->SetParent(nullptr, true);
    button->gameObject()->SetActive(false);
}

void UISkinPickButtonPool::OnDestroyPoolObject(UISkinPickButton* button) {
    engine::Object::Destroy(button->gameObject());
}

void UISkinPickButtonPool::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                      const std::string& file) {
    MorvaneFramework::AssetFields::ReadTemplatePool(fields, "buttonTemplate", file, maxSize, buttonTemplate);
}

// ---- description and counter ---------------------------------------------------

void UISkinUnlockDescription::RemapReferences(const engine::CloneMap& map) { textMesh = map.Map(textMesh.Get()); }
void UISkinUnlockedCounter::RemapReferences(const engine::CloneMap& map) { textMesh = map.Map(textMesh.Get()); }

void UISkinUnlockDescription::Activate(const Skin& skin) {
    gameObject()->SetActive(true);
    if (engine::TextLabel* t = textMesh.Get()) t->SetText(skin.localizedUnlockDescription());
}

void UISkinUnlockDescription::Deactivate() { gameObject()->SetActive(false); }

void UISkinUnlockedCounter::Activate(int unlockedCount, int totalCount) {
    gameObject()->SetActive(true);
    if (engine::TextLabel* t = textMesh.Get())
        t->SetText(MorvaneFramework::SkinScreenViews::UnlockedCountText(unlockedCount, totalCount));
}

void UISkinUnlockedCounter::Deactivate() { gameObject()->SetActive(false); }

// ---- the grid of one type --------------------------------------------------------

UISkinSelector::UISkinSelector(const UISkinSelector& other)
    : engine::Behaviour(other),
      unlockedCounter(other.unlockedCounter),
      buyButton(other.buyButton),
      unlockDescription(other.unlockDescription),
      pickButtonsPool(other.pickButtonsPool),
      skinsData(other.skinsData),
      applicator(other.applicator),
      scrollRect(other.scrollRect),
      scrollSensitivity(other.scrollSensitivity),
      scrollBar(other.scrollBar),
      grid(other.grid) {}

void UISkinSelector::RemapReferences(const engine::CloneMap& map) {
    unlockedCounter = map.Map(unlockedCounter.Get());
    buyButton = map.Map(buyButton.Get());
    unlockDescription = map.Map(unlockDescription.Get());
    scrollRect = map.Map(scrollRect.Get());
    scrollBar = map.Map(scrollBar.Get());
    grid = map.Map(grid.Get());
}

void UISkinSelector::Awake() {
    instancedButtons.clear();
    if (engine::ScrollRect* s = scrollRect.Get()) s->scrollSensitivity = scrollSensitivity;
}

void UISkinSelector::OnEnable() {
    // saveRequired is not cleared here: a purchase stays owed to the save
    // until the screen closes, whatever type is opened after it.
    if (listening) return;
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) {
        engine::Handle<UISkinSelector> self = this;
        buySubscription = b->OnBuySuccess.Subscribe([self] {
            if (UISkinSelector* s = self.Get()) s->OnBuyButtonSuccess();
        });
        listening = true;
    }
}

void UISkinSelector::OnDisable() {
    if (!listening) return;
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.GetEvenIfDestroyed())
        b->OnBuySuccess.Unsubscribe(buySubscription);
    listening = false;
}

void UISkinSelector::OnDestroy() {
    OnDisable();
    for (auto& [button, subscription] : routes)
        if (engine::Object::IsAlive(button)) button->OnClick.Unsubscribe(subscription);
    routes.clear();
}

UISkinPickButton* UISkinSelector::TakeButton() {
    UISkinPickButton* button = pickButtonsPool ? pickButtonsPool->Get() : nullptr;
    if (!button) return nullptr;
    engine::Transform* t = button->transform();
    t->SetParent(grid.Get(), true);
    t->SetLocalPosition(glm::vec3(0.f));
    t->SetLocalScale(glm::vec3(1.f));
    return button;
}

void UISkinSelector::Route(UISkinPickButton* button) {
    engine::Handle<UISkinSelector> self = this;
    routes[button] = button->OnClick.Subscribe([self](UISkinPickButton* clicked) {
        if (UISkinSelector* s = self.Get()) s->OnSkinPickButtonClicked(clicked);
    });
}

void UISkinSelector::ClearGrid() {
    for (UISkinPickButton* button : instancedButtons) {
        if (!engine::Object::IsAlive(button)) continue;
        if (auto it = routes.find(button); it != routes.end()) {
            button->OnClick.Unsubscribe(it->second);
            routes.erase(it);
        }
        if (pickButtonsPool) pickButtonsPool->Release(button);
    }
    instancedButtons.clear();
}

void UISkinSelector::ShowCategory(SkinType type) {
    gameObject()->SetActive(true);
    currentCategory = type;
    currentAppliedSkin = applicator ? applicator->GetSkin(type) : nullptr;
    ClearGrid();
    if (HasEmptyButton(type))
        if (UISkinPickButton* empty = TakeButton()) {
            empty->Init(type, nullptr, false);
            if (!currentAppliedSkin) OnSkinPickButtonClicked(empty);
            instancedButtons.push_back(empty);
            Route(empty);
        }
    totalSkins = 0;
    unlockedSkins = 0;
    if (skinsData)
        for (Skin* skin : skinsData->SkinsOf(type)) {
            if (!skin) continue;
            UISkinPickButton* button = TakeButton();
            if (!button) break;
            instancedButtons.push_back(button);
            button->Init(type, skin, true);
            if (skin == currentAppliedSkin) OnSkinPickButtonClicked(button);
            ++totalSkins;
            ZEMTDebug::Log(skin->name());
            if (skin->Unlocked()) ++unlockedSkins;
            Route(button);
        }
    if (type == SkinType::COLOR) DeactivateUnlockedCounter();
    else ActivateUnlockedCounter();
    if (engine::Scrollbar* bar = scrollBar.Get()) bar->SetValue(1.f);
}

void UISkinSelector::Hide() {
    gameObject()->SetActive(false);
    DeactivateUnlockedCounter();
    DeactivateUnlockDescription();
    DeactivateBuyButton();
    if (selectedButton) {
        if (applicator) applicator->SetSkinToSaved(currentCategory);
        if (engine::Object::IsAlive(selectedButton)) selectedButton->Deselect();
        selectedButton = nullptr;
    }
    ClearGrid();
}

void UISkinSelector::OnSkinPickButtonClicked(UISkinPickButton* button) {
    if (!button) return;
    if (selectedButton && engine::Object::IsAlive(selectedButton)) selectedButton->Deselect();
    selectedButton = button;
    selectedSkin = button->GetSkin();
    button->Select();
    if (!applicator) return;
    applicator->SetSkin(button->GetSkinType(), selectedSkin);
    if (!selectedSkin) {
        applicator->SetSkinGUID(button->GetSkinType(), std::string());
        DeactivateBuyButton();
        DeactivateUnlockDescription();
    } else if (selectedSkin->Unlocked()) {
        applicator->SetSkinGUID(button->GetSkinType(), selectedSkin->ID);
        DeactivateUnlockDescription();
        DeactivateBuyButton();
    } else if (selectedSkin->notBuyable) {
        DeactivateBuyButton();
        ActivateUnlockDescription(*selectedSkin);
    } else {
        DeactivateUnlockDescription();
        ActivateBuyButton(selectedSkin->UnlockPrice);
    }
}

void UISkinSelector::UnlockSelectedSkin() {
    if (!selectedSkin) return;
    selectedSkin->Unlock();
    if (selectedButton && engine::Object::IsAlive(selectedButton)) selectedButton->Unlock();
    selectedSkin->SetIsNew(false);
    if (applicator) applicator->SetSkinGUID(currentCategory, selectedSkin->ID);
    saveRequired = true;
    SkinAnalytics::ResourceEvent(SkinAnalytics::Flow::Sink, "GEMS", static_cast<float>(selectedSkin->UnlockPrice),
                                 "SKIN", ToString(selectedSkin->type));
    DeactivateBuyButton();
    // The count shows the purchase at once, not only when the type is opened again.
    ++unlockedSkins;
    ActivateUnlockedCounter();
}

void UISkinSelector::ActivateBuyButton(int price) {
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) b->Activate(price, nullptr);
}
void UISkinSelector::DeactivateBuyButton() {
    if (MorvaneFramework::UICurrencyBuyButton* b = buyButton.Get()) b->Deactivate();
}
void UISkinSelector::ActivateUnlockDescription(const Skin& skin) {
    if (UISkinUnlockDescription* d = unlockDescription.Get()) d->Activate(skin);
}
void UISkinSelector::DeactivateUnlockDescription() {
    if (UISkinUnlockDescription* d = unlockDescription.Get()) d->Deactivate();
}
void UISkinSelector::ActivateUnlockedCounter() {
    if (currentCategory == SkinType::COLOR) return DeactivateUnlockedCounter();
    if (UISkinUnlockedCounter* c = unlockedCounter.Get()) c->Activate(unlockedSkins, totalSkins);
}
void UISkinSelector::DeactivateUnlockedCounter() {
    if (UISkinUnlockedCounter* c = unlockedCounter.Get()) c->Deactivate();
}

// ---- the screen ------------------------------------------------------------------

void UISkinsScreen::RemapReferences(const engine::CloneMap& map) {
    mainBackButton = map.Map(mainBackButton.Get());
    backToTypeButton = map.Map(backToTypeButton.Get());
    currentTypeMesh = map.Map(currentTypeMesh.Get());
    typeSelector = map.Map(typeSelector.Get());
    skinSelector = map.Map(skinSelector.Get());
}

void UISkinsScreen::Open() {
    MorvaneFramework::UIScreen::Open();
    if (UISkinSelector* s = skinSelector.Get()) s->saveRequired = false;
    ShowTypeSelector();
}

void UISkinsScreen::Close() {
    MorvaneFramework::UIScreen::Close();
    if (UISkinSelector* selector = skinSelector.Get())
        MorvaneFramework::SkinScreenViews::SaveIfRequired(selector->saveRequired);
    ShowTypeSelector();
    if (hideCursorEvent) hideCursorEvent->Invoke();
}

void UISkinsScreen::ShowTypeSelector() {
    if (UISkinSelector* s = skinSelector.Get()) s->Hide();
    MorvaneFramework::SkinScreenViews::ShowTypeList(ScreenViews());
}

void UISkinsScreen::OnTypeButtonClicked(Modules::UISkinTypePickButton& button) {
    if (UISkinSelector* s = skinSelector.Get()) {
        s->Hide();
        s->ShowCategory(button.type);
    }
    MorvaneFramework::SkinScreenViews::ShowTypeGrid(ScreenViews(), currentTypeMesh.Get(), button.typeTerm);
}

MorvaneFramework::SkinScreenViews::Views UISkinsScreen::ScreenViews() const {
    return {typeSelector.Get(), backToTypeButton.Get(), mainBackButton.Get()};
}

// ---- category buttons --------------------------------------------------------------

void UISkinCategoryPickButton::RemapReferences(const engine::CloneMap& map) {
    icon = map.Map(icon.Get());
    button = map.Map(button.Get());
}

void UISkinCategoryPickButton::OnEnable() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    if (!b || bound) return;
    engine::Handle<UISkinCategoryPickButton> self = this;
    clickId = b->onClick.AddListener([self] {
        if (UISkinCategoryPickButton* p = self.Get()) p->OnClicked.Invoke(p);
    });
    bound = true;
}

void UISkinCategoryPickButton::OnDisable() {
    if (bound)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(clickId);
    bound = false;
}

void UISkinCategoryPickButton::Select() {
    if (engine::Image* i = icon.Get()) i->color = selectedColor;
}
void UISkinCategoryPickButton::Deselect() {
    if (engine::Image* i = icon.Get()) i->color = inactiveColor;
}

}  // namespace DunroFramework::Modules::DunroSkin

namespace DunroFramework::Modules {

using DunroSkin::ColorSkin;
using DunroSkin::Skin;
using DunroSkin::SkinType;

void UISkinTypePickButton::RemapReferences(const engine::CloneMap& map) {
    nameMesh = map.Map(nameMesh.Get());
    screen = map.Map(screen.Get());
    icon = map.Map(icon.Get());
    defualtIcon = map.Map(defualtIcon.Get());
    button = map.Map(button.Get());
}

void UISkinTypePickButton::OnEnable() {
    Translate();
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get(); b && !bound) {
        engine::Handle<UISkinTypePickButton> self = this;
        clickId = b->onClick.AddListener([self] {
            if (UISkinTypePickButton* p = self.Get()) p->OnButtonClicked();
        });
        bound = true;
    }
    Skin* worn = applicator ? applicator->GetSkin(type) : nullptr;
    engine::Image* image = icon.Get();
    if (worn) {
        if (image) {
            image->SetSprite(worn->icon);
            image->gameObject()->SetActive(true);
            if (auto* colorSkin = dynamic_cast<ColorSkin*>(worn); colorSkin && type == SkinType::COLOR)
                image->color = colorSkin->color;
        }
        if (engine::Image* d = defualtIcon.Get()) d->gameObject()->SetActive(false);
    } else {
        if (image) image->gameObject()->SetActive(false);
        if (engine::Image* d = defualtIcon.Get()) d->gameObject()->SetActive(true);
    }
}

void UISkinTypePickButton::OnDisable() {
    if (bound)
        if (engine::Button* b = button.GetEvenIfDestroyed()) b->onClick.RemoveListener(clickId);
    bound = false;
}

void UISkinTypePickButton::OnButtonClicked() {
    if (DunroSkin::UISkinsScreen* s = screen.Get()) s->OnTypeButtonClicked(*this);
}

void UISkinTypePickButton::Translate() {
    if (engine::TextLabel* t = nameMesh.Get()) t->SetText(engine::LocalizationManager::GetTranslation(typeTerm));
}

}  // namespace DunroFramework::Modules
