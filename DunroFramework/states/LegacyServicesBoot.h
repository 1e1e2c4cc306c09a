#pragma once
// The last boot state before the main menu: creates the game's plain
// services in a fixed order, registers each in the service locator (and
// those that work every frame with the update service), sets the
// environment, initialises the assets that ask for it and ends. The system
// owns the per-frame and per-physics-step update services for the whole run.
//
// A step that fails is logged with its name and the error, and the boot goes
// on with the steps that do not need it (a step that needs a failed one is
// logged as skipped), so the game never stays on the loading screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DunroFramework/states/GameFlowLinks.h"
#include "core/base/Markers.h"
#include "core/update/IUpdatable.h"
#include "game/services/UpdateService.h"
#include "game/states/BaseGameStateSystem.h"

namespace Systems {

ZEMT_DOC(Doc::GameState, Doc::Legacy, "game state that starts the legacy game services")
ZEMT_SYSTEM
class InitLegacyServicesStateSystem : public BaseGameStateSystem,
                                      public ZEMTFramework::Core::IUpdatable,
                                      public ZEMTFramework::Core::IFixedUpdatable {
public:
    // The boot's identifiers of the described services (name hashes).
    static constexpr int MoveLockServiceId = -988081744;
    static constexpr int CameraLockServiceId = -1783357531;
    static constexpr int WebInputServiceId = 1294409276;
    static constexpr int UISoundServiceId = 1956289259;
    static constexpr int TimerServiceId = -363315163;
    static constexpr int PauseServiceId = -351779871;
    static constexpr int FakeLeaderboardServiceId = -1677422436;
    static constexpr int GameEffectServiceId = 1815156639;
    static constexpr int PlayerReviewServiceId = -1478654155;

    ZEMT_REQUIRED std::shared_ptr<Components::DescriptionsLibraryComponent> DescriptionsLibraryComponent;

    int State() const override { return Commands::GameStateIdentifierMap::InitLegacyServicesState; }
    // Indexes the descriptions (read from content when the component has
    // none) and creates the two update services.
    void InitSystem() override;
    void InitGlobalServices();
    void UpdateLocal() override;
    void FixedUpdateLocal() override;
    void ProcessState(int from, int to) override;
    void OnExitState() override;

    void SetFactories();
    void SetUIServices();
    void SetEnvironment();
    void InitInitializableSo();

    // One boot step: its name, the steps it needs, its work.
    struct Step {
        std::string Name;
        std::vector<std::string> Needs;
        std::function<void()> Run;
    };
    // The steps of the entry, in order (the end of the state is not one).
    std::vector<Step> Steps();
    // Runs them; the names of the steps that failed or were skipped.
    std::vector<std::string> RunSteps(const std::vector<Step>& steps);

    Game::UpdateLocalService* UpdateService() const { return updateService.get(); }
    Game::FixUpdateLocalService* FixUpdateService() const { return fixUpdateService.get(); }

private:
    std::shared_ptr<Game::UpdateLocalService> updateService;
    std::shared_ptr<Game::FixUpdateLocalService> fixUpdateService;
    bool globalServicesInitialized = false;
};

// The content readers of the app-service descriptions (UI sound, timers,
// pause, store review, leaderboards); safe to call more than once.
void RegisterBootDescriptionReaders();

}  // namespace Systems
