/*
 * Offers a list of timed rewards one after another and shows the current one with its countdown
 * and claim button. PlaytimeRewardsData::Init loads the rewards, then publishes the first through
 * NextReward and sees that its timer runs. When that timer ends the reward marks itself available;
 * the HUD frame notices this by polling and lets the player claim it after a rewarded ad.
 * GiveReward raises OnGained, which makes the list publish the next reward, and the frame then
 * redraws from the same variable.
 */
#include "MorvaneFramework/rewards/PlaytimeRewards.h"

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/ui/UITimerViews.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/StringExtensions.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk/simulated/SimulatedSdks.h"

namespace MorvaneFramework {

// The member definitions come from the -inl header included above; these lines generate them here
// for both pointer types.
template class ScriptableVariable<PlaytimeReward*>;
template class ScriptableVariable<Reward*>;

using ZEMTFramework::Core::ZEMTDebug;
using ZEMTFramework::Engine::ContentError;
using ZEMTFramework::Engine::RarityColor;

namespace {

Rarity ReadRarity(const nlohmann::json& fields, const char* name, Rarity fallback, const std::string& file) {
    auto it = fields.find(name);
    // A missing or null field keeps the fallback, while a value that is not a string or not a
    // known rarity is an error. Callers pass the field's present value as the fallback.
    if (it == fields.end() || it->is_null()) return fallback;
    auto r = it->is_string() ? RarityFromName(it->get<std::string>()) : std::nullopt;
    if (!r) throw ContentError(file, name, "expected \"COMMON\", \"RARE\", \"EPIC\" or \"LEGENDARY\"");
    return *r;
}

}  // namespace

void Reward::ReadFields(const nlohmann::json& fields, const ScriptableAssets&, const std::string& file) {
    rarity = ReadRarity(fields, "Rarity", rarity, file);
    AssetFields::Read(fields, "CountText", countText, file);
}

namespace {
// The currency and amount both currency reward kinds carry.
void ReadCurrencyFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file,
                        std::string& icon, CurrencyDefinition*& currency, int& amount) {
    AssetFields::Read(fields, "icon", icon, file);
    AssetFields::Ref(fields, "currency", currency, assets, file);
    AssetFields::Read(fields, "amount", amount, file);
    // The test is on the resulting pointer and not on the field, so a currency that was already
    // set also satisfies it.
    if (!currency) throw ContentError(file, "currency", "a currency reward needs its currency");
}
}  // namespace

void CurrencyReward::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Reward::ReadFields(fields, assets, file);
    ReadCurrencyFields(fields, assets, file, icon, currency, amount);
}

void CurrencyPlaytimeReward::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                        const std::string& file) {
    PlaytimeReward::ReadFields(fields, assets, file);
    ReadCurrencyFields(fields, assets, file, icon, currency, amount);
}

// --- one playtime reward

void PlaytimeReward::Load() {
    if (unlockTimer) {
        // One subscription however often the rewards are loaded.
        unlockTimer->OnTimerEnded.Unsubscribe(timerSubscription);
        timerSubscription = unlockTimer->OnTimerEnded.Subscribe([this] { MakeAvailable(); });
    }
    // Loading again also withdraws a reward that was available but not yet claimed; its timer has
    // to end once more.
    Available = Replaced = Gained = false;
    if (OneTime) {
        bool claimed = false;
        Saver* saver = GlobalData::Instance().GetSaver();
        // The claim is stored under the reward's name, so renaming a reward makes it count as
        // unclaimed. Replaced becomes true only if the saver exists, has the key and holds true
        // there.
        Replaced = saver && saver->TryGetBool(name(), claimed) && claimed;
        // CountText, GetIcon and GiveReward use Replacer without a null check whenever Replaced is
        // set. This step keeps that valid by never leaving Replaced true without a replacer.
        if (Replaced && !Replacer) {
            ZEMTDebug::LogError("[PlaytimeReward] " + name() + ": claimed once and has no replacer; it is given again");
            Replaced = false;
        }
    }
}

void PlaytimeReward::MakeAvailable() {
    // The subscription serves for one ending of the timer. Later endings change nothing until Load
    // subscribes again.
    if (unlockTimer) unlockTimer->OnTimerEnded.Unsubscribe(timerSubscription);
    timerSubscription = {};
    Gained = false;
    Available = true;
    OnAvailable.Invoke();
}

std::string PlaytimeReward::CountText() const { return Replaced ? Replacer->CountText() : countText; }

std::string PlaytimeReward::GetIcon() const {
    return Replaced ? Replacer->GetPlaytimeRewardIcon() : GetPlaytimeRewardIcon();
}

void PlaytimeReward::GiveReward() {
    ZEMTDebug::Log("Give Reward");
    // The flags change before OnGained is raised, so listeners already see the reward as claimed.
    // PlaytimeRewardsData listens to this event and moves NextReward on, which happens ahead of
    // the actual grant below.
    Gained = true;
    Available = false;
    OnGained.Invoke();
    PlaytimeReward* given = Replaced ? Replacer : this;
    if (auto* sdks = sdk::SimulatedSdks::Current())
        sdks->designEvents.NewDesignEvent("PLAYTIME_REWARD:" + Helpers::StringExtensions::ToEventName(given->name()));
    // The replacer is asked only for its grant, not for its own GiveReward, so its flags, its
    // OnGained event and its claim record stay untouched.
    given->GivePlaytimeReward();
    // The claim is recorded under this reward's name even when the replacer was given, since Load
    // looks it up by that name. Saving comes last, after both the grant and the record.
    if (OneTime)
        if (Saver* saver = CurrentSaver()) saver->SetBool(name(), true);
    SaveNow();
}

void PlaytimeReward::OnDisable() {
    if (unlockTimer) unlockTimer->OnTimerEnded.Unsubscribe(timerSubscription);
    timerSubscription = {};
}

void PlaytimeReward::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets, const std::string& file) {
    Reward::ReadFields(fields, assets, file);
    AssetFields::Read(fields, "OneTime", OneTime, file);
    AssetFields::Read(fields, "id", id, file);
    AssetFields::Ref(fields, "unlockTimer", unlockTimer, assets, file);
    AssetFields::Ref(fields, "Replacer", Replacer, assets, file);
    if (!unlockTimer) throw ContentError(file, "unlockTimer", "a playtime reward needs its unlock timer");
    // A reward that replaced itself would make CountText call itself without end.
    if (Replacer == this) throw ContentError(file, "Replacer", "a reward cannot replace itself");
}

void RandomSkinPlaytimeReward::GivePlaytimeReward() {
    if (!skinsData) return;
    // The received screen opens only if a skin was really unlocked.
    if (!UnlockRandomFunnySkin(*skinsData, skinRarity)) return;
    if (openReceivedScreen) openReceivedScreen->Invoke();
}

void RandomSkinPlaytimeReward::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                          const std::string& file) {
    PlaytimeReward::ReadFields(fields, assets, file);
    AssetFields::Ref(fields, "skinsData", skinsData, assets, file);
    skinRarity = ReadRarity(fields, "skinRarity", skinRarity, file);
    AssetFields::Read(fields, "icon", icon, file);
    AssetFields::Ref(fields, "openReceivedScreen", openReceivedScreen, assets, file);
    if (!skinsData) throw ContentError(file, "skinsData", "a random skin reward needs its catalogue");
}

// --- the list

void PlaytimeRewardsData::Init() {
    // Loading comes before offering: it subscribes each reward to the end of its timer and clears
    // its flags, so a timer started afterwards finds its listener in place.
    for (PlaytimeReward* r : Rewards)
        if (r) r->Load();
    // SetNextRewardVariable increments before it reads, so -1 leads to the first reward.
    currentIndex = -1;
    SetNextRewardVariable();
}

void PlaytimeRewardsData::SetNextRewardVariable() {
    ++currentIndex;
    // With three rewards, the third gain raises currentIndex to 3, which is past the end.
    // NextReward then becomes null, which tells the views that nothing is offered.
    PlaytimeReward* next =
        currentIndex < static_cast<int>(Rewards.size()) ? Rewards[static_cast<std::size_t>(currentIndex)] : nullptr;
    if (NextReward) NextReward->SetValue(next);
    if (!next) return;
    ZEMTDebug::Log("[PlaytimeRewards] offering " + next->name());
    // A countdown already under way is left running. One that has already ended is started afresh,
    // because a reward becomes available only through the end event and would otherwise wait for
    // an event that has passed.
    if (next->unlockTimer && (!next->unlockTimer->Started() || next->unlockTimer->Ended()))
        next->unlockTimer->StartTimer();
    // Calling Init again while a reward is still offered would otherwise leave the old
    // subscription behind, and one gain could then advance the list twice.
    if (subscribedReward) subscribedReward->OnGained.Unsubscribe(gainedSubscription);
    subscribedReward = next;
    gainedSubscription = next->OnGained.Subscribe([this] { OnRewardGained(); });
}

void PlaytimeRewardsData::OnRewardGained() {
    if (subscribedReward) subscribedReward->OnGained.Unsubscribe(gainedSubscription);
    subscribedReward = nullptr;
    gainedSubscription = {};
    SetNextRewardVariable();
}

void PlaytimeRewardsData::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                     const std::string& file) {
    AssetFields::RefList(fields, "Rewards", Rewards, assets, file);
    AssetFields::Ref(fields, "NextReward", NextReward, assets, file);
}

void EndNextPlaytimeRewardAction::Invoke() {
    if (!data || !data->NextReward) return;
    // Nothing is marked available here; the reward reacts to its timer's end event, the same way
    // as after a full countdown.
    if (PlaytimeReward* next = data->NextReward->Value(); next && next->unlockTimer) next->unlockTimer->EndTimer();
}

void EndNextPlaytimeRewardAction::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                             const std::string& file) {
    AssetFields::Ref(fields, "data", data, assets, file);
}

// --- the countdown label

void UINextPlaytimeRewardTimer::OnEnable() {
    if (nextPlaytimeReward) rewardChanged = nextPlaytimeReward->OnValueChanged.Subscribe([this] { Refresh(); });
    if (availableCount) countChanged = availableCount->OnValueChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UINextPlaytimeRewardTimer::OnDisable() {
    if (nextPlaytimeReward) nextPlaytimeReward->OnValueChanged.Unsubscribe(rewardChanged);
    if (availableCount) availableCount->OnValueChanged.Unsubscribe(countChanged);
    rewardChanged = countChanged = {};
}

void UINextPlaytimeRewardTimer::Refresh() {
    PlaytimeReward* offered = nextPlaytimeReward ? nextPlaytimeReward->Value() : nullptr;
    // An available reward takes precedence over the offered one: from a count of 1 the countdown
    // is detached and hidden, even if another reward is still waiting.
    if (availableCount && availableCount->Value() >= 1) {
        if (timerCounter) timerCounter->SetTimer(nullptr);
        engine::SetActiveIfPresent(timerVisual, false);
    } else if (offered) {
        if (timerCounter) timerCounter->SetTimer(offered->unlockTimer);
        engine::SetActiveIfPresent(timerVisual, true);
    } else {
        engine::SetActiveIfPresent(timerVisual, false);
    }
}

// --- the HUD frame

void UIPlaytimeRewardFrame::Awake() { adsService = FindRewardedAdsService(); }

void UIPlaytimeRewardFrame::OnEnable() {
    if (claimButton) clickListener = claimButton->onClick.AddListener([this] { OnClaimButtonClicked(); });
    DrawFrame();
}

void UIPlaytimeRewardFrame::OnDisable() {
    if (claimButton) claimButton->onClick.RemoveListener(clickListener);
    clickListener = 0;
    // The frame lets go of the reward here, which also stops the polling in Update; OnEnable picks
    // up the current one again through DrawFrame.
    reward = nullptr;
    hasReward = false;
}

void UIPlaytimeRewardFrame::DrawFrame() {
    // Clearing isAvailable lets Update react to the newly drawn reward, even when the previous one
    // had already been shown as available.
    isAvailable = isSuccessful = false;
    reward = nextReward ? nextReward->Value() : nullptr;
    // With nothing to offer, the frame switches off its own object and leaves the remaining
    // visuals undrawn.
    if (!reward) {
        hasReward = false;
        gameObject()->SetActive(false);
        return;
    }
    hasReward = true;
    engine::SetActiveIfPresent(alarm, false);
    engine::SetActiveIfPresent(availableFocus, false);
    if (claimButton) claimButton->gameObject()->SetActive(false);
    if (countMesh) countMesh->SetText(reward->CountText());
    if (icon) icon->SetSprite(reward->GetIcon());
    if (timerCounter) timerCounter->SetTimer(reward->unlockTimer);
    if (background) background->color = RarityColor::Background().at(reward->GetRarity());
}

void UIPlaytimeRewardFrame::Update() {
    // isAvailable acts as a latch, so the reaction runs once per drawn reward and not on each
    // update.
    if (hasReward && reward && reward->Available && !isAvailable) OnRewardAvailable();
}

void UIPlaytimeRewardFrame::OnRewardAvailable() {
    isAvailable = true;
    if (claimButton) claimButton->gameObject()->SetActive(true);
    engine::SetActiveIfPresent(availableFocus, true);
    engine::SetActiveIfPresent(alarm, true);
}

void UIPlaytimeRewardFrame::OnClaimButtonClicked() {
    // The ad may close after the frame has been destroyed; the handle lets the callback find that
    // out.
    engine::Handle<UIPlaytimeRewardFrame> self(this);
    adWatch.StartOrWarn(adsService, showInfoPopupEventChannel, [self](bool completed) {
        if (auto* frame = self.Get()) frame->RewardedAdClosedReact(completed);
    });
}

void UIPlaytimeRewardFrame::RewardedAdClosedReact(bool completed) {
    isSuccessful = completed;
    if (!completed || !reward) return;
    // The reward must be given before the redraw. GiveReward raises OnGained, through which the
    // list puts the next reward into NextReward, and DrawFrame reads it from there.
    reward->GiveReward();
    OnRewardGained();
}

void UIPlaytimeRewardFrame::OnRewardGained() {
    // These are hidden here as well because DrawFrame returns early after the last reward, before
    // it reaches its own hiding steps.
    engine::SetActiveIfPresent(alarm, false);
    engine::SetActiveIfPresent(availableFocus, false);
    if (claimButton) claimButton->gameObject()->SetActive(false);
    DrawFrame();
}

// Pointers into the cloned hierarchy follow the clone.
void UINextPlaytimeRewardTimer::RemapReferences(const engine::CloneMap& map) { map.Remap(timerVisual, timerCounter); }

void UIPlaytimeRewardFrame::RemapReferences(const engine::CloneMap& map) {
    // Only parts of the frame's own hierarchy are listed; nextReward and the popup channel lie
    // outside it and are not remapped.
    map.Remap(availableFocus, icon, background, timerCounter, countMesh, claimButton, alarm);
}

}  // namespace MorvaneFramework
