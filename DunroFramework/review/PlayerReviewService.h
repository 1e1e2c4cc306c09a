#pragma once
// Asks the player once for a store review. Launches are counted; on the
// second launch, or once the review timer has ended, entering the main menu
// opens the review popup. OK marks the review as left and runs the store's
// in-app review flow; closing the popup starts the timer and stops asking
// for the rest of the run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DunroFramework/review/PlayerReviewPopup.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/timers/Timer.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"
#include "game/services/ServiceDescriptions.h"
#include "sdk/review/ReviewManager.h"

namespace Game {

class IPlayerReviewService {
public:
    virtual ~IPlayerReviewService() = default;
    virtual void RequestReview(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail) = 0;
};

class AndroidPlayerReviewService : public IPlayerReviewService {
public:
    // Counts this launch and saves it. The review manager is the simulated
    // store's (none when no simulated SDKs are alive: every flow then fails).
    AndroidPlayerReviewService(MorvaneFramework::BoolVariable* hasPlayerLeftReview,
                               MorvaneFramework::IntVariable* playerGameLaunchCount,
                               MorvaneFramework::VoidEventChannel* onEnteredMainMenuEvent,
                               MorvaneFramework::Timer* requestReviewTimer,
                               engine::Handle<engine::GameObject> reviewPopupPrefab);
    ~AndroidPlayerReviewService() override;
    AndroidPlayerReviewService(const AndroidPlayerReviewService&) = delete;
    AndroidPlayerReviewService& operator=(const AndroidPlayerReviewService&) = delete;

    void RequestReview(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail) override;

    // Where the popup goes: the scene's main canvas (MainCanvas) unless
    // replaced; none found puts it at the scene root.
    std::function<engine::Transform*()> mainCanvas;

    PlayerReviewPopup* Popup() const { return reviewPopup.Get(); }
    bool IsAsking() const { return static_cast<bool>(menuSubscription); }

private:
    void EnterMenuState();
    bool ShouldShowPopup();
    void CreatePopup();
    void OnSendReviewHandler();
    void OnCloseReviewHandler();
    void OnReviewSuccess();
    void OnReviewFail(const std::string& reason);
    void ClosePopup();
    engine::Task<> RunReviewFlow(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail);
    void SaveStore();

    MorvaneFramework::BoolVariable* hasPlayerLeftReview;
    MorvaneFramework::IntVariable* playerGameLaunchCount;
    MorvaneFramework::VoidEventChannel* onEnteredMainMenuEvent;
    MorvaneFramework::Timer* requestReviewTimer;
    engine::Handle<engine::GameObject> reviewPopupPrefab;
    engine::Handle<PlayerReviewPopup> reviewPopup;
    sdk::review::ReviewManager* reviewManager = nullptr;
    std::optional<sdk::review::ReviewInfo> reviewInfo;
    ZEMTFramework::Core::EventSubscription menuSubscription;
    engine::UIEvent<>::Id okListener = 0, closeListener = 0;
    // Flows still running hold this; it is cleared when the service goes.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class PlayerReviewServiceDescription final : public ServiceDescriptionRecord, public IPlayerReviewServiceDescription {
public:
    std::shared_ptr<IPlayerReviewService> GetService() const override;
    MorvaneFramework::BoolVariable* hasPlayerLeftReview = nullptr;
    MorvaneFramework::IntVariable* playerGameLaunchCount = nullptr;
    MorvaneFramework::VoidEventChannel* onEnteredMainMenuEvent = nullptr;
    MorvaneFramework::Timer* reviewRequestTimer = nullptr;
    engine::Handle<engine::GameObject> reviewPopupPrefab;
};

// Editor assets of the review feature.
class CanReviewCondition : public MorvaneFramework::ScriptableCondition {
public:
    MorvaneFramework::BoolVariable* isReviewed = nullptr;
    bool Get() override;
};

class ReviewAction : public MorvaneFramework::VoidScriptableAction {
public:
    MorvaneFramework::VoidEventChannel* onReviewSuccessEvent = nullptr;
    MorvaneFramework::VoidEventChannel* onReviewCloseEvent = nullptr;
    std::vector<MorvaneFramework::ScriptableAction*> onReviewSuccessActions;
    void Invoke() override {}
};

}  // namespace Game
