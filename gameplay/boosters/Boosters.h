#pragma once
// Boosters: authored assets that switch an advantage on and off through
// designer-chosen actions, either for the time of their countdown timer
// ("Temporary") or until cancelled ("Passive"). Rewarded boosters are earned
// by watching a rewarded advertisement. The library lists the game's
// boosters and initialises them when it is enabled.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/channels/ScriptableActions.h"
#include "MorvaneFramework/rewards/RewardedBoosterPopup.h"
#include "MorvaneFramework/timers/Timer.h"
#include "core/base/Event.h"
#include "core/base/IndexGenerator.h"
#include "engine/Fwd.h"

namespace Parkour {

// The effect-type ids a booster is applied with: the ids of the identifier
// assets "Passive" and "Temporary". Any other id starts the booster without
// a timer rule.
struct BoosterEffectTypes {
    static constexpr int Passive = ZEMTFramework::Core::IndexGenerator::GetIndexForType("Passive");
    static constexpr int Temporary = ZEMTFramework::Core::IndexGenerator::GetIndexForType("Temporary");
};
static_assert(BoosterEffectTypes::Passive == 825720561);
static_assert(BoosterEffectTypes::Temporary == 1788175232);

// p is approximately 0: |p| < max(0.000001 |p|, 8 x the smallest float).
bool ApproximatelyZero(float p);

// An effect-type id from content: "Passive", "Temporary" or another
// identifier name (hashed).
int BoosterEffectTypeFromName(const std::string& name);

class Booster : public MorvaneFramework::ScriptableObject, public virtual MorvaneFramework::IBooster {
public:
    ZEMTFramework::Core::Event<> FinishedEvent;
    MorvaneFramework::Timer* timer = nullptr;
    std::vector<MorvaneFramework::ScriptableAction*> onBoosterStartActions;
    std::vector<MorvaneFramework::ScriptableAction*> onBoosterEndActions;
    bool stackable = false;

    bool Active() const override { return active; }
    bool IsInitialized() const { return isInitialized; }
    // The timer's remaining seconds and its remaining share of the full time.
    float Timer() const;
    float TimerProgress() const;
    int EffectType() const { return effectType; }
    void SetEffectType(int value) { effectType = value; }

    // Makes the booster ready and inactive. It listens to its timer's end
    // from the first call on; later calls add no second listener.
    void Init();
    void Apply(int effectTypeId);
    // Ends an active booster at once (end actions, FinishedEvent) and stops
    // its timer, so the timer's end brings no second ending.
    void Cancel();
    // The timer's end: ends a booster running on its timer. A passive
    // booster, or one already ended, ignores it.
    void OnTimerEnd();
    // Stops listening to the timer while both assets still exist; the
    // library initialises the booster again when the assets are enabled.
    void OnDisable() override;

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    // The end actions and FinishedEvent of a booster just switched off.
    void Finish();
    static void Run(const std::vector<MorvaneFramework::ScriptableAction*>& actions);

    bool active = false;
    bool isInitialized = false;
    int effectType = 0;
    MorvaneFramework::Timer* listenedTimer = nullptr;
    ZEMTFramework::Core::EventSubscription timerEndSubscription;
};

// A booster earned with a rewarded advertisement: it opens its popup and,
// when the advertisement grants its reward, starts as a temporary booster.
class RewardedBooster : public Booster, public MorvaneFramework::IRewardedBooster {
public:
    static constexpr const char* AnalyticsPrefix = "BOOSTER:";

    // The booster type (an identifier name; its id is the name hash).
    std::string type;
    std::string icon;  // sprite key
    MorvaneFramework::RewardedBoosterVariable* currentPopupBooster = nullptr;
    MorvaneFramework::UIVoidEventChannel* openPopupEvent = nullptr;
    std::string title, description, shortDescription;  // localisation terms

    RewardedBooster();

    bool Active() const override { return Booster::Active(); }
    std::shared_ptr<engine::Sprite> Icon() const override;
    std::string LocalizedTitle() const;
    std::string LocalizedDescription() const override;
    std::string LocalizedShortDescription() const;
    int Type() const { return ZEMTFramework::Core::IndexGenerator::GetIndexForType(type); }
    // No time left on the timer (an inactive or finished booster).
    bool IsReady() const;

    void OpenPopup();
    // Asks world 0 for a rewarded advertisement placed under the booster's
    // type; its answer reaches OnRewardedClose once.
    void ShowRewarded() override;
    void OnRewardedClose(bool success);

    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    // Lets a late advertisement answer notice the asset is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class BoostersLibrary : public MorvaneFramework::ScriptableObject {
public:
    std::vector<Booster*> boostersDb;

    const std::vector<Booster*>& BoostersDB() const { return boostersDb; }
    const std::vector<Parkour::RewardedBooster*>& RewardedBoosters() const { return rewardedBoostersList; }

    // Indexes the rewarded boosters by type and initialises every booster.
    // Run when the library is enabled, so it is ready before any booster is
    // applied. A second rewarded booster of a type is logged and left out of
    // the index (it is still initialised).
    void Init();
    bool TryGetRewardedBooster(int typeId, Parkour::RewardedBooster*& booster) const;

    void OnEnable() override { Init(); }
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;

private:
    std::map<int, Parkour::RewardedBooster*> rewardedBoosters;
    std::vector<Parkour::RewardedBooster*> rewardedBoostersList;
};

// Actions that switch a booster on (with an effect type) and off, for
// buttons and designer bindings.
class ApplyBoosterAction : public MorvaneFramework::ScriptableAction {
public:
    Booster* booster = nullptr;
    int effectType = BoosterEffectTypes::Temporary;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

class CancelBoosterAction : public MorvaneFramework::ScriptableAction {
public:
    Booster* booster = nullptr;
    void Invoke() override;
    void ReadFields(const nlohmann::json& fields, const MorvaneFramework::ScriptableAssets& assets,
                    const std::string& file) override;
};

// A plain countdown with an end callback; nothing in the game makes one.
class ICoolDownable {
public:
    virtual ~ICoolDownable() = default;
    virtual bool IsPaused() const = 0;
    virtual float CurrentTime() const = 0;
    virtual void ChangeCooldown(float delta) = 0;
    virtual void SetCooldown(float value) = 0;
    virtual void EndCooldown() = 0;
};

class CoolDownTimer : public ICoolDownable {
public:
    CoolDownTimer(float cooldown, std::function<void()> onEnd, bool isPaused = false)
        : cooldown(cooldown), onEnd(std::move(onEnd)), paused(isPaused) {}

    bool IsPaused() const override { return paused; }
    float CurrentTime() const override { return cooldown; }
    void ChangeCooldown(float delta) override { cooldown += delta; }
    void SetCooldown(float value) override { cooldown = value; }
    void EndCooldown() override {
        if (onEnd) onEnd();
    }
    void SetPause(bool value) { paused = value; }
    void Dispose() {
        onEnd = nullptr;
        alive = false;
    }
    bool IsAlive() const { return alive; }

private:
    float cooldown;
    std::function<void()> onEnd;
    bool paused;
    bool alive = true;
};

// Registers the booster asset kinds (ScriptableObjects.json types).
void RegisterBoosterAssetTypes();

}  // namespace Parkour
