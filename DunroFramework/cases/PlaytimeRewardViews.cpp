/*
 * Shows playtime rewards as frames that follow their reward's state. The screen clones one frame
 * per reward and calls Init, which subscribes to the reward, fills the widgets and applies the
 * state the reward is already in. After that the reward's events drive the look, and a click on
 * the claim button only asks the reward to pay out. Listeners on the reward and on the button are
 * tracked separately, because they end at different moments.
 */
#include "DunroFramework/cases/PlaytimeRewardViews.h"

#include "MorvaneFramework/ui/UITimerViews.h"
#include "core/base/ZEMTDebug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/flights/RarityColor.h"

void UIPlaytimeRewardFrame::RemapReferences(const engine::CloneMap& map) {
    glow = map.Map(glow.Get());
    availableFocus = map.Map(availableFocus.Get());
    icon = map.Map(icon.Get());
    timerCounter = map.Map(timerCounter.Get());
    countMesh = map.Map(countMesh.Get());
    background = map.Map(background.Get());
    checkIcon = map.Map(checkIcon.Get());
    claimButton = map.Map(claimButton.Get());
}

// May be called again for another reward. The old listeners have to go before _reward changes,
// since StopListening unsubscribes through that pointer. A null reward leaves the frame unbound
// with its widgets untouched.
void UIPlaytimeRewardFrame::Init(MorvaneFramework::PlaytimeReward* reward) {
    StopListening();
    StopClaimListener();
    _reward = reward;
    if (!reward) return;
    StartListening();
    engine::SetActiveIfPresent(glow, true);
    engine::SetActiveIfPresent(availableFocus, false);
    if (engine::Button* button = claimButton.Get()) {
        button->gameObject()->SetActive(false);
        const engine::Handle<UIPlaytimeRewardFrame> self(this);
        // Remembers which button holds the listener, so StopClaimListener can tell whether
        // claimButton still refers to it.
        listenedButton = button;
        claimListener = button->onClick.AddListener([self] {
            if (UIPlaytimeRewardFrame* frame = self.Get()) frame->OnClaimButtonClicked();
        });
    }
    if (engine::TextLabel* label = countMesh.Get()) label->SetText(reward->CountText());
    if (engine::Image* check = checkIcon.Get()) check->SetEnabled(false);
    if (engine::Image* image = icon.Get()) image->SetSprite(reward->GetIcon());
    if (MorvaneFramework::UITimerCounter* counter = timerCounter.Get()) counter->SetTimer(reward->unlockTimer);
    const auto& colors = ZEMTFramework::Engine::RarityColor::Background();
    // A rarity without an entry in the table keeps the background colour the frame already has.
    if (auto it = colors.find(reward->GetRarity()); it != colors.end())
        if (engine::Image* image = background.Get()) image->color = it->second;
    // Events raised before the subscription are not replayed, so the present state is applied by
    // hand. Gained is tested first and wins if both flags are set.
    if (reward->Gained) OnRewardGained();
    else if (reward->Available) OnRewardAvailable();
}

void UIPlaytimeRewardFrame::StartListening() {
    // A second subscription would overwrite the stored tokens, and the first one could then no
    // longer be removed.
    if (listening || !_reward) return;
    // The reward is a shared asset that outlives the frame.
    const engine::Handle<UIPlaytimeRewardFrame> self(this);
    available = _reward->OnAvailable.Subscribe([self] {
        if (UIPlaytimeRewardFrame* frame = self.Get()) frame->OnRewardAvailable();
    });
    gained = _reward->OnGained.Subscribe([self] {
        if (UIPlaytimeRewardFrame* frame = self.Get()) frame->OnRewardGained();
    });
    listening = true;
}

// Does nothing when not listening, so Init, OnRewardGained and OnDestroy can each call it without
// checking.
void UIPlaytimeRewardFrame::StopListening() {
    if (!listening) return;
    if (_reward) {
        _reward->OnAvailable.Unsubscribe(available);
        _reward->OnGained.Unsubscribe(gained);
    }
    available = gained = {};
    listening = false;
}

void UIPlaytimeRewardFrame::StopClaimListener() {
    // listenedButton is a raw pointer and may outlive its button. It is used only while the handle
    // still yields the same address; for a destroyed button the handle gives null and the removal
    // is skipped.
    if (listenedButton && claimButton.Get() == listenedButton) listenedButton->onClick.RemoveListener(claimListener);
    listenedButton = nullptr;
    claimListener = 0;
}

void UIPlaytimeRewardFrame::OnRewardAvailable() {
    if (engine::Button* button = claimButton.Get()) button->gameObject()->SetActive(true);
    engine::SetActiveIfPresent(availableFocus, true);
}

// Unsubscribes first, so a later OnAvailable cannot bring back the claim button or the focus on a
// claimed frame.
void UIPlaytimeRewardFrame::OnRewardGained() {
    StopListening();
    engine::SetActiveIfPresent(glow, false);
    engine::SetActiveIfPresent(availableFocus, false);
    if (engine::Image* check = checkIcon.Get()) check->SetEnabled(true);
    if (engine::Image* image = icon.Get()) image->color = gainedBackgroundColor;
    // The count greys with the frame but stays readable on it.
    if (engine::TextLabel* label = countMesh.Get())
        label->color = {gainedBackgroundColor.r * 0.3f, gainedBackgroundColor.g * 0.3f, gainedBackgroundColor.b * 0.3f,
                        1.f};
    if (engine::Image* image = background.Get()) image->color = gainedBackgroundColor;
    StopClaimListener();
    if (engine::Button* button = claimButton.Get()) button->gameObject()->SetActive(false);
}

// Changes nothing on the frame itself; the gained look waits for OnGained.
void UIPlaytimeRewardFrame::OnClaimButtonClicked() {
    if (!_reward) return;
    ZEMTFramework::Core::ZEMTDebug::Log("Claim buttonClicked " + _reward->name());
    _reward->GiveReward();
}

void UIPlaytimeRewardFrame::OnDestroy() {
    StopListening();
    StopClaimListener();
}

namespace DunroFramework::Modules {

// Adds frames without removing earlier ones, so a second call would show each reward twice. Null
// rewards are skipped and leave no gap.
void UIPlaytimeRewardsScreen::MakeFrames() {
    UIPlaytimeRewardFrame* templateFrame = frameTemplate.Get();
    if (!rewardsData || !templateFrame) return;
    for (MorvaneFramework::PlaytimeReward* reward : rewardsData->Rewards) {
        if (!reward) continue;
        UIPlaytimeRewardFrame* frame = engine::Instantiate(*templateFrame, frameGrid.Get());
        // Awake first: a copy's own links resolve when it wakes.
        frame->gameObject()->SetActive(true);
        frame->Init(reward);
    }
}

}  // namespace DunroFramework::Modules
