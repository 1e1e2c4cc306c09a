/*
 * Declares the views through which a case is picked, previewed and opened, linked by shared assets
 * and not by calls to each other. The list entry writes a CaseVariable, and both screens read
 * theirs when they open. Both also borrow UICaseItemFrame objects from a UICaseItemFramePool and
 * return them on Close. Scene references are handles that RemapReferences redirects for a clone,
 * asset pointers are shared by copies, and NotCloned members hold state that belongs to one
 * instance.
 */
#pragma once
// The case list entry, the preview screen (the case's items and a buy
// button) and the open screen (shakes, then the reveal of the item won).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "DunroFramework/cases/Cases.h"
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/app/ScriptablePool.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "core/base/EventBinding.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace DunroFramework {

// Switches between price and owned count by the case's stock, and keeps its texts current while
// enabled.
class UICaseFrame : public engine::Behaviour {
public:
    SkinCase* skinCase = nullptr;
    // Localization key of the word shown after the number.
    std::string countTerm;
    engine::Handle<engine::TextLabel> titleMesh, priceMesh, countMesh;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> price;
    engine::Handle<engine::GameObject> count;
    // Receives skinCase on a click, just before openCasePreviewEvent is raised.
    CaseVariable* currentSelectedCase = nullptr;
    MorvaneFramework::UIVoidEventChannel* openCasePreviewEvent = nullptr;

    UICaseFrame() = default;
    UICaseFrame(const UICaseFrame&) = default;
    ~UICaseFrame() override;

    void OnCountChanged();
    void ShowTitle();
    void OnFrameClicked();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Bound in OnEnable and unbound in OnDisable; not cloned, so a copy makes its own binding.
    engine::NotCloned<ZEMTFramework::Core::EventBinding<>> countChanged;
    // 0 means not subscribed; OnEnable, OnDisable and the destructor rely on this.
    engine::NotCloned<engine::Event<>::Id> languageSubscription = 0;
};

class UICaseItemFrame : public engine::Behaviour {
public:
    // Rarities without an entry are drawn white.
    std::map<Rarity, engine::Color> backgroundColorMap;
    std::map<Rarity, engine::Color> borderColorMap;
    engine::Handle<engine::TextLabel> countMesh;
    engine::Handle<engine::Image> background, border, icon;

    void SetItem(const CaseItem& item);
    void RemapReferences(const engine::CloneMap& map) override;
};

// Frames are active while borrowed, and inactive and without a parent while pooled. A borrower
// sets the parent, scale and item anew each time, and must not keep a frame after Release.
class UICaseItemFramePool : public MorvaneFramework::ScriptablePool<UICaseItemFrame> {
public:
    // Each new frame is instantiated from this object, which must carry a UICaseItemFrame; while
    // it is null the pool creates nothing.
    std::shared_ptr<engine::GameObject> frameTemplate;

    UICaseItemFrame* Get() override { return PoolGet(); }
    void Release(UICaseItemFrame* frame) override { PoolRelease(frame); }
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

protected:
    UICaseItemFrame* CreatePooledItem() override;
    void OnTakeFromPool(UICaseItemFrame* frame) override {
        // The check is needed because CreatePooledItem can return null.
        if (frame) frame->gameObject()->SetActive(true);
    }
    void OnReturnedToPool(UICaseItemFrame* frame) override;
    // Destroys the whole game object, not just the frame component on it.
    void OnDestroyPoolObject(UICaseItemFrame* frame) override { engine::Object::Destroy(frame->gameObject()); }
};

// Its subscriptions last from Open to Close, or to OnDestroy if the screen goes away while open.
class UICasePreviewScreen : public MorvaneFramework::UIScreen {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::TextLabel> titleMesh, countMesh;
    engine::Handle<engine::Transform> previewGrid;
    engine::Handle<engine::GameObject> openButton;
    engine::Handle<MorvaneFramework::UICurrencyBuyButton> buyButton;
    UICaseItemFramePool* itemFramePool = nullptr;
    CaseVariable* currentCase = nullptr;
    MorvaneFramework::IntVariable* shopSelectedPage = nullptr;
    MorvaneFramework::UIVoidEventChannel* shopOpen = nullptr;
    // The case taken from currentCase at the last Open; null when none was selected.
    engine::NotCloned<Case*> _currentCase = nullptr;
    // Frames on loan from itemFramePool, returned and cleared by Close.
    engine::NotCloned<std::vector<UICaseItemFrame*>> _frames;

    UICasePreviewScreen() = default;
    UICasePreviewScreen(const UICasePreviewScreen&) = default;

    void Open() override;
    void Close() override;
    void OnAvailableCountChanged();
    void MoveToShopCurrencies();
    void OnCasePurchased();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::NotCloned<bool> subscribed = false;
    // The variable that countSubscription belongs to, kept so that it can be unsubscribed after
    // the case has changed.
    engine::NotCloned<MorvaneFramework::IntVariable*> countSource = nullptr;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> countSubscription, buySubscription;
};

// One visit opens one case: Open resets the view, a background click starts the coroutine, and
// Close cleans up after it.
class UICaseOpenScreen : public MorvaneFramework::UIScreen {
public:
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnCasePunched;
    engine::NotCloned<ZEMTFramework::Core::Event<>> OnCaseOpened;
    int shakeCount = 3;
    float shakeCooldown = 0.3f;
    float shakeDuration = 0.1f;
    // Each shake scales the icon to caseTargetScale and back to caseStartScale, by default from 1
    // to 1.2 and back.
    glm::vec3 caseStartScale{1.f}, caseTargetScale{1.2f};
    glm::vec3 itemFrameScale{1.f};
    float backgroundChangeDuration = 0.3f;
    engine::Color defaultBackgroundColor = engine::Color::white();
    // Colours the rarity label and the effects, and in a darker shade the background; white if the
    // rarity has no entry.
    std::map<Rarity, engine::Color> rarityColorMap;
    // Localization keys, translated and put in upper case for the rarity label.
    std::map<Rarity, std::string> rarityTermsMap;
    std::map<Rarity, bool> fxEnabledMap;
    engine::Handle<engine::Transform> framePoint;
    engine::Handle<engine::GameObject> fxMainObject;
    std::vector<engine::Handle<engine::ParticleSystem>> fxList;
    engine::Handle<engine::Image> background, caseIcon;
    engine::Handle<engine::GameObject> clickToOpenText, openingText;
    engine::Handle<engine::GameObject> openMoreButton, claimButton;
    engine::Handle<engine::TextLabel> rarityMesh;
    // The won item's name (and count), shown with the rarity.
    engine::Handle<engine::TextLabel> itemNameMesh;
    UICaseItemFramePool* framePool = nullptr;
    CaseVariable* currentCase = nullptr;
    // True from the first background click until the next Open.
    engine::NotCloned<bool> _opening = false;
    // Seconds of one shake: both halves and the pause after them.
    engine::NotCloned<double> _shakeWait = 0.0;
    engine::NotCloned<engine::Tween> _backgroundColorTweener;
    // The revealed frame, on loan from framePool until Close.
    engine::NotCloned<UICaseItemFrame*> _frame = nullptr;

    UICaseOpenScreen() = default;
    UICaseOpenScreen(const UICaseOpenScreen&) = default;

    void Open() override;
    void Close() override;
    void OnBackgroundClicked();
    engine::Task<> OpeningAnimation();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace DunroFramework
