/*
 * Brings up the game's services in one boot state. InitSystem reads and indexes the service
 * descriptions and creates the two update services; ProcessState then builds the list of steps,
 * runs it in order and ends the state. Most steps build a service, some from a description in the
 * library, and put it in the ServiceLocator, where later code finds it. A step that fails is
 * logged and remembered by name, so only the steps that need it are skipped. From then on
 * UpdateLocal and FixedUpdateLocal pass the frame and physics ticks to the registered objects.
 */
#include "DunroFramework/states/LegacyServicesBoot.h"

#include <algorithm>
#include <exception>

#include "DunroFramework/leaderboards/LeaderboardService.h"
#include "DunroFramework/review/PlayerReviewService.h"
#include "DunroFramework/services/AppServices.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/level/ModeWindowOpener.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "DunroFramework/windows/player/CharacterSetup.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ServiceAssetsFromScriptables.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "commands/records/AnalyticsEventNames.h"
#include "commands/records/UICommands.h"
#include "core/base/ZEMTDebug.h"
#include "game/data/CharacterService.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/data/InventoryService.h"
#include "game/data/LightningSettingsService.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/WebInputService.h"
#include "game/services/DescriptionsContent.h"
#include "game/services/LockServices.h"
#include "game/services/ObjectsCullingService.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/modes/RedGreenLightFactory.h"

namespace Systems {

using Game::ServiceLocator;
using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

constexpr const char* kSender = "[InitLegacyServices] ";

// The command gets its own copy of the name, as a string_view does not own its text.
void Analytics(std::string_view name) {
    EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = std::string(name)}, 0);
}

// Made anew on each call from the scriptable assets that are current at that time, so a step sees
// the assets as they are when it runs.
Game::ServiceAssets Assets() {
    return MorvaneFramework::ServiceAssetsFrom(MorvaneFramework::ScriptableAssets::Current());
}

}  // namespace

void InitLegacyServicesStateSystem::InitSystem() {
    Components::DescriptionsLibraryComponent& links = *DescriptionsLibraryComponent;
    // A library that already has descriptions is used as it stands; content is read only into an
    // empty one.
    if (links.DescriptionsLibrary.Descriptions.empty()) {
        RegisterBootDescriptionReaders();
        try {
            // If Load throws, the assignment does not happen and the library stays empty.
            links.DescriptionsLibrary = Game::DescriptionsContent::Load(Assets(), links.descriptionsFolder);
        } catch (const std::exception& e) {
            // The boot still runs: the described services are then reported missing one by one.
            ZEMTDebug::LogError(std::string(kSender) + "descriptions not read: " + e.what());
        }
    }
    // Indexing has its own try block, so that neither a failed read nor a failed index keeps
    // InitGlobalServices from running.
    try {
        links.DescriptionsLibrary.Init();
    } catch (const std::exception& e) {
        ZEMTDebug::LogError(std::string(kSender) + "descriptions not indexed: " + e.what());
    }
    InitGlobalServices();
}

// Runs before the steps, because they register objects with updateService, and the timer
// description looks up the fixed update service in the locator. Both are also kept as members,
// which the tick methods use directly.
void InitLegacyServicesStateSystem::InitGlobalServices() {
    updateService = std::make_shared<Game::UpdateLocalService>();
    ServiceLocator::SetService<Game::IUpdateService>(updateService);
    fixUpdateService = std::make_shared<Game::FixUpdateLocalService>();
    ServiceLocator::SetService<Game::IFixUpdateService>(fixUpdateService);
    // Set last, once both pointers are filled, since the tick methods take it as leave to
    // dereference them.
    globalServicesInitialized = true;
}

void InitLegacyServicesStateSystem::UpdateLocal() {
    // The flag is tested first: until InitGlobalServices has run, updateService is null and must
    // not be touched.
    if (globalServicesInitialized && updateService->IsAlive()) updateService->UpdateLocal();
}

void InitLegacyServicesStateSystem::FixedUpdateLocal() {
    if (globalServicesInitialized && fixUpdateService->IsAlive()) fixUpdateService->FixedUpdateLocal();
}

// Builds the list without running anything; the work sits in the lambdas. List order is run order.
// The lambdas hold this and a reference to the library, so the list must not outlive the system or
// its component. The strings in the second place are names of steps that must not have failed, and
// they have to match a step's name exactly.
std::vector<InitLegacyServicesStateSystem::Step> InitLegacyServicesStateSystem::Steps() {
    const Game::DescriptionsLibrary& library = DescriptionsLibraryComponent->DescriptionsLibrary;
    // Takes the pointer by value, so a step can have its service ticked and still hand its own
    // pointer to the locator.
    auto tick = [this](std::shared_ptr<Game::IUpdatable> item) { updateService->RegisterObject(std::move(item)); };
    return {
        {"Enter", {}, [] { Analytics(Commands::AnalyticsEventNames::EnterInitLegacyServicesState); }},
        {"MoveLockService",
         {},
         [&library, tick] {
             // A description missing from the library ends the step here by an exception, before
             // anything is ticked or registered.
             std::shared_ptr<Game::MoveLockService> s =
                 library.GetMoveLockServiceDescription(MoveLockServiceId)->GetService();
             tick(s);
             ServiceLocator::SetService<Game::IMoveLockService>(s);
         }},
        {"CameraLockService",
         {},
         [&library, tick] {
             std::shared_ptr<Game::CameraLockService> s =
                 library.GetCameraLockServiceDescription(CameraLockServiceId)->GetService();
             tick(s);
             ServiceLocator::SetService<Game::ICameraLockService>(s);
         }},
        {"ObjectsCullingService",
         {},
         [tick] {
             auto s = std::make_shared<Game::ObjectsCullingService>();
             tick(s);
             ServiceLocator::SetService<Game::ObjectsCullingService>(s);
         }},
        {"CharacterService",
         {},
         [] {
             // Here and in the steps like it, Init comes before SetService, so a service whose
             // Init throws is not put in the locator.
             auto s = std::make_shared<Game::CharacterService>();
             s->Init();
             ServiceLocator::SetService<Game::CharacterService>(s);
         }},
        {"ProgressService",
         {},
         [] {
             auto s = std::make_shared<Game::ProgressService>(Assets());
             s->Init();
             ServiceLocator::SetService<Game::ProgressService>(s);
         }},
        {"LightningSettingsService",
         {},
         [] {
             auto s = std::make_shared<Game::LightningSettingsService>();
             s->Init();
             ServiceLocator::SetService<Game::LightningSettingsService>(s);
         }},
        {"InventoryService",
         {},
         [] {
             auto s = std::make_shared<Game::InventoryService>(Assets());
             s->Init();
             ServiceLocator::SetService<Game::InventoryService>(s);
         }},
        {"ConfigService",
         {},
         [] {
             auto s = std::make_shared<Game::ConfigService>();
             s->Init();
             ServiceLocator::SetService<Game::ConfigService>(s);
         }},
        {"WebInputService",
         {},
         [&library, tick] {
             std::shared_ptr<Game::WebInputService> s =
                 library.GetWebInputServiceDescription(WebInputServiceId)->GetService();
             tick(s);
             ServiceLocator::SetService<Game::WebInputService>(s);
         }},
        // The game factory reads the web input and configuration services.
        {"SetFactories", {"WebInputService", "ConfigService"}, [this] { SetFactories(); }},
        {"SetUIServices", {}, [this] { SetUIServices(); }},
        {"GameModeInfoService",
         {},
         [] { ServiceLocator::SetService<Game::GameModeInfoService>(std::make_shared<Game::GameModeInfoService>()); }},
        {"RewardBoosterService",
         {},
         [tick] {
             auto s = std::make_shared<Services::RewardBoosters::RewardBoosterService>(Assets());
             s->Init();
             tick(s);
             ServiceLocator::SetService<Services::RewardBoosters::RewardBoosterService>(s);
         }},
        {"UISoundService",
         {},
         [&library] {
             ServiceLocator::SetService<DunroFramework::IUISoundService>(
                 library.GetUISoundServiceDescription(UISoundServiceId)->GetService());
         }},
        {"TimerService",
         {},
         [&library] {
             // No tick call is needed: the description's GetService has already joined the timer
             // service to the fixed update service.
             ServiceLocator::SetService<DunroFramework::ITimerService>(
                 library.GetTimerServiceDescription(TimerServiceId)->GetService());
         }},
        {"PauseService",
         {},
         [&library] {
             ServiceLocator::SetService<DunroFramework::IPauseService>(
                 library.GetPauseServiceDescription(PauseServiceId)->GetService());
         }},
        {"LeaderboardService",
         {},
         [&library] {
             ServiceLocator::SetService<Game::ILeaderboardService>(
                 library.GetFakeLeaderboardServiceDescription(FakeLeaderboardServiceId)->GetService());
         }},
        // Building the service registers it and has it ticked.
        {"GameEffectService",
         {},
         [&library] { (void)library.GetGameEffectServiceDescription(GameEffectServiceId)->GetService(); }},
        {"PlayerReviewService",
         {},
         [&library] {
             ServiceLocator::SetService<Game::IPlayerReviewService>(
                 library.GetPlayerReviewServiceDescription(PlayerReviewServiceId)->GetService());
         }},
        {"SetEnvironment", {}, [this] { SetEnvironment(); }},
        {"InitInitializableSo", {}, [this] { InitInitializableSo(); }},
    };
}

// Runs every step in turn and returns the names of those that were skipped or failed, in list
// order. An exception derived from std::exception ends only its own step.
std::vector<std::string> InitLegacyServicesStateSystem::RunSteps(const std::vector<Step>& steps) {
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // Steps are counted from 1 in the log: index 0 gives "step 1 (Enter)".
        const std::string label = "step " + std::to_string(i + 1) + " (" + step.Name + ")";
        // Looks only at steps that have already failed. A need that comes later in the list, or
        // whose name matches no step, does not hold the step back, so a step has to stand after
        // those it needs.
        auto missing = std::find_if(step.Needs.begin(), step.Needs.end(), [&failed](const std::string& need) {
            return std::find(failed.begin(), failed.end(), need) != failed.end();
        });
        if (missing != step.Needs.end()) {
            ZEMTDebug::LogWarning(std::string(kSender) + label + " skipped: it needs " + *missing);
            // A skipped step counts as failed too, so a step that needs this one is skipped in its
            // turn.
            failed.push_back(step.Name);
            continue;
        }
        try {
            step.Run();
        } catch (const Game::ServiceDescriptionNotFound& e) {
            // Content that does not describe a service leaves it out of this run.
            ZEMTDebug::LogWarning(std::string(kSender) + label + " skipped: " + e.what());
            failed.push_back(step.Name);
        } catch (const std::exception& e) {
            ZEMTDebug::LogError(std::string(kSender) + label + " failed: " + e.what());
            failed.push_back(step.Name);
        }
    }
    return failed;
}

// The state ends whatever the steps did; a missing service does not stop the boot.
void InitLegacyServicesStateSystem::ProcessState(int, int) {
    const std::vector<Step> steps = Steps();
    const std::vector<std::string> failed = RunSteps(steps);
    // If only WebInputService fails among the 22 steps, SetFactories is skipped with it, and the
    // log says "20 of 22 steps done".
    ZEMTDebug::Log(std::string(kSender) + std::to_string(steps.size() - failed.size()) + " of " +
                   std::to_string(steps.size()) + " steps done");
    EndState();
}

void InitLegacyServicesStateSystem::OnExitState() {
    EntityManager::Command(Commands::AddLoadingProgressCommand{.ProgressWeight = 1.f}, 0);
    Analytics(Commands::AnalyticsEventNames::ExitInitLegacyServicesState);
}

// Each factory is initialised before it is registered. Should the second one throw, the first
// stays registered although the step counts as failed.
void InitLegacyServicesStateSystem::SetFactories() {
    auto factory = std::make_shared<Gameplay::GameFactory>();
    factory->Init();
    ServiceLocator::SetService<Gameplay::GameFactory>(factory);
    auto redGreenLight = std::make_shared<LegacyMirlo::RedGreenLight::RedGreenLightFactory>();
    redGreenLight->Init();
    ServiceLocator::SetService<LegacyMirlo::RedGreenLight::RedGreenLightFactory>(redGreenLight);
}

// The factory and the window service need each other: the window service gets the factory in its
// constructor, and the factory gets the window service by SetWindowService. The links are raw
// pointers that own nothing, so both objects must be kept alive through their shared pointers for
// as long as either is used.
void InitLegacyServicesStateSystem::SetUIServices() {
    auto uiFactory = std::make_shared<DunroFramework::UIFactory>();
    auto windows = std::make_shared<DunroFramework::WindowService>(uiFactory.get());
    ServiceLocator::SetService<DunroFramework::WindowService>(windows);
    // The gameplay below the windows opens them through these.
    ServiceLocator::SetService<Gameplay::IWindowOpener>(
        std::make_shared<DunroFramework::ModeWindowOpener>(windows.get()));
    ServiceLocator::SetService<Parkour::IChangeCharacterWindows>(
        std::make_shared<DunroFramework::ChangeCharacterWindows>(windows.get()));
    // The back link is set before Init, so the factory already knows its window service when it
    // initialises.
    uiFactory->SetWindowService(windows.get());
    uiFactory->Init();
    // The menu's mini-games.
    ServiceLocator::SetService<DunroFramework::MiniGameLauncher>(std::make_shared<DunroFramework::MiniGameLauncher>());
    ServiceLocator::SetService<DunroFramework::UIFactory>(uiFactory);
    // The menus' character roster.
    ServiceLocator::SetService<DunroFramework::CharacterSelectWindowConfig>(
        std::make_shared<DunroFramework::CharacterSelectWindowConfig>(
            DunroFramework::CharacterSelectWindowConfig::Load()));
}

// Sets the mobile flag to true and picks the language from the application. Either asset may be
// absent: that gives a warning, the other is still handled, and the step counts as done.
void InitLegacyServicesStateSystem::SetEnvironment() {
    const auto& links = *DescriptionsLibraryComponent;
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    if (auto* isMobile = assets.Get<MorvaneFramework::BoolVariable>(links.isMobile)) isMobile->SetValue(true);
    else ZEMTDebug::LogWarning(std::string(kSender) + "no mobile flag \"" + links.isMobile + "\"");
    if (auto* languages = assets.Get<MorvaneFramework::LocalizationData>(links.localizationData))
        languages->SetCurrentLanguageFromApplication();
    else ZEMTDebug::LogWarning(std::string(kSender) + "no languages \"" + links.localizationData + "\"");
}

void InitLegacyServicesStateSystem::InitInitializableSo() {
    // Follows the order of the list and passes over null entries. An exception from one asset ends
    // the loop, so those after it stay uninitialised and the step is reported as failed.
    for (MorvaneFramework::InitializableSO* asset : DescriptionsLibraryComponent->InitializableSO)
        if (asset) asset->Init();
}

}  // namespace Systems
