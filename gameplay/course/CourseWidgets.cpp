/*
 * Keeps the progress display in step with two shared integer variables, and latches a flag when
 * the player enters a trigger. Enabling the counter subscribes one refresh to both variables and
 * disabling removes it. Each change redraws both texts and the bar.
 */
#include "gameplay/course/CourseWidgets.h"

#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Parkour {

// A missing variable counts as 0. Checkpoint 3 of 5 sets the slider to 0.6; the casts keep the
// division from truncating to 0.
void LevelProgressCounter::Refresh() {
    const int current = currentCheckpoint ? currentCheckpoint->Value() : 0;
    const int total = totalCheckpoint ? totalCheckpoint->Value() : 0;
    if (currentMesh) currentMesh->SetText(std::to_string(current));
    if (totalMesh) totalMesh->SetText(std::to_string(total));
    // A zero total would divide by zero; the bar stays empty then.
    if (slider)
        slider->SetValue(current == 0 || total == 0 ? 0.f : static_cast<float>(current) / static_cast<float>(total));
}

void LevelProgressCounter::Start() {
    if (totalMesh && totalCheckpoint) totalMesh->SetText(std::to_string(totalCheckpoint->Value()));
}

void LevelProgressCounter::OnEnable() {
    // Through the handle, a late callback finds the counter gone and does nothing.
    const engine::Handle<LevelProgressCounter> self(this);
    auto refresh = [self] {
        if (LevelProgressCounter* c = self.Get()) c->Refresh();
    };
    if (currentCheckpoint) currentSubscription = currentCheckpoint->OnValueChanged.Subscribe(refresh);
    if (totalCheckpoint) totalSubscription = totalCheckpoint->OnValueChanged.Subscribe(refresh);
    // Picks up changes made while the counter was disabled.
    Refresh();
}

void LevelProgressCounter::OnDisable() {
    if (currentCheckpoint) currentCheckpoint->OnValueChanged.Unsubscribe(currentSubscription);
    if (totalCheckpoint) totalCheckpoint->OnValueChanged.Unsubscribe(totalSubscription);
}

void ProgressionStartTrigger::OnTriggerEnter(engine::Component& other) {
    if (!activated && other.gameObject() && other.gameObject()->CompareTag(playerTag)) activated = true;
}

}  // namespace Parkour
