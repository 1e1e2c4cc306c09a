#pragma once
// The playtime rewards screen: one frame per reward of the list, each
// counting its reward's timer down, offering the claim while it is available
// and greyed out once gained. The countdown to the offered reward on other
// panels is the framework's UINextPlaytimeRewardTimer.
#include <cstdint>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/rewards/PlaytimeRewards.h"
#include "MorvaneFramework/ui/UIScreen.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Color.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

class UIPlaytimeRewardFrame : public engine::Behaviour {
public:
    engine::Color gainedBackgroundColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::GameObject> availableFocus;
    engine::Handle<engine::Image> icon;
    engine::Handle<MorvaneFramework::UITimerCounter> timerCounter;
    engine::Handle<engine::TextLabel> countMesh;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> checkIcon;
    engine::Handle<engine::Button> claimButton;
    engine::NotCloned<MorvaneFramework::PlaytimeReward*> _reward = nullptr;

    UIPlaytimeRewardFrame() = default;
    UIPlaytimeRewardFrame(const UIPlaytimeRewardFrame&) = default;

    // Shows the reward: waiting, available or already gained.
    void Init(MorvaneFramework::PlaytimeReward* reward);
    void StartListening();
    void StopListening();
    void OnRewardAvailable();
    // The gained look, kept from then on.
    void OnRewardGained();
    void OnClaimButtonClicked();
    bool Listening() const { return listening; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void StopClaimListener();
    engine::NotCloned<bool> listening = false;
    engine::NotCloned<ZEMTFramework::Core::EventSubscription> available, gained;
    engine::NotCloned<engine::Button*> listenedButton = nullptr;
    engine::NotCloned<std::uint64_t> claimListener = 0;
};

namespace DunroFramework::Modules {

class UIPlaytimeRewardsScreen : public MorvaneFramework::UIScreen {
public:
    MorvaneFramework::PlaytimeRewardsData* rewardsData = nullptr;
    // An inactive frame to copy; the copies go under frameGrid.
    engine::Handle<::UIPlaytimeRewardFrame> frameTemplate;
    engine::Handle<engine::Transform> frameGrid;

    UIPlaytimeRewardsScreen() = default;
    UIPlaytimeRewardsScreen(const UIPlaytimeRewardsScreen&) = default;

    // One frame per reward, in list order. Building a frame starts its
    // reward's timer when that timer has neither started nor ended.
    void MakeFrames();
    void RemapReferences(const engine::CloneMap& map) override {
        frameTemplate = map.Map(frameTemplate.Get());
        frameGrid = map.Map(frameGrid.Get());
    }

protected:
    void Awake() override { MakeFrames(); }
};

}  // namespace DunroFramework::Modules
