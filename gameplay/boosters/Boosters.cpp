/*
 * Runs the life of a booster: Init arms it, Apply starts it, and its timer's end or Cancel
 * finishes it through its end actions and the finished event. The library initialises the boosters
 * it lists and indexes the rewarded ones by type. A rewarded booster adds texts, a popup and an ad
 * whose success applies it as temporary. Until Init has run, Apply, Cancel and the timer's end do
 * nothing. Actions assets let content apply or cancel a booster without code.
 */
#include "gameplay/boosters/Boosters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "MorvaneFramework/assets/AssetFields.h"
#include "commands/CommandBus.h"
#include "commands/records/AdCommands.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/app/Localization.h"
#include "engine/ui/Graphic.h"

namespace Parkour {

using MorvaneFramework::AssetFields::ContentError;
using ZEMTFramework::Core::ZEMTDebug;
namespace Fields = MorvaneFramework::AssetFields;

int BoosterEffectTypeFromName(const std::string& name) {
    return ZEMTFramework::Core::IndexGenerator::GetIndexForType(name);
}

// The relative term alone could never pass: at 0 it asks for 0 < 0, and at 0.001 it allows only
// 0.000000001. The tiny absolute term lets 0 through, so in effect only zero and the very smallest
// floats count.
bool ApproximatelyZero(float p) {
    return std::fabs(p) < std::max(0.000001f * std::fabs(p), std::numeric_limits<float>::denorm_min() * 8.f);
}

namespace {
// For an id other than these two, Apply leaves the timer alone.
const char* EffectTypeName(int id) {
    if (id == BoosterEffectTypes::Passive) return "Passive";
    if (id == BoosterEffectTypes::Temporary) return "Temporary";
    return "no timer rule";
}
}  // namespace

// Lets go of the timer, whose listener holds a plain `this`, and disarms the booster until the
// next Init.
void Booster::OnDisable() {
    if (listenedTimer) listenedTimer->OnTimerEnded.Unsubscribe(timerEndSubscription);
    listenedTimer = nullptr;
    timerEndSubscription = {};
    isInitialized = false;
}

float Booster::Timer() const { return timer ? timer->Value() : 0.f; }

// Without a timer the progress is 0, which IsReady takes as ready.
float Booster::TimerProgress() const { return timer ? timer->Progress() : 0.f; }

void Booster::Run(const std::vector<MorvaneFramework::ScriptableAction*>& actions) {
    for (MorvaneFramework::ScriptableAction* action : actions)
        if (action) action->Invoke();
}

void Booster::Init() {
    // Switches the booster off silently: no end actions run and no finished event is raised.
    active = false;
    // One listener for the asset's life: a second Init must not make the
    // timer's end run the end actions twice.
    if (timer != listenedTimer) {
        // Unsubscribes from the timer that was listened to, not the current one, since the field
        // may have been changed since the last Init.
        if (listenedTimer) listenedTimer->OnTimerEnded.Unsubscribe(timerEndSubscription);
        timerEndSubscription = {};
        listenedTimer = timer;
        if (timer) timerEndSubscription = timer->OnTimerEnded.Subscribe([this] { OnTimerEnd(); });
    }
    isInitialized = true;
}

void Booster::Apply(int effectTypeId) {
    if (!isInitialized) return;
    // An active booster that isn't stackable skips its start actions when applied again, yet still
    // takes the new effect type and, if temporary, calls StartTimer again. A stackable one runs
    // the start actions each time, while the end actions run once per finish.
    if (!active || stackable) Run(onBoosterStartActions);
    // The type and the flag are set before the timer is touched, because ending the timer can call
    // OnTimerEnd, which reads both.
    effectType = effectTypeId;
    active = true;
    ZEMTDebug::Log("[Booster] " + name() + " started (" + EffectTypeName(effectTypeId) + ")");
    if (!timer) return;
    // A passive booster has no countdown: its timer is ended, and that end
    // (like any later one) is ignored while the booster is passive.
    if (effectTypeId == BoosterEffectTypes::Passive) timer->EndTimer();
    else if (effectTypeId == BoosterEffectTypes::Temporary) timer->StartTimer();
}

// A timer's end counts only for an active booster that isn't passive.
void Booster::OnTimerEnd() {
    if (!isInitialized || !active || effectType == BoosterEffectTypes::Passive) return;
    // Cleared before Finish, so a listener that applies the booster again finds it off and its
    // start actions run.
    active = false;
    Finish();
}

// Ends a passive booster too, which its timer's end can't do.
void Booster::Cancel() {
    if (!isInitialized || !active) return;
    active = false;
    // Stopped before the end actions run: its end event finds the booster
    // already off, and a booster re-applied by a finish listener keeps its
    // new countdown.
    if (timer && timer->Started()) timer->EndTimer();
    Finish();
}

// The end actions come first, so listeners of the finished event run after the effects have been
// taken back.
void Booster::Finish() {
    Run(onBoosterEndActions);
    ZEMTDebug::Log("[Booster] " + name() + " ended");
    FinishedEvent.Invoke();
}

void Booster::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                         const std::string& file) {
    Fields::Ref(fields, "timer", timer, assets, file);
    Fields::RefList(fields, "onBoosterStartActions", onBoosterStartActions, assets, file);
    Fields::RefList(fields, "onBoosterEndActions", onBoosterEndActions, assets, file);
    Fields::Read(fields, "stackable", stackable, file);
}

// The output is written on a miss as well: it becomes null and the result is false.
bool BoostersLibrary::TryGetRewardedBooster(int typeId, Parkour::RewardedBooster*& booster) const {
    auto it = rewardedBoosters.find(typeId);
    booster = it == rewardedBoosters.end() ? nullptr : it->second;
    return booster != nullptr;
}

// Rebuilds the index from scratch, so it may run again. The first booster of a type wins: for
// speed, jump and another speed, the map and the list hold two and the third is logged. The list
// keeps the order of the database, which the map doesn't.
void BoostersLibrary::Init() {
    rewardedBoosters.clear();
    rewardedBoostersList.clear();
    for (Booster* booster : boostersDb) {
        if (!booster) continue;
        if (auto* rewarded = dynamic_cast<Parkour::RewardedBooster*>(booster)) {
            if (rewardedBoosters.emplace(rewarded->Type(), rewarded).second) rewardedBoostersList.push_back(rewarded);
            else
                ZEMTDebug::LogError("[Booster] " + name() + ": a second rewarded booster of type \"" + rewarded->type +
                                    "\" (" + rewarded->name() + ") is left out");
        }
        // Also reached by a duplicate that was left out: it can't be found by type, but it works
        // when referenced directly.
        booster->Init();
    }
}

void BoostersLibrary::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    Fields::RefList(fields, "boostersDb", boostersDb, assets, file);
}

namespace {
// Temporary is the starting value, and an empty name is rejected as a content error. The name
// becomes an id once, at reading, so Invoke only passes a number.
int ReadEffectType(const nlohmann::json& fields, const std::string& file) {
    std::string name = "Temporary";
    Fields::Read(fields, "effectType", name, file);
    if (name.empty()) throw ContentError(file, "effectType", "expected an identifier name");
    return BoosterEffectTypeFromName(name);
}
}  // namespace

void ApplyBoosterAction::Invoke() {
    if (booster) booster->Apply(effectType);
}

void ApplyBoosterAction::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                    const std::string& file) {
    Fields::Ref(fields, "booster", booster, assets, file);
    effectType = ReadEffectType(fields, file);
}

void CancelBoosterAction::Invoke() {
    if (booster) booster->Cancel();
}

void CancelBoosterAction::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                     const std::string& file) {
    Fields::Ref(fields, "booster", booster, assets, file);
}

void RegisterBoosterAssetTypes() {
    using A = MorvaneFramework::ScriptableAssets;
    A::RegisterType<Booster>("Booster");
    A::RegisterType<Parkour::RewardedBooster>("RewardedBooster");
    A::RegisterType<BoostersLibrary>("BoostersLibrary");
    A::RegisterType<ApplyBoosterAction>("ApplyBoosterAction");
    A::RegisterType<CancelBoosterAction>("CancelBoosterAction");
    A::RegisterType<MorvaneFramework::BoosterVariable>("BoosterVariable");
    A::RegisterType<MorvaneFramework::RewardedBoosterVariable>("RewardedBoosterVariable");
}

RewardedBooster::RewardedBooster() = default;

// An empty icon name gives a null sprite without a lookup.
std::shared_ptr<engine::Sprite> RewardedBooster::Icon() const {
    return icon.empty() ? nullptr : engine::Sprite::Get(icon);
}

// The stored title is a translation key; the text is looked up on each call, as it is for both
// descriptions.
std::string RewardedBooster::LocalizedTitle() const { return engine::LocalizationManager::GetTranslation(title); }

std::string RewardedBooster::LocalizedDescription() const {
    return engine::LocalizationManager::GetTranslation(description);
}

std::string RewardedBooster::LocalizedShortDescription() const {
    return engine::LocalizationManager::GetTranslation(shortDescription);
}

// Ready means the timer's progress is zero, so even 0.001 left is not ready.
bool RewardedBooster::IsReady() const { return Parkour::ApproximatelyZero(TimerProgress()); }

void RewardedBooster::OpenPopup() {
    // The variable is set before the event is raised, so a popup opened by the event reads this
    // booster and not the previous one.
    if (currentPopupBooster) currentPopupBooster->SetValue(this);
    if (openPopupEvent) openPopupEvent->Invoke();
}

// Asks for a rewarded ad with the booster's type as the placement. Without an entity manager
// nobody could answer, so it is treated at once as a failed ad.
void RewardedBooster::ShowRewarded() {
    if (!ZEMTFramework::Core::EntityManager::Instance()) {
        ZEMTDebug::LogWarning("[Booster] " + name() + ": no worlds to ask for a rewarded ad");
        OnRewardedClose(false);
        return;
    }
    // The gate may answer more than once; the first answer decides.
    auto answered = std::make_shared<bool>(false);
    // The answer can arrive after this booster is gone, so the callback carries a weak reference
    // to check before it uses `this`. The answered flag is shared so that copies of the callback
    // agree on it.
    std::weak_ptr<bool> self = alive;
    ZEMTFramework::Core::EntityManager::Command(
        Commands::ShowRewardedAdCommand{.PlacementId = Type(),
                                        .OnRewarded =
                                            [this, self, answered](bool success) {
                                                if (*answered || self.expired()) return;
                                                *answered = true;
                                                OnRewardedClose(success);
                                            }},
        0);
}

// Reports both outcomes, for example the prefix followed by Speed:FAIL, but applies the booster
// only on success. The manager is checked again because ShowRewarded also comes here without one.
void RewardedBooster::OnRewardedClose(bool success) {
    const std::string event = std::string(AnalyticsPrefix) + name() + ":" + (success ? "SUCCESS" : "FAIL");
    if (ZEMTFramework::Core::EntityManager::Instance())
        ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = event}, 0);
    ZEMTDebug::Log("[Booster] " + event);
    if (success) Apply(Parkour::BoosterEffectTypes::Temporary);
}

void RewardedBooster::ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                                 const std::string& file) {
    Booster::ReadFields(fields, assets, file);
    Fields::Read(fields, "type", type, file);
    Fields::Read(fields, "icon", icon, file);
    Fields::Ref(fields, "currentPopupBooster", currentPopupBooster, assets, file);
    Fields::Ref(fields, "openPopupEvent", openPopupEvent, assets, file);
    Fields::Read(fields, "title", title, file);
    Fields::Read(fields, "description", description, file);
    Fields::Read(fields, "shortDescription", shortDescription, file);
    // The type is mandatory because it gives both the key in the library and the ad placement.
    if (type.empty()) throw Fields::ContentError(file, "type", "a rewarded booster needs its type");
}

}  // namespace Parkour
