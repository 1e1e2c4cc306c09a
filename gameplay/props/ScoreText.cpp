/*
 * Subscribes a label to a score variable in Awake and shows the current value at once, since the
 * event reports only later changes.
 */
#include "gameplay/props/ScoreText.h"

#include <string>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Text.h"

namespace Parkour {

void ScoreText::Awake() {
    if (!playerScore) return;
    subscription = playerScore->OnValueChanged.Subscribe([this] { Show(); });
    Show();
}

void ScoreText::OnDestroy() {
    // The callback holds `this`, so it must be removed before the object goes. playerScore must
    // still be the variable that Awake subscribed to.
    if (playerScore) playerScore->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
}

void ScoreText::Show() {
    if (engine::TextLabel* label = scoreText.Get()) label->SetText(std::to_string(playerScore->Value()));
}

void ScoreText::RemapReferences(const engine::CloneMap& map) { scoreText = map.Map(scoreText.Get()); }

}  // namespace Parkour
