#pragma once
// The course's screens and HUD widgets: the victory screen of a finished
// part (rewards, leaderboards, a rewarded gem bonus), the failed screen with
// its rewarded skip, the one-time hint per kind of level element, the frame
// that sells a skin stand's skin, the indicators of active game effects and
// a minutes-and-seconds timer label.
//
// Both screens take the ads service from the service locator when enabled;
// without one no ad is ready, so their rewarded buttons raise the
// "Ads not ready" warning.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/services/AdsService.h"
#include "DunroFramework/skins/SkinHandlers.h"
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "MorvaneFramework/variables/ScriptableVariable.h"
#include "core/base/Event.h"
#include "core/base/EventBinding.h"
#include "engine/Fwd.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"
#include "ui/flights/RarityColor.h"

namespace Game {
class LocalizedText;
}

namespace Gameplay {
class GameEffectCollection;
class IGameEffect;
}  // namespace Gameplay

namespace Vantor {
class LevelElementTypeEvent;
}

namespace DunroFramework {
class ShowInfoPopupEventChannel;
}

namespace DunroFramework {

// What the course screens share: the ads service while enabled and the
// warning when no rewarded ad is ready.
class RewardedScreenAds {
public:
    static constexpr const char* AdsNotReadyMessage = "Ads not ready";

    // Takes the service from the locator (none is no error) and hears its
    // completed rewarded ads until Release.
    void Take(std::function<void()> onRewardedSuccess);
    void Release();
    // Shows a rewarded ad when one is ready, else raises the warning.
    void ShowRewardedOrWarn(DunroFramework::ShowInfoPopupEventChannel* popup);
    DunroFramework::IAdsService* Service() const { return service.get(); }

private:
    std::shared_ptr<DunroFramework::IAdsService> service;
    ZEMTFramework::Core::EventSubscription completed;
};

class UIVictoryScreen : public MorvaneFramework::UIScreen {
public:
    static inline const std::string adsID = "GoldX2";
    engine::Handle<engine::AudioSource> starSoundSource;
    int baseReward = 1;
    int gemBonus = 5;
    int trophyForCompleted = 0;
    int coinForCompleted = 10;
    MorvaneFramework::StringListVariable* activeLeaderboards = nullptr;
    MorvaneFramework::IntVariable* gemsAmount = nullptr;
    MorvaneFramework::IntVariable* trophyAmount = nullptr;
    MorvaneFramework::IntVariable* coinAmount = nullptr;
    DunroFramework::ShowInfoPopupEventChannel* showInfoPopupEventChannel = nullptr;
    engine::Handle<engine::TextLabel> gemAmountMesh, trophyAmountMesh, gemBonusMesh, coinAmountMesh;

    UIVictoryScreen() = default;
    UIVictoryScreen(const UIVictoryScreen&) = default;

    void Open() override;
    // Writes the key-value save to its file and asks the active leaderboards
    // for an update.
    void Close() override;
    void OnRewardedButtonPressed();
    void OnRewardedSuccess();
    void OnStarAppeared();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    DunroFramework::IAdsService* adsService() const { return ads.Service(); }

private:
    engine::NotCloned<RewardedScreenAds> ads;
};

class UIFailedScreen : public MorvaneFramework::UIScreen {
public:
    static inline const std::string adsID = "Skip Element";
    // The level manager's skip channel.
    MorvaneFramework::VoidEventChannel* skipElementEvent = nullptr;
    DunroFramework::ShowInfoPopupEventChannel* showInfoPopupEventChannel = nullptr;
    // Raised after the close button closes the screen, when content names
    // one (the level manager's teleport to the current checkpoint: Retry).
    MorvaneFramework::VoidEventChannel* retryEvent = nullptr;

    UIFailedScreen() = default;
    UIFailedScreen(const UIFailedScreen&) = default;

    void OnSkipButtonPressed();
    void OnCloseButtonPressed();
    // Only a completed rewarded ad skips; a dismissed one leaves the screen open.
    void OnRewardedSuccess();

    void OnEnable() override;
    void OnDisable() override;
    DunroFramework::IAdsService* _adsService() const { return ads.Service(); }

private:
    engine::NotCloned<RewardedScreenAds> ads;
};

// The kind's enumeration name ("SPINING_PLATFORM"), the hint's term.
const char* LevelElementTypeName(Parkour::LevelElementType type);

// Shows the hint of a kind of level element the first time one is met in
// this scene; nothing is saved.
class UILevelElementHint : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<Game::LocalizedText> hintMesh;
    Vantor::LevelElementTypeEvent* OnLevelElementActivated = nullptr;
    std::vector<Parkour::LevelElementType> availableHits;
    std::vector<Parkour::LevelElementType> showedHints;

    void OnKind(Parkour::LevelElementType type);
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    Vantor::LevelElementTypeEvent* subscribedTo = nullptr;
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace DunroFramework

namespace DunroFramework {

class UIBuySkinFrame : public engine::Behaviour, public MorvaneFramework::INeedCursor {
public:
    static constexpr const char* PurchaseEventPrefix = "SKIN_PURCHASED_ON_CHECKPOINT_";
    MorvaneFramework::VoidEventChannel* showReceiveSkinScreen = nullptr;
    engine::Handle<engine::GameObject> content;
    DunroFramework::Modules::DunroSkin::ShopStandVariable* activeStand = nullptr;
    engine::Handle<engine::Image> skinIcon, skinFrameBackground, skinFrameBorder;
    engine::Handle<MorvaneFramework::UICurrencyBuyButton> buyButton;
    MorvaneFramework::VoidEventChannel* skinUnlockedByStand = nullptr;
    MorvaneFramework::CursorRequestHolder* cursorRequestHolder = nullptr;
    engine::NotCloned<DunroFramework::Modules::DunroSkin::Skin*> skin = nullptr;

    UIBuySkinFrame() = default;
    UIBuySkinFrame(const UIBuySkinFrame&) = default;

    void OnActiveShopStandChanged();
    void Show(DunroFramework::Modules::DunroSkin::ShopStand* stand);
    void Close();
    void OnBuyButtonSuccess();
    // The design event: the prefix and the frame object's name upper-cased
    // with blanks as "_".
    std::string PurchaseEventName() const;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::NotCloned<DunroFramework::Modules::DunroSkin::ShopStandVariable*> subscribedStand = nullptr;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> standSubscription, successSubscription;
    engine::NotCloned<MorvaneFramework::UICurrencyBuyButton*> subscribedButton = nullptr;
};

class IndicatorWidget : public engine::Behaviour {
public:
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::TextLabel> nameValueMesh;
    engine::Handle<engine::Image> progressBar;
    Gameplay::IGameEffect* _effect = nullptr;
    float _normalizedTime = 0.f;

    void Initialize(Gameplay::IGameEffect* effect);
    // Remaining over total time, the bar clamped to [0, 1]; a zero duration
    // shows an empty bar.
    void Refresh();
    void RemapReferences(const engine::CloneMap& map) override;
};

class UIIndicatorController : public engine::Behaviour {
public:
    static constexpr const char* NoCollectionError =
        "GameEffectCollection is Null, Called by (CHECK GAME IN PROGRESS STATE DESCRIPTION";
    engine::Handle<engine::Transform> container;
    engine::Handle<engine::Transform> aimIndicatorPanel;
    const IndicatorWidget* indicatorPrefab = nullptr;
    MorvaneFramework::EnableAimIndicatorPanelEvent* enableAimIndicatorEvent = nullptr;
    // The effects of the collection shown while they are active.
    Gameplay::GameEffectCollection* _effectCollection = nullptr;
    std::map<int, engine::Handle<IndicatorWidget>> activeIndicators;
    bool initialized = false;

    void Init(Gameplay::GameEffectCollection* collection);
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    MorvaneFramework::EnableAimIndicatorPanelEvent* subscribedTo = nullptr;
    ZEMTFramework::Core::EventSubscription aimSubscription;
};

}  // namespace DunroFramework

namespace DunroFramework {

// Seconds as minutes and seconds ("01:05" for 65.9); minutes are not capped.
class UI_FloatTimerCounter : public engine::Behaviour {
public:
    MorvaneFramework::FloatVariable* variable = nullptr;
    engine::Handle<engine::TextLabel> textMesh;

    static std::string Format(float seconds);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    ZEMTFramework::Core::EventBinding<> valueChanged;
};

}  // namespace DunroFramework

namespace DunroFramework {

// Hold what the leaderboard screens lay out; no behaviour.
class LeaderboardVisual : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> gridParent;
};
class LeaderboardTableItem : public engine::Behaviour {};

}  // namespace DunroFramework
