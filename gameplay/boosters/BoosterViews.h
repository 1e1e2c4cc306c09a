#pragma once
// The boosters on screen and on the player: one progress bar per rewarded
// booster on the HUD, the on/off and normal/unlimited button views, a
// trigger that offers a booster, a binding that applies one when a channel
// is raised, and the player's boost effects and boosted movement values.
#include <map>
#include <vector>

#include "MorvaneFramework/app/FloatModifiers.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

namespace Parkour {

class Booster;
class BoostersLibrary;
class RewardedBooster;

class BoosterProgressBar : public engine::Behaviour {
public:
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Image> boosterImage;
    engine::Handle<engine::TextLabel> text;
    int Type = 0;

    void Init(const Parkour::RewardedBooster* booster);
    void Show(bool show);
    void RemapReferences(const engine::CloneMap& map) override;
    void SetProgress(float progress, bool isInverse);
};

class BoosterProgressBarsHolder : public engine::Behaviour {
public:
    // An inactive bar object of the holder's own template, cloned per booster.
    engine::Handle<engine::GameObject> boosterProgressBarsPrefab;
    BoostersLibrary* boostersLibrary = nullptr;
    std::map<int, engine::Handle<BoosterProgressBar>> progressBars;

    void Start() override;
    void Update() override;

private:
    std::vector<Parkour::RewardedBooster*> rewardedBoosters;
};

class BoosterButtonSwitchView : public engine::Behaviour {
public:
    MorvaneFramework::BoolVariable* isBoosterInfinityActive = nullptr;
    engine::Handle<engine::GameObject> infinityBoosterButton;
    engine::Handle<engine::GameObject> normalBoosterButton;

    void OnEnable() override;
    void OnDisable() override;
    void Draw();

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

class TurnOnOffBoosterButtonView : public engine::Behaviour {
public:
    MorvaneFramework::ScriptableAction* turnOnBoosterAction = nullptr;
    MorvaneFramework::ScriptableAction* turnOffBoosterAction = nullptr;
    MorvaneFramework::BoolVariable* isBoosterActive = nullptr;
    engine::Handle<engine::Image> activeImage;
    engine::Handle<engine::Button> button;

    void OnEnable() override;
    void OnDisable() override;
    void Draw();
    void OnClick();

private:
    ZEMTFramework::Core::EventSubscription variableSubscription;
    engine::UIEvent<>::Id clickId = 0;
    engine::Button* listenedButton = nullptr;
};

// Offers its booster (opens the booster's popup) to whatever enters.
class DebugBoosterTrigger : public engine::Behaviour {
public:
    Parkour::RewardedBooster* booster = nullptr;
    void OnTriggerEnter(engine::Component& other) override;
};

// Applies its booster with its effect type whenever its channel is raised
// while enabled, and once after `applyAfterSeconds` of play when that is 0
// or more: designer bindings ("a checkpoint gives a speed boost", "a boost
// to start with").
class ApplyBoosterOnEvent : public engine::Behaviour {
public:
    MorvaneFramework::VoidEventChannel* channel = nullptr;
    Booster* booster = nullptr;
    int effectType = 0;
    float applyAfterSeconds = -1.f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
    float playedSeconds = 0.f;
    bool appliedOnce = false;
};

}  // namespace Parkour

namespace LegacyMirlo {

// Shows the speed, jump and shield effect objects while their boosters run,
// and feeds the boosted speed and jump values into the movement every frame.
class PlayerBoosts : public engine::Behaviour {
public:
    engine::Handle<engine::NormalMovement> normalMovement;
    float boostedMoveSpeed = 0.f;
    float boostedJumpForce = 0.f;
    engine::Handle<engine::GameObject> jumpBoostEffect, speedBoostEffect, shieldBoostEffect;
    MorvaneFramework::VoidEventChannel *speedRewardedStarted = nullptr, *speedRewardedEnded = nullptr;
    MorvaneFramework::VoidEventChannel *jumpRewardedStarted = nullptr, *jumpRewardedEnded = nullptr;
    MorvaneFramework::VoidEventChannel *shieldRewardedStarted = nullptr, *shieldRewardedEnded = nullptr;
    MorvaneFramework::FloatModifiableCounter* playerSpeedCounter = nullptr;
    MorvaneFramework::FloatModifiableCounter* playerJumpCounter = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Listening {
        MorvaneFramework::VoidEventChannel* channel;
        ZEMTFramework::Core::EventSubscription subscription;
    };
    std::vector<Listening> listening;
};

}  // namespace LegacyMirlo
