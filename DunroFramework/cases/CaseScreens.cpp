/*
 * Runs the case list entry, the pooled item frames and the opening of a case. A click on a list
 * entry stores its case in a shared variable and raises the preview event. On the open screen,
 * Open resets the view, the first background click starts OpeningAnimation, and that coroutine
 * takes the reward, shakes the icon, then reveals the item in a frame borrowed from the pool.
 * Close stops the colour change and returns the frame, so each Open starts from the same state.
 */
#include "DunroFramework/cases/CaseScreens.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/app/ScriptablePool-inl.h"
#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/bridge/EntityContainerContent.h"
#include "core/helpers/StringExtensions.h"
#include "engine/app/Localization.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// Instantiates the pool's members for this frame type here, where the -inl header is included;
// CaseScreens.h includes only the plain pool header.
template class MorvaneFramework::ScriptablePool<DunroFramework::UICaseItemFrame>;

namespace DunroFramework {

namespace {

// Finds without inserting, unlike operator[], so a rarity missing from a map gives the fallback
// and leaves the map as it was. The fallback is converted to the map's value type.
template <class Map, class Key>
auto Lookup(const Map& map, const Key& key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// How much of the rarity's colour the revealed page keeps.
constexpr float kCaseRevealShade = 0.3f;

}  // namespace

// ---- the list entry -------------------------------------------------------------

void UICaseFrame::RemapReferences(const engine::CloneMap& map) {
    titleMesh = map.Map(titleMesh.Get());
    priceMesh = map.Map(priceMesh.Get());
    countMesh = map.Map(countMesh.Get());
    icon = map.Map(icon.Get());
    price = map.Map(price.Get());
    count = map.Map(count.Get());
}

void UICaseFrame::OnEnable() {
    // The count is followed only if skinCase is already set when the frame is enabled; assigning
    // it later binds nothing until the next enable.
    if (skinCase && skinCase->AvailableCount && !countChanged.IsBound()) {
        engine::Handle<UICaseFrame> self = this;
        countChanged.Bind(skinCase->AvailableCount->OnValueChanged, [self] {
            if (UICaseFrame* f = self.Get()) f->OnCountChanged();
        });
    }
    // The name and the count's word follow a change of language while shown.
    if (!languageSubscription)
        languageSubscription = engine::LocalizationManager::languageChanged().Add([this] {
            OnCountChanged();
            ShowTitle();
        });
    // Both texts are refreshed on every enable, because changes made while the frame was disabled
    // were not heard.
    OnCountChanged();
    ShowTitle();
}

void UICaseFrame::ShowTitle() {
    if (engine::TextLabel* t = titleMesh.Get()) t->SetText(skinCase ? skinCase->LocalizedName() : std::string());
}

void UICaseFrame::OnDisable() {
    countChanged.Unbind();
    // The language callback holds a plain this, so it must be removed before the frame goes away.
    // An id of 0 means not subscribed, which lets the next OnEnable add it again.
    if (languageSubscription) engine::LocalizationManager::languageChanged().Remove(languageSubscription);
    languageSubscription = 0;
}

UICaseFrame::~UICaseFrame() {
    // Covers a frame destroyed without a disable first; after OnDisable the id is 0 and nothing is
    // left to remove.
    if (languageSubscription) engine::LocalizationManager::languageChanged().Remove(languageSubscription);
}

void UICaseFrame::OnCountChanged() {
    const int value = skinCase && skinCase->AvailableCount ? skinCase->AvailableCount->Value() : 0;
    // The price and the owned count take turns: 0 shows the price, while 2 hides it and shows "2"
    // followed by the translated countTerm.
    if (value < 1) {
        engine::SetActiveIfPresent(price, true);
        engine::SetActiveIfPresent(count, false);
        return;
    }
    engine::SetActiveIfPresent(price, false);
    engine::SetActiveIfPresent(count, true);
    if (engine::TextLabel* t = countMesh.Get())
        t->SetText(std::to_string(value) + " " + engine::LocalizationManager::GetTranslation(countTerm));
}

void UICaseFrame::OnFrameClicked() {
    // The case is stored before the event is raised, so a preview that opens during the call
    // already reads the new selection.
    if (currentSelectedCase) currentSelectedCase->SetValue(skinCase);
    if (openCasePreviewEvent) openCasePreviewEvent->Invoke();
}

// ---- item frames ----------------------------------------------------------------

void UICaseItemFrame::RemapReferences(const engine::CloneMap& map) {
    countMesh = map.Map(countMesh.Get());
    background = map.Map(background.Get());
    border = map.Map(border.Get());
    icon = map.Map(icon.Get());
}

void UICaseItemFrame::SetItem(const CaseItem& item) {
    // A rarity without an entry in the colour maps is drawn white.
    if (engine::Image* i = background.Get()) i->color = Lookup(backgroundColorMap, item.Rarity, engine::Color::white());
    if (engine::Image* i = border.Get()) i->color = Lookup(borderColorMap, item.Rarity, engine::Color::white());
    if (engine::Image* i = icon.Get()) i->SetSprite(item.Icon);
    if (engine::TextLabel* t = countMesh.Get()) t->SetText(item.Count);
}

UICaseItemFrame* UICaseItemFramePool::CreatePooledItem() {
    // A null result is passed on to the callers: the preview stops filling its grid and the open
    // screen reveals without a frame.
    if (!frameTemplate) return nullptr;
    return engine::Instantiate(*frameTemplate)->GetComponent<UICaseItemFrame>();
}

void UICaseItemFramePool::OnReturnedToPool(UICaseItemFrame* frame) {
    // Detached from the screen's hierarchy, so the pooled frame does not share the fate of the
    // grid or point it was last shown in.
    frame->transform()->SetParent(nullptr, true);
    frame->gameObject()->SetActive(false);
}

void UICaseItemFramePool::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets&,
                                     const std::string& file) {
    MorvaneFramework::AssetFields::ReadTemplatePool(fields, "frameTemplate", file, maxSize, frameTemplate);
}

// ---- the open screen ------------------------------------------------------------

void UICaseOpenScreen::RemapReferences(const engine::CloneMap& map) {
    framePoint = map.Map(framePoint.Get());
    fxMainObject = map.Map(fxMainObject.Get());
    for (auto& fx : fxList) fx = map.Map(fx.Get());
    background = map.Map(background.Get());
    caseIcon = map.Map(caseIcon.Get());
    clickToOpenText = map.Map(clickToOpenText.Get());
    openingText = map.Map(openingText.Get());
    openMoreButton = map.Map(openMoreButton.Get());
    claimButton = map.Map(claimButton.Get());
    rarityMesh = map.Map(rarityMesh.Get());
    itemNameMesh = map.Map(itemNameMesh.Get());
}

// With the default values this is 2 x 0.1 + 0.3 = 0.5 seconds. It is worked out once, so later
// changes to the durations do not alter the wait.
void UICaseOpenScreen::Awake() { _shakeWait = 2.0 * shakeDuration + shakeCooldown; }

void UICaseOpenScreen::Open() {
    MorvaneFramework::UIScreen::Open();
    _opening = false;
    Case* opened = currentCase ? currentCase->Value() : nullptr;
    if (engine::Image* i = caseIcon.Get()) {
        i->SetSprite(opened ? opened->Icon : nullptr);
        // The icon is switched on again because the last reveal switched it off.
        i->gameObject()->SetActive(true);
    }
    if (engine::Image* i = background.Get()) i->color = defaultBackgroundColor;
    engine::SetActiveIfPresent(fxMainObject, false);
    engine::SetActiveIfPresent(clickToOpenText, true);
    engine::SetActiveIfPresent(openingText, false);
    engine::SetActiveIfPresent(openMoreButton, false);
    engine::SetActiveIfPresent(claimButton, false);
    // The labels stay hidden through the shakes: OpeningAnimation fills them in early but shows
    // them only at the reveal.
    if (engine::TextLabel* t = rarityMesh.Get()) t->gameObject()->SetActive(false);
    if (engine::TextLabel* t = itemNameMesh.Get()) t->gameObject()->SetActive(false);
}

void UICaseOpenScreen::OnBackgroundClicked() {
    if (_opening) return;
    // Set before the task starts and cleared by Open, so further clicks cannot consume a second
    // case during the same visit.
    _opening = true;
    OpeningAnimation().Forget();
}

engine::Task<> UICaseOpenScreen::OpeningAnimation() {
    engine::SetActiveIfPresent(clickToOpenText, false);
    engine::SetActiveIfPresent(openingText, true);
    // The pointer is kept across the waits, so the final count check is made on the case that was
    // opened, whatever the variable holds by then.
    Case* opened = currentCase ? currentCase->Value() : nullptr;
    if (!opened) co_return;
    // The case is consumed and its reward given before any animation.
    const CaseItem item = opened->Open();
    if (engine::TextLabel* t = rarityMesh.Get())
        t->SetText(Helpers::StringExtensions::ToUpper(
            engine::LocalizationManager::GetTranslation(Lookup(rarityTermsMap, item.Rarity, std::string()))));
    if (engine::TextLabel* t = itemNameMesh.Get()) {
        std::string name = item.Name.empty() ? std::string() : engine::LocalizationManager::GetTranslation(item.Name);
        // The space is added only between two parts: "Coins" and "50" give "Coins 50", while an
        // empty name gives just "50".
        if (!item.Count.empty()) name += (name.empty() ? "" : " ") + item.Count;
        t->SetText(name);
    }
    // The default three shakes of 0.5 seconds put the reveal about 1.5 seconds after the click; a
    // count of 0 goes straight to it.
    for (int i = 0; i < shakeCount; ++i) {
        if (engine::Image* picture = caseIcon.Get()) {
            // The scale-back runs after the first tween ends, when the image may be gone. The
            // handle and the copied values let the callback work without touching the screen.
            engine::Handle<engine::Image> pictureHandle = picture;
            const glm::vec3 back = caseStartScale;
            const float duration = shakeDuration;
            engine::Tweens::Scale(picture->transform(), caseTargetScale, shakeDuration)
                .OnComplete([pictureHandle, back, duration] {
                    if (engine::Image* p = pictureHandle.Get()) engine::Tweens::Scale(p->transform(), back, duration);
                });
        }
        OnCasePunched.Invoke();
        co_await engine::Delay(_shakeWait);
        // Hiding the screen stops the opening; the reward stays given.
        if (!gameObject()->activeInHierarchy()) co_return;
    }
    const engine::Color rarityColor = Lookup(rarityColorMap, item.Rarity, engine::Color::white());
    if (engine::TextLabel* t = rarityMesh.Get()) {
        t->gameObject()->SetActive(true);
        t->color = rarityColor;
    }
    if (engine::TextLabel* t = itemNameMesh.Get()) t->gameObject()->SetActive(true);
    // The page takes a deep shade of the rarity's colour, so the label in the
    // colour itself (and the white name) reads on it.
    const engine::Color shade{rarityColor.r * kCaseRevealShade, rarityColor.g * kCaseRevealShade,
                              rarityColor.b * kCaseRevealShade, 1.f};
    engine::SetActiveIfPresent(openingText, false);
    if (engine::Image* i = background.Get()) {
        // The getter and setter run for as long as the tween does, so they hold a handle and do
        // nothing useful or harmful once the image is destroyed.
        engine::Handle<engine::Image> target = i;
        _backgroundColorTweener = engine::Tweens::To<engine::Color>(
            i, [target] { return target ? target->color : engine::Color{}; },
            [target](engine::Color c) {
                if (engine::Image* image = target.Get()) image->color = c;
            },
            shade, backgroundChangeDuration);
    }
    // A rarity missing from the map gets no effects.
    const bool fx = Lookup(fxEnabledMap, item.Rarity, false);
    engine::SetActiveIfPresent(fxMainObject, fx);
    if (engine::Image* i = caseIcon.Get()) i->gameObject()->SetActive(false);
    OnCaseOpened.Invoke();
    // Kept in _frame so that Close can return it; without a pool or a template the reveal goes on
    // without a frame.
    _frame = framePool ? framePool->Get() : nullptr;
    if (_frame) {
        _frame->SetItem(item);
        engine::Transform* t = _frame->transform();
        t->SetParent(framePoint.Get(), false);
        // Set after the parent, so that scale and position are relative to framePoint.
        t->SetLocalScale(itemFrameScale);
        t->SetLocalPosition(glm::vec3(0.f));
    }
    if (fx)
        for (auto& handle : fxList)
            if (engine::ParticleSystem* system = handle.Get()) {
                system->Play();
                system->main.startColor = rarityColor;
            }
    // Read after the opened case was consumed, so the button shows only if at least one more is
    // left: with one case it stays hidden, with two it appears.
    engine::SetActiveIfPresent(openMoreButton, opened->AvailableCount && opened->AvailableCount->Value() > 0);
    engine::SetActiveIfPresent(claimButton, true);
}

void UICaseOpenScreen::Close() {
    MorvaneFramework::UIScreen::Close();
    // Stopped where it is, so it cannot go on writing the background colour after the next Open
    // has set the default one.
    if (_backgroundColorTweener.IsActive()) _backgroundColorTweener.Kill(false);
    if (_frame) {
        if (framePool && engine::Object::IsAlive(_frame)) framePool->Release(_frame);
        // Cleared so that a second Close does not release the same frame twice.
        _frame = nullptr;
    }
}

}  // namespace DunroFramework
