/*
 * Runs a countdown and then asks for an ad through the command bus; the ad's closing callback
 * sends the command that hides the window. InitSystem arms the wait flag, and UpdateLocal clears
 * it before sending, so each initialisation leads to one request.
 */
#include "ui/system/AdBreakWindowSystem.h"

#include "commands/CommandBus.h"
#include "commands/records/AdCommands.h"
#include "commands/records/UICommands.h"
#include "core/bridge/Actor.h"
#include "core/ecs/EntityManager.h"
#include "engine/base/Time.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;

void AdBreakWindowSystem::InitSystem() {
    Game::IAdBreakTimerView* found = nullptr;
    if (actor) actor->TryGetComponent(found, true);
    interstitialAdsScreen = found;
    currentCooldown = CooldownComponent ? CooldownComponent->Value() : 0.f;
    waitingForAdBreak = true;
}

void AdBreakWindowSystem::UpdateLocal() {
    if (!waitingForAdBreak) return;
    // The text drops the fraction: 2.98 seconds left shows "2". The update that reaches zero still
    // returns here, so the ad is requested on the following one. Without a cooldown component the
    // first update requests it.
    if (currentCooldown > 0.f) {
        currentCooldown -= engine::Time::deltaTime();
        if (auto* screen = interstitialAdsScreen.Get())
            screen->SetTimerText(std::to_string(static_cast<int>(currentCooldown)));
        return;
    }
    waitingForAdBreak = false;
    // The window may be gone when the ad ends: the answer needs only its view type.
    const int viewType = UITagComponent ? UITagComponent->ViewTypeId() : 0;
    EntityManager::Command(
        Commands::ShowInterAdCommand{
            .PlacementId = Commands::AdPlacementIdentifierMap::AdBreak,
            .OnAdClosed =
                [viewType](bool) { EntityManager::Command(Commands::HideUICommand{.UIViewType = viewType}, 0); }},
        0);
}

void AdBreakWindowSystem::OnAdClosed(bool) {
    EntityManager::Command(Commands::HideUICommand{.UIViewType = UITagComponent ? UITagComponent->ViewTypeId() : 0}, 0);
}

}  // namespace Systems
