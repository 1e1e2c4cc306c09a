/*
 * Shows the like button only while its bool variable is true, and on a click sends the analytics
 * event, clears the variable and hides the object.
 */
#include "DunroFramework/leaderboards/LikeButton.h"

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/EntityManager.h"

namespace Game {

void LikeButton::Start() {
    if (!isShowLikeBtn || !isShowLikeBtn->Value()) {
        gameObject()->SetActive(false);
        return;
    }
    if (!button) button = GetComponent<engine::Button>();
    engine::Handle<LikeButton> self = this;
    // The id check keeps a second Start from adding another listener, which would report one click
    // twice.
    if (button && !listener)
        listener = button->onClick.AddListener([self] {
            if (LikeButton* b = self.Get()) b->OnButtonClick();
        });
}

void LikeButton::OnButtonClick() {
    ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = "Liked_mode:" + modeName},
                                                0);
    // Start reads this variable, so clearing it keeps the button hidden next time.
    if (isShowLikeBtn) isShowLikeBtn->SetValue(false);
    gameObject()->SetActive(false);
}

void LikeButton::OnDestroy() {
    if (engine::Button* b = button.GetEvenIfDestroyed(); b && listener) b->onClick.RemoveListener(listener);
    listener = 0;
}

}  // namespace Game
