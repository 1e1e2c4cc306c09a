#include "DunroFramework/services/GameRoot.h"

#include "game/services/ServiceLocator.h"

namespace LegacyMirlo::Scripts {

// A service already in the locator keeps its place: the root's own services
// then tick only what was registered with them directly.
void GameRoot::Awake() {
    if (descriptionsLibraryContainer) descriptionsLibraryContainer->Init();
    updateService = std::make_shared<Game::UpdateLocalService>();
    Game::ServiceLocator::SetService<Game::IUpdateService>(updateService);
    fixUpdateService = std::make_shared<Game::FixUpdateLocalService>();
    Game::ServiceLocator::SetService<Game::IFixUpdateService>(fixUpdateService);
    globalServicesInitialized = true;
}

void GameRoot::Update() {
    if (globalServicesInitialized && updateService->IsAlive()) updateService->UpdateLocal();
}

void GameRoot::FixedUpdate() {
    if (globalServicesInitialized && fixUpdateService->IsAlive()) fixUpdateService->FixedUpdateLocal();
}

}  // namespace LegacyMirlo::Scripts
