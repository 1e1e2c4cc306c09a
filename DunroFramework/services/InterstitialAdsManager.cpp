/*
 * Decides when an interstitial may be shown and sees it through from request to close. Init
 * subscribes to the request channels and the ads service; a request passes the cooldown test, then
 * either runs the countdown in Update or goes straight to ShowInterstitial. The service's close or
 * failure event ends it in OnAdClosed, which resumes the game, pays or notifies, and restarts the
 * cooldown after a shown ad. The triggerer raises a request channel periodically once IsLocked
 * finds nothing in the way.
 */
#include "DunroFramework/services/InterstitialAdsManager.h"

#include <charconv>

#include "MorvaneFramework/timers/PauseManager.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World-inl.h"
#include "engine/app/Localization.h"
#include "engine/base/Time.h"
#include "engine/input/InputSystem.h"
#include "game/ads/AdPlacementComponents.h"
#include "game/ads/AdsSdkComponents.h"
#include "game/services/ServiceLocator.h"

namespace DunroFramework {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

// A float as the shortest text that reads back the same ("3", "2.5").
std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

void SetText(const engine::Handle<engine::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

MorvaneFramework::PauseManager* Pauser() { return MorvaneFramework::PauseManager::Instance(); }

// The ads manager entity's interstitial cooldown, whose length the remote
// "AdsConfig" sets: it runs (a level's start, an ad, a rewarded ad start
// it), or the game is younger than its length, so the first ad break waits
// as long as later ones do.
bool AdsCooldownHolds() {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return false;
    auto* world = ZEMTFramework::Core::EntityManager::Default();
    auto* tag = world ? world->GetSingleComponent<Components::AdsManagerTagComponent>() : nullptr;
    ZEMTFramework::Core::Entity* manager = tag ? tag->GetOwner() : nullptr;
    if (!manager || !manager->IsAlive() || manager->IsDisposed()) return false;
    if (manager->HasComponent<Components::OnCooldownTagComponent>()) return true;
    auto* length = manager->GetComponent<Components::CooldownComponent>();
    // With a length of 30, a game 12 seconds old is held and one at 30 is not; without the length
    // component nothing holds.
    return length && engine::Time::time() < length->Value();
}

// A finger or button down, or a click landing now: an ad break opened over
// it would take the tap meant for what is under it.
bool TapInFlight() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    return input && input->IsTapInFlight();
}

}  // namespace

void InterstitialAdsManager::Init() {
    // The newest manager wins.
    if (instance && instance != this) engine::Object::Destroy(instance->gameObject());
    instance = this;
    // Must run before adsService is replaced, as Unbind unsubscribes from the service the links
    // came from; it also keeps a second Init from doubling the listeners.
    Unbind();

    adsService = Game::ServiceLocator::GetShared<IAdsService>();
    auto bind = [this](MorvaneFramework::VoidEventChannel* channel, void (InterstitialAdsManager::*handler)()) {
        if (!channel) return;
        channelLinks.emplace_back(channel, channel->AddListener([this, handler] { (this->*handler)(); }));
    };
    bind(onAdRequestWithBonus, &InterstitialAdsManager::RequestWithBonus);
    bind(onAdRequestNoBonus, &InterstitialAdsManager::RequestNoBonus);
    for (MorvaneFramework::VoidEventChannel* channel : eventsToShowAd)
        bind(channel, &InterstitialAdsManager::RequestNoBonus);
    bind(onAdRequestNoScreenTimer, &InterstitialAdsManager::RequestNoScreenTimer);

    if (adsService) {
        // Unbind addresses these four by index, so their order and number must match there.
        serviceLinks = {
            adsService->OnInterstitialClosed.Subscribe([this] { OnAdClosed(false); }),
            adsService->OnInterstitialFailedToShow.Subscribe([this](const std::string& reason) {
                if (!showPending) return;
                ZEMTDebug::Log("InterstitialAdsManager: Failed to show interstitial ads. Reason: " + reason);
                OnAdClosed(true);
            }),
            adsService->OnRewardedAdCompleted.Subscribe([this] { ResetCooldownAfterRewarded(); }),
            adsService->OnRewardedAdClosed.Subscribe([this] { ResetCooldownAfterRewarded(); })};
    }

    SetText(coinsRewardCountText, std::to_string(coinsReward));
    engine::SetActiveIfPresent(adsTimerScreen, false);
    isInitialized = true;
    // Starts as if the cooldown had just run out, so this gate does not delay the first request.
    timeSinceLastShow = adsCooldown;
}

bool InterstitialAdsManager::IsAdReady() const {
    if (timeSinceLastShow < adsCooldown) return false;
    // Qualified, because the plain name would find this member and not the namespace function.
    return DunroFramework::IsAdReady(adsService.get(), AdType::Interstitial);
}

void InterstitialAdsManager::Update() {
    timeSinceLastShow += engine::Time::deltaTime();
    if (isScreenTimerActive) CountdownStep();
}

void InterstitialAdsManager::LogCooldownLeft() const {
    ZEMTDebug::Log("InterstitialAdsManager: Cooldown to show interstitial has not been reached; " +
                   Number(adsCooldown - timeSinceLastShow) + " seconds left");
}

// Drops the request while the cooldown runs or no ad is ready; otherwise pauses the game and
// leaves the rest to CountdownStep. Both checks come before the pause, so a dropped request leaves
// the game running.
void InterstitialAdsManager::RequestWithCountdown(bool withBonus) {
    if (timeSinceLastShow < adsCooldown) {
        LogCooldownLeft();
        return;
    }
    if (!DunroFramework::IsAdReady(adsService.get(), AdType::Interstitial)) {
        ZEMTDebug::Log("InterstitialAdsManager: No interstitial ads available in service");
        return;
    }
    engine::SetActiveIfPresent(adsTimerScreen, true);
    engine::SetActiveIfPresent(rewardsRoot, withBonus);
    SetText(adsTimerText, Number(timerDuration));
    isScreenTimerActive = true;
    lastRequestWasWithBonus = withBonus;
    screenTimerPassedSeconds = 0.f;
    screenTimerPassedSecondsRounded = 0;
    if (auto* pause = Pauser()) pause->Pause(false);
}

void InterstitialAdsManager::CountdownStep() {
    // Unscaled time, because the game is paused while this counts.
    screenTimerPassedSeconds += engine::Time::unscaledDeltaTime();
    if (screenTimerPassedSeconds - static_cast<float>(screenTimerPassedSecondsRounded) < 1.f) return;
    ++screenTimerPassedSecondsRounded;
    // A duration of 3 shows 3, 2, 1 and asks for the ad at the third second; 2.5 shows 2.5, 1.5,
    // 0.5 and also ends at the third. At most one second is counted per call, so after a long
    // frame the count catches up over the next ones.
    if (timerDuration > static_cast<float>(screenTimerPassedSecondsRounded)) {
        SetText(adsTimerText, Number(timerDuration - static_cast<float>(screenTimerPassedSecondsRounded)));
        return;
    }
    isScreenTimerActive = false;
    SetText(adsTimerText, engine::LocalizationManager::GetTranslation(loadingAdTerm));
    ShowInterstitial();
}

void InterstitialAdsManager::RequestNoScreenTimer() {
    // Clears the bonus left by an earlier request, so this ad pays no coins.
    lastRequestWasWithBonus = false;
    if (timeSinceLastShow < adsCooldown) {
        LogCooldownLeft();
        return;
    }
    // With no service there is nothing to show: pausing would never end.
    if (!adsService) {
        ZEMTDebug::Log("InterstitialAdsManager: No interstitial ads available in service");
        return;
    }
    ShowInterstitial();
}

void InterstitialAdsManager::ShowInterstitial() {
    if (!adsService) return;
    // After a countdown the game is already paused, so a second pause is not added.
    if (auto* pause = Pauser(); pause && !pause->paused()) pause->Pause(false);
    // Set before ShowAd, so that a close or failure raised during the call itself is still taken
    // as this manager's.
    showPending = true;
    adsService->ShowAd(AdType::Interstitial);
}

void InterstitialAdsManager::OnAdClosed(bool failed) {
    // The first close or failure consumes the flag; a second one for the same ad neither resumes
    // nor pays again.
    if (!showPending) return;
    showPending = false;
    engine::SetActiveIfPresent(adsTimerScreen, false);
    isScreenTimerActive = false;
    if (auto* pause = Pauser()) pause->Resume();
    // Coins are paid only for a bonus request whose ad closed without failure; other outcomes
    // raise onInterAdShowed, a failed show included.
    if (lastRequestWasWithBonus && !failed) {
        if (coinsAmount) coinsAmount->SetValue(coinsAmount->Value() + coinsReward);
    } else if (onInterAdShowed) {
        onInterAdShowed->Invoke();
    }
    if (!failed) {
        ZEMTDebug::Log("InterstitialAdsManager: Cooldown to show interstitial has been reset");
        timeSinceLastShow = 0.f;
    }
}

void InterstitialAdsManager::ResetCooldownAfterRewarded() {
    ZEMTDebug::Log(std::string("InterstitialAdsManager: Cooldown to show interstitial has been reset. Reason: ") +
                   "Rewarded ads closed");
    timeSinceLastShow = 0.f;
}

void InterstitialAdsManager::Unbind() {
    for (auto& [channel, link] : channelLinks) channel->RemoveListener(link);
    channelLinks.clear();
    if (adsService && serviceLinks.size() == 4) {
        adsService->OnInterstitialClosed.Unsubscribe(serviceLinks[0]);
        adsService->OnInterstitialFailedToShow.Unsubscribe(serviceLinks[1]);
        adsService->OnRewardedAdCompleted.Unsubscribe(serviceLinks[2]);
        adsService->OnRewardedAdClosed.Unsubscribe(serviceLinks[3]);
    }
    serviceLinks.clear();
}

void InterstitialAdsManager::OnDestroy() {
    Unbind();
    // A manager replaced in Init may be destroyed after instance names its successor, which must
    // then stay.
    if (instance == this) instance = nullptr;
}

void InterstitialAdsAutoTriggerer::Update() {
    passedTime += engine::Time::deltaTime();
    // The time is not reset while locked, so the trigger fires on the first unlocked frame. With
    // the defaults, counting from 5 to 45, the first one comes after 40 seconds of game time at
    // the earliest.
    if (passedTime < triggerAdsEveryNSeconds || IsLocked()) return;
    passedTime = 0.f;
    if (adTriggerEventChannel) adTriggerEventChannel->Invoke();
}

bool InterstitialAdsAutoTriggerer::IsLocked() const {
    InterstitialAdsManager* manager = InterstitialAdsManager::Instance();
    // A request raised now would be dropped by the manager, yet Update would have reset passedTime
    // and lost a whole interval.
    if (!manager || !manager->IsAdReady()) return true;
    for (MorvaneFramework::BoolVariable* locker : adTriggerLockers)
        if (locker && locker->Value()) return true;
    return AdsCooldownHolds() || TapInFlight();
}

void InterstitialAdsScreen::SetRewardCount(int count) { SetText(coinsRewardCountText, std::to_string(count)); }
void InterstitialAdsScreen::SetTimerText(const std::string& text) { SetText(adsTimerText, text); }
void InterstitialAdsScreen::ShowRewardText(bool show) { engine::SetActiveIfPresent(rewardsRoot, show); }

}  // namespace DunroFramework
