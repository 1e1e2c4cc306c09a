/*
 * Decides when to ask for a store review and carries the answer through to the store. The
 * constructor raises the launch count and listens for the main menu; each menu entry then either
 * opens the popup or starts the timer that will allow it later. OK saves the flag that ends all
 * asking and starts an asynchronous review flow, whose success and failure both close the popup.
 * The close button instead drops the menu listener for this run. A shared flag lets a suspended
 * flow notice that the service has gone.
 */
#include "DunroFramework/review/PlayerReviewService.h"

#include <limits>

#include "DunroFramework/services/SmallUIComponents.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Saver.h"
#include "core/base/DebugDispatcher.h"
#include "core/base/ZEMTDebug.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace Game {

using SelmFrameWork::Engine::Debug::DebugDispatcher;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

const char* Word(bool value) { return value ? "True" : "False"; }

}  // namespace

AndroidPlayerReviewService::AndroidPlayerReviewService(MorvaneFramework::BoolVariable* hasPlayerLeftReview,
                                                       MorvaneFramework::IntVariable* playerGameLaunchCount,
                                                       MorvaneFramework::VoidEventChannel* onEnteredMainMenuEvent,
                                                       MorvaneFramework::Timer* requestReviewTimer,
                                                       engine::Handle<engine::GameObject> reviewPopupPrefab)
    : hasPlayerLeftReview(hasPlayerLeftReview),
      playerGameLaunchCount(playerGameLaunchCount),
      onEnteredMainMenuEvent(onEnteredMainMenuEvent),
      requestReviewTimer(requestReviewTimer),
      reviewPopupPrefab(std::move(reviewPopupPrefab)) {
    // The canvas is looked up each time a popup is made, not once here, so a canvas that appears
    // after the service was built is still found.
    mainCanvas = [] {
        DunroFramework::MainCanvas* canvas = DunroFramework::MainCanvas::Instance();
        return canvas ? canvas->transform() : nullptr;
    };
    // The count is raised before any menu event can be heard, so ShouldShowPopup sees the current
    // launch included: a stored 1 becomes 2 and this run is the second launch.
    if (playerGameLaunchCount) {
        // A stored count at the top of the range stays there (no overflow).
        const int launches = playerGameLaunchCount->Value();
        playerGameLaunchCount->SetValue(launches < std::numeric_limits<int>::max() ? launches + 1 : launches);
        playerGameLaunchCount->SaveValue();
        SaveStore();
    }
    // The channel and the buttons may outlive the service: their listeners check it is still there.
    std::weak_ptr<bool> guard = alive;
    if (onEnteredMainMenuEvent)
        menuSubscription = onEnteredMainMenuEvent->AddListener([this, guard] {
            if (guard.lock()) EnterMenuState();
        });
    if (sdk::SimulatedSdks* sdks = sdk::SimulatedSdks::Current()) reviewManager = &sdks->review;
}

// A suspended flow owns a share of this flag, so it can still read it after the service is gone
// and return without touching members.
AndroidPlayerReviewService::~AndroidPlayerReviewService() { *alive = false; }

void AndroidPlayerReviewService::SaveStore() { MorvaneFramework::SaveNow(); }

// The timer is started from here at most until it runs: once started or ended it is left alone. On
// a first launch the count is 1, so the first menu entry starts the timer, and a later entry opens
// the popup if the timer has ended by then.
void AndroidPlayerReviewService::EnterMenuState() {
    if (ShouldShowPopup()) {
        CreatePopup();
    } else if (requestReviewTimer && !requestReviewTimer->Started() && !requestReviewTimer->Ended()) {
        requestReviewTimer->StartTimer();
    }
}

// A review already left outranks both reasons to ask. The launch test is for exactly 2, so from
// the third launch on just the ended timer can open the popup. Missing variables count as "not
// left", "not second launch" and "not ended".
bool AndroidPlayerReviewService::ShouldShowPopup() {
    if (hasPlayerLeftReview && hasPlayerLeftReview->Value()) return false;
    const bool secondLaunch = playerGameLaunchCount && playerGameLaunchCount->Value() == 2;
    return secondLaunch || (requestReviewTimer && requestReviewTimer->Ended());
}

void AndroidPlayerReviewService::CreatePopup() {
    // A popup already open is not opened twice.
    if (reviewPopup) return;
    engine::Transform* canvas = mainCanvas ? mainCanvas() : nullptr;
    // Logs whether the template and the canvas are missing, in that order: a template without a
    // canvas gives "$False, True". A missing canvas is no error, a missing template ends the call.
    ZEMTDebug::Log(std::string("$") + Word(!reviewPopupPrefab) + ", " + Word(canvas == nullptr));
    if (!reviewPopupPrefab) {
        ZEMTDebug::LogError("AndroidPlayerReviewService: no review popup template");
        return;
    }
    engine::GameObject* object = engine::Instantiate(*reviewPopupPrefab, canvas);
    PlayerReviewPopup* popup = object->GetComponent<PlayerReviewPopup>();
    if (!popup || !popup->OkButton() || !popup->CloseButton()) {
        ZEMTDebug::LogError("AndroidPlayerReviewService: the review popup has no OK or close button");
        // Without both buttons the player could not answer, so the new object is removed again and
        // reviewPopup stays empty, which lets a later menu entry try once more.
        engine::Object::Destroy(object);
        return;
    }
    reviewPopup = popup;
    std::weak_ptr<bool> guard = alive;
    okListener = popup->OkButton()->onClick.AddListener([this, guard] {
        if (guard.lock()) OnSendReviewHandler();
    });
    closeListener = popup->CloseButton()->onClick.AddListener([this, guard] {
        if (guard.lock()) OnCloseReviewHandler();
    });
    popup->Open();
}

// The flag is stored before the flow starts, so a flow that fails or is cut short still counts as
// a review left and the player is not asked again.
void AndroidPlayerReviewService::OnSendReviewHandler() {
    if (hasPlayerLeftReview) {
        hasPlayerLeftReview->SetValue(true);
        hasPlayerLeftReview->SaveValue();
    }
    SaveStore();
    RequestReview([this] { OnReviewSuccess(); }, [this](const std::string& reason) { OnReviewFail(reason); });
}

void AndroidPlayerReviewService::RequestReview(std::function<void()> onSuccess,
                                               std::function<void(const std::string&)> onFail) {
    RunReviewFlow(std::move(onSuccess), std::move(onFail)).Forget();
}

// The callbacks are taken by value because the coroutine outlives the RequestReview call that
// started it. Either may be empty. At most one of them is called, and neither if the service goes
// while the flow waits.
engine::Task<> AndroidPlayerReviewService::RunReviewFlow(std::function<void()> onSuccess,
                                                         std::function<void(const std::string&)> onFail) {
    std::shared_ptr<bool> living = alive;
    auto fail = [&](const std::string& text) {
        ZEMTDebug::LogError(text);
        if (onFail) onFail(text);
    };
    if (!reviewManager) {
        fail("Error requesting review: no store review available");
        co_return;
    }
    const sdk::review::ReviewFlowRequest request = co_await reviewManager->RequestReviewFlow();
    // Time has passed during the wait, so the flag is tested before any member is used; the same
    // holds after the launch below.
    if (!*living) co_return;
    if (request.error != sdk::review::ReviewErrorCode::NoError) {
        fail(std::string("Error requesting review: ") + sdk::review::ToString(request.error));
        co_return;
    }
    reviewInfo = request.info;
    if (!reviewInfo) {
        fail("Review information is missing");
        co_return;
    }
    const sdk::review::ReviewErrorCode launched = co_await reviewManager->LaunchReviewFlow(*reviewInfo);
    if (!*living) co_return;
    // The info serves one launch and is dropped whether or not that launch succeeded, so the next
    // flow requests its own.
    reviewInfo.reset();
    if (launched != sdk::review::ReviewErrorCode::NoError) {
        fail(std::string("Error launching review flow: ") + sdk::review::ToString(launched));
        co_return;
    }
    DebugDispatcher::Log("Review flow completed");
    if (onSuccess) onSuccess();
}

void AndroidPlayerReviewService::OnReviewSuccess() {
    ZEMTDebug::Log("Success");
    ClosePopup();
}

void AndroidPlayerReviewService::OnReviewFail(const std::string& reason) {
    ZEMTDebug::Log("Review Failed:" + reason);
    ClosePopup();
}

// The menu listener stays in place here, unlike after the close button; it is the stored flag that
// keeps ShouldShowPopup answering false.
void AndroidPlayerReviewService::ClosePopup() {
    if (PlayerReviewPopup* popup = reviewPopup.Get()) popup->Close();
    reviewPopup = nullptr;
}

// Emptying menuSubscription makes IsAsking answer false, and later menu entries no longer reach
// this service. The review flag is not set, so a later run may ask again once its timer has ended.
void AndroidPlayerReviewService::OnCloseReviewHandler() {
    PlayerReviewPopup* popup = reviewPopup.Get();
    if (requestReviewTimer && !requestReviewTimer->Started()) requestReviewTimer->StartTimer();
    if (menuSubscription && onEnteredMainMenuEvent) onEnteredMainMenuEvent->RemoveListener(menuSubscription);
    menuSubscription = {};
    if (popup) {
        // The listeners are removed while the buttons still exist, so this has to come before
        // Close.
        if (engine::Button* ok = popup->OkButton()) ok->onClick.RemoveListener(okListener);
        if (engine::Button* close = popup->CloseButton()) close->onClick.RemoveListener(closeListener);
        // Closing the window destroys its object.
        popup->Close();
    }
    reviewPopup = nullptr;
}

// Every call builds a new service, and each construction counts a launch. Two calls in one run
// would take a stored 0 to 2 and pass for a second launch.
std::shared_ptr<IPlayerReviewService> PlayerReviewServiceDescription::GetService() const {
    return std::make_shared<AndroidPlayerReviewService>(hasPlayerLeftReview, playerGameLaunchCount,
                                                        onEnteredMainMenuEvent, reviewRequestTimer, reviewPopupPrefab);
}

bool CanReviewCondition::Get() {
    // The designers' lists rely on this answering false; the flag is read all the same.
    if (isReviewed) (void)isReviewed->Value();
    return false;
}

}  // namespace Game
