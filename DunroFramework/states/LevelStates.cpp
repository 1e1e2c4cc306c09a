/*
 * Carries a main-mode level from loading to its result. LoadLevelSystem settles the body type,
 * builds the world, then the screens that look into that world, and ends itself.
 * LevelInProgressStateSystem then waits on two events: a win check with the body complete forces
 * the win state, while a kill ends the state and so leads to the lose state. The systems hold no
 * references to each other; they meet through the service locator, the scriptable assets and
 * commands, and a service that is missing skips the step that needs it.
 */
#include "DunroFramework/states/LevelStates.h"

#include <vector>

#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/leaderboards/LeaderboardService.h"
#include "DunroFramework/states/StateServices.h"
#include "DunroFramework/windows/hud/UIFactory.h"
#include "DunroFramework/windows/player/FactoryPlayerSource.h"
#include "DunroFramework/windows/stack/WindowIds.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "DunroFramework/windows/stack/WorldCommands.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/records/AnalyticsEventNames.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/UICommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/types/AliveEntity.h"
#include "game/data/CharacterService.h"
#include "game/data/ConfigService.h"
#include "game/data/GameModes.h"
#include "game/data/LightningSettingsService.h"
#include "game/data/ProgressService.h"
#include "game/data/RewardBoosters.h"
#include "game/input/OnScreenControls.h"
#include "game/input/WebInputService.h"
#include "game/sound/SoundIdentifiers.h"
#include "game/sound/StateMusic.h"
#include "game/states/GameStateComponent.h"
#include "gameplay/effects/GameEffectService.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerDeath.h"
#include "gameplay/player/PlayerWin.h"

namespace Systems {

using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;
namespace Names = Commands::AnalyticsEventNames;

namespace {

void SaveKeyValueStore() { MorvaneFramework::SaveNow(); }

// The collection of the level's game effects, as the game-effect menu shows it.
constexpr const char* LevelEffectCollection = "GameEffects";

// One screen of the level: content that lacks its template leaves it out.
template <typename F>
void Screen(const char* name, F&& create) {
    // Only a missing template is forgiven. Another exception leaves CreateUI, and the screens
    // after it are not made. Whatever the callback did before the throw stays done, and the rest
    // of it is skipped: with no input template, for example, the joystick is not handed to the
    // player.
    try {
        create();
    } catch (const DunroFramework::MissingTemplateError& e) {
        ZEMTDebug::LogWarning(std::string("[LoadLevel] no ") + name + ": " + e.what());
    }
}

}  // namespace

// The whole level is built inside this one call. The order matters: the body type must be settled
// before the world, the world must stand before the screens, and the state ends last, because the
// next state looks up the player made here.
void LoadLevelSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterLoadLevelState);
    // Shown before the building starts and not hidden by this state; the level-in-progress state
    // hides it on entry, so it covers the whole build.
    EntityManager::Command(Commands::ShowUICommand{.UIViewType = Commands::UIIdentifierMap::LoadingScreen_UIIdentifier},
                           0);
    if (auto* modes = StateService<Game::GameModeInfoService>("LoadLevelSystem"))
        modes->SetMode(Game::ModeId::MainMode);

    // Each of the three may be null. Without progress the type starts as Unknown; without
    // characters or config the check below is skipped and the type goes to the factory unchecked.
    auto* progress = StateService<Game::ProgressService>("LoadLevelSystem");
    auto* characters = StateService<Game::CharacterService>("LoadLevelSystem");
    auto* config = StateService<Game::ConfigService>("LoadLevelSystem");
    Game::BodyType bodyType = progress ? progress->CurrentBodyType : Game::BodyType::Unknown;
    if (characters && config && !characters->IsValidCharacterForScene(bodyType, Game::ModeId::MainMode)) {
        const std::vector<Game::BodyType> allowed = config->GetAvailableBodyTypes(Game::ModeId::MainMode);
        if (!allowed.empty()) {
            // The list size is passed as the upper bound, so the index relies on Range leaving
            // that bound out: three allowed types give 0, 1 or 2. The empty list is excluded
            // above, so there is always something to pick.
            bodyType = allowed[static_cast<std::size_t>(
                ZEMTFramework::Core::Random::Range(0, static_cast<int>(allowed.size())))];
            // Written back so that later readers of the progress see the type the level was really
            // built with, not the rejected one.
            if (progress) progress->CurrentBodyType = bodyType;
        } else {
            // The build still goes on here, with the type that failed the check.
            ZEMTDebug::LogError(std::string("[LoadLevel] the main mode allows no body type"));
        }
    }
    if (auto* lighting = StateService<Game::LightningSettingsService>("LoadLevelSystem"))
        lighting->SetLightningSettings(Game::ModeId::MainMode);
    if (auto* factory = StateService<Gameplay::GameFactory>("LoadLevelSystem")) {
        // The windows reach the player the factory builds through this source.
        DunroFramework::FactoryPlayerSource::Register(Game::ServiceLocator::GetShared<Gameplay::GameFactory>());
        // Must come before CreateUI, which takes the player controller from this factory and makes
        // a warning that listens to the cataclysm manager.
        CreateWorld(*factory, bodyType);
    }
    if (auto* uiFactory = StateService<DunroFramework::UIFactory>("LoadLevelSystem")) CreateUI(*uiFactory);
    if (auto* boosters = StateService<Services::RewardBoosters::RewardBoosterService>("LoadLevelSystem"))
        boosters->ResetAllRewardsTime();
    // Cleared after CreateUI, so the flag still stands while the hint button, free on the first
    // game, is being made. The flag object itself can be null, hence the second check.
    if (progress && progress->IsFirstGame()) progress->IsFirstGame()->SetValue(false);
    SaveKeyValueStore();
    // The win state switches player movement off, so each new level has to switch it on again.
    if (auto* input = StateService<Game::WebInputService>("LoadLevelSystem")) input->SetPlayerMoveEnabled(true);
    ZEMTDebug::Log(std::string("[LoadLevel] main mode level built for ") + Game::ToString(bodyType));
    EndState();
}

void LoadLevelSystem::OnExitState() { StateAnalytics(Names::ExitLoadLevelState); }

// The same body type goes to the player and to the parts laid out on the map, so that the parts to
// collect belong to the body that needs them for the win.
void LoadLevelSystem::CreateWorld(Gameplay::GameFactory& factory, Game::BodyType bodyType) {
    factory.CreatePauseManager();
    factory.CreatePhase1Level();
    factory.CreatePlayer(bodyType);
    factory.CreateBodyPartsOnMap(bodyType);
    factory.CreateCataclysmManager();
}

// Each screen has its own guard, so one missing template costs that screen alone. The callbacks
// run at once, which is why they can capture by reference. The root is made first, and the menu
// buttons come before the openers and booster buttons that sit in their holder.
void LoadLevelSystem::CreateUI(DunroFramework::UIFactory& uiFactory) {
    Screen("UI root", [&] { uiFactory.CreateUIRoot(); });
    Screen("effects overlay", [&] { uiFactory.CreateUIEffects(); });
    Screen("body-parts scheme", [&] { uiFactory.CreateBodyPartsScheme(); });
    Screen("home button", [&] { uiFactory.CreateHomeButton(); });
    Screen("inventory", [&] { uiFactory.CreateInventory(); });
    Screen("input UI", [&] {
        uiFactory.CreateInputUI();
        // The player reads the on-screen joystick beside its move action.
        if (auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>())
            if (Parkour::PlayerController* controller = factory->PlayerController())
                controller->joystick = uiFactory.UIVirtualJoystick();
    });
    Screen("menu buttons", [&] { uiFactory.CreateIconsForMainMode(); });
    // The menu's window openers sit in its holder.
    Screen("game-effect menu opener", [&] { uiFactory.CreateGameEffectMenuOpenButton(); });
    Screen("trail shop opener", [&] { uiFactory.CreateTrailShopOpenButton(); });
    // The rewarded booster buttons sit in the same holder.
    Screen("move-speed booster button", [&] { uiFactory.CreateMoveSpeedRewardButton(); });
    Screen("jump booster button", [&] { uiFactory.CreateJumpBoostRewardButton(); });
    Screen("shield booster button", [&] { uiFactory.CreateShieldRewardButton(); });
    // The hint button, free on the first game.
    Screen("hint button", [&] { uiFactory.CreateHintRewarded(); });
    Screen("effect indicators", [&] {
        engine::GameObject* panel = uiFactory.CreateIndicatorPanel();
        // The indicators follow the effects the game-effect menu offers.
        if (auto* indicators = panel->GetComponent<Parkour::UIIndicatorController>())
            indicators->Init(MorvaneFramework::ScriptableAssets::Current().Get<Gameplay::GameEffectCollection>(
                LevelEffectCollection));
    });
    Screen("what-to-do hint", [&] { uiFactory.CreateWhatToDoHint(); });
    // The warning listens to the cataclysm manager CreateWorld made.
    Screen("cataclysm warning", [&] { uiFactory.CreateCataclysmView(); });
}

// Sets up both ways out of the level. The kill listener is added before the win-check channel is
// looked up, because a missing channel returns early and the level must still be losable then.
void LevelInProgressStateSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterLevelInProgressState);
    Game::PlayStateMusic(GetOwner(), Game::SoundIdentifierMap::LevelBackgroundMusic);
    EntityManager::Command(Commands::LevelStartedCommand{}, 0);
    // Ends the cover that LoadLevelSystem put up before it built the level.
    EntityManager::Command(Commands::HideUICommand{.UIViewType = Commands::UIIdentifierMap::LoadingScreen_UIIdentifier},
                           0);
    if (auto* leaderboard = StateService<Game::ILeaderboardService>("LevelInProgressStateSystem")) leaderboard->Fetch();
    // Drops a listener left from an earlier entry, so that one kill cannot be answered twice.
    StopListeningForKills();
    if (auto* factory = Game::ServiceLocator::TryGet<Gameplay::GameFactory>())
        if (Parkour::PlayerDeath* death = factory->PlayerDeath()) {
            // The callback holds a bare this, so it also carries this token and touches the system
            // only while the owner entity is alive.
            const ZEMTFramework::Core::AliveEntity owner(GetOwner());
            playerDeath = death;
            // The returned id is kept together with the handle to the event's object; both are
            // needed to remove the listener later, and an id of 0 means none is set.
            killedListener = death->Killed.Add([owner, this](std::string_view) {
                if (owner.IsAlive()) OnPlayerKilled();
            });
        }
    auto* channel = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::CheckWinEvent>(
        LegacyLevelInProgressStateComponent->checkWinEvent);
    if (!channel) {
        ZEMTDebug::LogWarning("LevelInProgressStateSystem: no check-win channel \"" +
                              LegacyLevelInProgressStateComponent->checkWinEvent + "\"");
        // From here the level can be lost but not won by reaching the goal, since nothing calls
        // OnWinCheck.
        return;
    }
    const ZEMTFramework::Core::AliveEntity owner(GetOwner());
    winCheck = channel->AddListener([owner, this] {
        if (owner.IsAlive()) OnWinCheck();
    });
}

// The player is looked up afresh on every check. With four of five parts the hint shows and the
// level goes on; with all five the win state is forced. A missing body counts as incomplete, and a
// missing factory leaves the check without effect.
void LevelInProgressStateSystem::OnWinCheck() {
    auto* factory = StateService<Gameplay::GameFactory>("LevelInProgressStateSystem");
    Parkour::Body* body = factory ? factory->PlayerBody() : nullptr;
    if (body && body->IsAllCollected()) {
        // A won level goes to the win state, which shows the win window, pays
        // the reward and saves; the state's own end leads to the lose state.
        ZEMTDebug::Log(std::string("[Level] the player reached the goal with every body part"));
        DunroFramework::WorldCommands::ForceState(Commands::GameStateIdentifierMap::WinState);
    } else if (Parkour::PlayerWin* win = factory ? factory->PlayerWin() : nullptr) {
        ZEMTDebug::Log(std::string("[Level] the player is at the goal without every body part"));
        win->ShowWhatToDoHint();
    }
}

void LevelInProgressStateSystem::OnPlayerKilled() {
    ZEMTDebug::Log(std::string("[Level] a cataclysm killed the player; the level is lost"));
    // One kill ends the level once, however many follow before the change.
    StopListeningForKills();
    EndState();
}

// Can be called repeatedly: entry, kill and exit all use it. After the first call the handle and
// id are empty, so the next one removes nothing. The handle is asked for the object each time,
// because the player may be gone before this state ends.
void LevelInProgressStateSystem::StopListeningForKills() {
    if (Parkour::PlayerDeath* death = playerDeath.Get(); death && killedListener) death->Killed.Remove(killedListener);
    playerDeath = nullptr;
    killedListener = 0;
}

// Runs for a win and a loss alike. After a kill the kill listener is already gone, while the
// win-check listener is still to be removed.
void LevelInProgressStateSystem::OnExitState() {
    StopListeningForKills();
    // The channel is found again by name, as only the subscription was kept. The subscription is
    // cleared even if the channel is not found.
    if (winCheck)
        if (auto* channel = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::CheckWinEvent>(
                LegacyLevelInProgressStateComponent->checkWinEvent))
            channel->RemoveListener(winCheck);
    winCheck = {};
    // Effects still running are stopped whichever way the level ended, so they do not reach into
    // the next state.
    if (auto* effects = StateService<Gameplay::IGameEffectService>("LevelInProgressStateSystem"))
        effects->DeactivateAll();
    StateAnalytics(Names::ExitLevelInProgressState);
}

// Does not end the state itself; the game stays here until something outside, such as a button of
// the window, moves it on.
void LoseStateSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterLoseState);
    if (auto* windows = StateService<DunroFramework::WindowService>("LoseStateSystem"))
        if (windows->OpenWindow(DunroFramework::WindowIds::LoseWindow))
            ZEMTDebug::Log(std::string("[Level] the lose window is open"));
}

void LoseStateSystem::OnExitState() { StateAnalytics(Names::ExitLoseState); }

// Pays and saves on entry, then stays in the state until the player chooses the next game.
void WinStateSystem::ProcessState(int, int) {
    StateAnalytics(Names::EnterWinState);
    if (auto* windows = StateService<DunroFramework::WindowService>("WinStateSystem"))
        windows->OpenWindow(DunroFramework::WindowIds::WinWindow);
    if (auto* input = StateService<Game::WebInputService>("WinStateSystem")) input->SetPlayerMoveEnabled(false);
    // Adds to the stored score instead of replacing it: 120 with a reward of 50 becomes 170.
    // Without the variable asset no reward is paid, but the saves below still run.
    if (auto* score = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>(
            LegacyWinStateComponent->playerScore))
        score->SetValue(score->Value() + LegacyWinStateComponent->RewardAmount());
    // Both saves come after the reward is added; saving earlier would leave it out.
    SaveKeyValueStore();
    EntityManager::Command(Commands::SaveCommand{}, 0);
    StateAnalytics(Names::PlayerWin);
}

void WinStateSystem::OnExitState() { StateAnalytics(Names::ExitWinState); }

// The command is global and can arrive in another state, where ending this one would be wrong. The
// current state is therefore read from the world at this moment, and without a game-state
// component the command is ignored.
void WinStateSystem::CommandGlobalReact(const Commands::NextGameSelectedCommand&) {
    const auto* state = GetOwner()->GetWorld()->GetSingleComponent<Components::GameStateComponent>();
    if (state && state->IsNeededState(Commands::GameStateIdentifierMap::WinState)) EndState();
}

}  // namespace Systems
