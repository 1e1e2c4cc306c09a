/*
 * Turns requests for ads into ShowAdCommand and turns the commands that report how an ad ended
 * into one answer for the requester. The interstitial and rewarded systems work alike: a request
 * stores its callback, is checked, then mutes the game, restarts the shared cooldown and sends the
 * command. A later result clears the pending flags and the mute before the callback runs. The
 * banner has no callback and no pending state.
 */
#include "game/ads/AdPlacementSystems.h"

#include <utility>

#include "commands/CommandBus.h"
#include "commands/records/IdentifierToStringMap.h"
#include "commands/records/UICommands.h"
#include "commands/records/UIIdentifierMap.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/ComponentExtentions.h"
#include "core/ecs/EntityManager.h"
#include "game/ads/AdsAvailability.h"
#include "game/sound/SoundComponents.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

std::string PlacementName(int placementId) {
    std::string name;
    Commands::IdentifierToStringMap::TryGetValue(placementId, name);
    return name;
}

void StartAdCooldown(ZEMTFramework::Core::Entity* owner, const Components::CooldownComponent& length) {
    auto* running = owner->GetOrAddComponent<Components::OnCooldownTagComponent>();
    running->cooldown = length.Value();
    // Announced after the length is written, so whoever reacts reads the full value.
    ZEMTFramework::Core::ComponentExtentions::AddComponentReactGlobal(running);
}

namespace {

// Calls a stored callback after taking it out, so it runs at most once.
void Answer(std::function<void(bool)>& stored, bool result) {
    // The slot is emptied before the call, so a callback that asks for another ad can store its
    // own callback here without it being wiped on return.
    auto callback = std::exchange(stored, nullptr);
    if (callback) callback(result);
}

}  // namespace

// ---- Banner ----

void BannerAdsGlobalSystem::CommandGlobalReact(const Commands::ShowBannerAdCommand&) {
    if (!BannerInfo || !BannerInfo->IsEnabled) return;
    // The tag counts on whichever entity of the default world holds it; the remote configuration
    // puts it on the player.
    if (EntityManager::Default()->GetSingleComponent<Components::NoAdsGlobalTagComponent>()) return;
    EntityManager::Command(Commands::ShowAdCommand{.Type = AdType::Banner}, 0);
}

// ---- Interstitial ----

void InterstitialAdsGlobalSystem::Dispose() {
    BaseSystem::Dispose();
    onFinishAds = nullptr;
}

bool InterstitialAdsGlobalSystem::PredicatesReady() const {
    // A missing predicates component counts as not ready, so ads are held back rather than let
    // through.
    return PredicatesComponent && PredicatesComponent->IsReady(GetOwner(), nullptr);
}

void InterstitialAdsGlobalSystem::AdsClosedReact() {
    isWaitingForResult = false;
    waitingForShownAd = false;
    if (GetOwner()->HasComponent<Components::SoundLockerTagComponent>())
        GetOwner()->RemoveComponent<Components::SoundLockerTagComponent>();
}

void InterstitialAdsGlobalSystem::Finish(bool result) {
    // Load failures also come from preloading in the background, with no request pending; without
    // this check they would unmute the game and answer for an ad that was not shown.
    if (!waitingForShownAd) return;
    // The state is reset before the answer, because the callback may request the next ad; in the
    // reverse order that request's flags and mute would be cleared.
    AdsClosedReact();
    Answer(onFinishAds, result);
}

void InterstitialAdsGlobalSystem::UpdateCustom() {
    // While an ad break or an ad is pending the timer does nothing, so one break is not offered
    // again on each tick.
    if (isWaitingForResult || !InterstitialAdSettingsComponent || !InterstitialAdSettingsComponent->UseTimerToShowAds ||
        !PredicatesReady())
        return;
    ZEMTDebug::Log("[InterstitialAdsGlobalSystem]  trying to show Interstitial ad");
    EntityManager::Command(Commands::StartAdBreakCommand{}, 0);
    EntityManager::Command(Commands::ShowUICommand{.UIViewType = Commands::UIIdentifierMap::AdBreakWindow_UIIdentifier,
                                                   .MultyView = false},
                           0);
    // Only this flag is set, not waitingForShownAd: the window is open but no ad was asked for, so
    // ad results are still ignored until a ShowInterAdCommand arrives.
    isWaitingForResult = true;
}

void InterstitialAdsGlobalSystem::CommandGlobalReact(const Commands::ShowInterAdCommand& command) {
    // Stored before the check, so that a refusal answers through the same slot as a shown ad.
    onFinishAds = command.OnAdClosed;
    if (PredicatesReady()) {
        std::string name = PlacementName(command.PlacementId);
        // Both flags are set before the command goes out, since Finish would drop a failure
        // reported while the command is still being handled.
        isWaitingForResult = true;
        waitingForShownAd = true;
        GetOwner()->GetOrAddComponent<Components::SoundLockerTagComponent>();
        StartAdCooldown(GetOwner(), *CooldownComponent);
        EntityManager::Command(Commands::ShowAdCommand{.Type = AdType::Interstitial, .Placement = std::move(name)}, 0);
        return;
    }
    ZEMTDebug::LogWarning("[InterstitialAdsGlobalSystem]  can't show Interstitial ad, predicates not ready");
    // A refusal also ends an ad break started by the timer, which lets UpdateCustom offer a new
    // one later.
    AdsClosedReact();
    Answer(onFinishAds, false);
}

void InterstitialAdsGlobalSystem::CommandGlobalReact(const Commands::InterstitialAdClosedCommand&) { Finish(true); }

void InterstitialAdsGlobalSystem::CommandGlobalReact(const Commands::InterstitialAdFailedToLoadCommand&) {
    Finish(false);
}

void InterstitialAdsGlobalSystem::CommandGlobalReact(const Commands::InterstitialAdFailedToShowCommand&) {
    Finish(false);
}

void InterstitialAdsGlobalSystem::CommandGlobalReact(const Commands::LevelStartedCommand&) {
    // A running cooldown is left alone, since StartAdCooldown resets it to the full length: with a
    // length of 60 and 20 left, a new level would push the wait back to 60.
    if (!GetOwner()->HasComponent<Components::OnCooldownTagComponent>())
        StartAdCooldown(GetOwner(), *CooldownComponent);
}

// ---- Rewarded ----

void RewardedAdsGlobalSystem::Dispose() {
    BaseSystem::Dispose();
    onFinishAds = nullptr;
}

void RewardedAdsGlobalSystem::CommandGlobalReact(const Commands::ShowRewardedAdCommand& command) {
    onFinishAds = command.OnRewarded;
    // Checked before the mute and the cooldown, so a refused request does not start a new wait.
    if (!IsAdsAvailable(AdType::Rewarded)) {
        ZEMTDebug::LogWarning("[RewardedAdsGlobalSystem]Rewarded ads are not available at the moment.");
        AdFinished(false);
        return;
    }
    GetOwner()->GetOrAddComponent<Components::SoundLockerTagComponent>();
    isWaitingForReward = true;
    StartAdCooldown(GetOwner(), *CooldownComponent);
    EntityManager::Command(
        Commands::ShowAdCommand{.Type = AdType::Rewarded, .Placement = PlacementName(command.PlacementId)}, 0);
}

void RewardedAdsGlobalSystem::CommandGlobalReact(const Commands::RewardedAdCompletedCommand&) {
    // A reward answers true and clears the flag, so the close that follows it is ignored; a close
    // with the flag still set means no reward came and answers false.
    if (isWaitingForReward) AdFinished(true);
}

void RewardedAdsGlobalSystem::CommandGlobalReact(const Commands::RewardedAdClosedCommand&) {
    if (isWaitingForReward) AdFinished(false);
}

void RewardedAdsGlobalSystem::CommandGlobalReact(const Commands::RewardedAdFailedToShowCommand&) {
    if (isWaitingForReward) AdFinished(false);
}

void RewardedAdsGlobalSystem::AdFinished(bool result) {
    // The pending flag is tested by the callers and not here, because a refused request must be
    // answered although it never became pending.
    isWaitingForReward = false;
    if (GetOwner()->HasComponent<Components::SoundLockerTagComponent>())
        GetOwner()->RemoveComponent<Components::SoundLockerTagComponent>();
    Answer(onFinishAds, result);
}

}  // namespace Systems
