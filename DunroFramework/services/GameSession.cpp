/*
 * Loads content in the constructor, then waits for the scene before installing it. OnUpdate calls
 * Install each frame until the input, player and logic entities are all ready, and from then on
 * ticks the update service that drives gestures. Content that failed to load stays as a null
 * pointer, which the later steps test to leave that part out. Saving is independent of the
 * installation: three engine or game events lead to one shared save function.
 */
#include "DunroFramework/services/GameSession.h"

#include <exception>
#include <string>

#include "MorvaneFramework/app/Localization.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/VariableSetting.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "core/base/ZEMTDebug.h"
#include "core/bridge/Actor.h"
#include "engine/app/Application.h"
#include "engine/app/Localization.h"
#include "engine/audio/Audio.h"
#include "engine/driver/Engine.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "game/input/InputActionsComponent.h"
#include "game/input/InputActionsContent.h"
#include "game/input/InputListenSystem.h"
#include "game/input/InputTags.h"
#include "game/input/InputTimeline.h"
#include "game/input/PlayerInputLogSystem.h"
#include "game/services/ServiceLocator.h"
#include "game/services/UpdateService.h"
#include "game/sound/LegacyVolumeSystem.h"
#include "game/sound/SoundCatalogue.h"
#include "game/sound/SoundCustomGlobalSystem.h"
#include "gameplay/controls/GestureService.h"
#include "gameplay/course/LevelManager.h"

namespace DunroFramework {

using ZEMTFramework::Core::Entity;
using ZEMTFramework::Core::EntityManager;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

template <typename T>
T* Asset(const char* name) {
    // Callers test the result for null and carry on without the asset.
    return MorvaneFramework::ScriptableAssets::Current().Get<T>(name);
}

Entity* InitialisedEntity(const char* id) {
    if (!EntityManager::IsAlive()) return nullptr;
    const std::string name = id;
    // An entity that exists but is not yet initialised counts as missing, which keeps Install
    // waiting for it.
    return EntityManager::Default()->GetEntity(
        [&name](Entity* e) { return e && e->GetID() == name && e->IsInited() && e->IsAlive(); });
}

}  // namespace

GameSession::GameSession(engine::Engine& engine)
    : engine(engine), updateService(std::make_unique<Game::UpdateService>()) {
    if (engine::LocalizationManager::LoadTable(TermsPath)) {
        if (auto* languages = Asset<MorvaneFramework::LocalizationData>("LocalizationData"))
            languages->SetCurrentLanguageFromApplication();
        else
            ZEMTDebug::LogWarning(std::string("[Session] no \"LocalizationData\" asset; terms use the first language"));
    }
    loadedInput = std::make_unique<Components::InputActionsComponent>();
    // A failed load clears the pointer, so later checks need only test for null and never see a
    // half-filled component.
    if (!Game::InputActionsContent::Load(*loadedInput)) loadedInput.reset();
    catalogue = Game::SoundCatalogue::Load();
    updateId = engine.update().Add([this] { OnUpdate(); });
    ListenForSaves();
}

GameSession::~GameSession() {
    // These callbacks would otherwise outlive the session, and several use its members. They are
    // removed through the engine reference, so the engine has to outlive the session.
    engine.update().Remove(updateId);
    engine.endOfFrame().Remove(endOfFrameId);
    engine::Application::quitting().Remove(quitId);
    engine::Application::pauseChanged().Remove(pauseId);
    Parkour::LevelManager::LevelCompleted().Unsubscribe(partFinished);
    script.reset();
    Game::ServiceLocator::Reset();
}

void GameSession::ListenForSaves() {
    const auto save = [](const char* why) {
        // There is nothing to write without global data and a saver, so the request is skipped
        // without a log line.
        if (!MorvaneFramework::GlobalData::Exists() || !MorvaneFramework::CurrentSaver()) return;
        // A failed write keeps the file on disk as it was and is logged once; the game goes on.
        if (MorvaneFramework::SaveNow()) ZEMTDebug::Log(std::string("[Session] saved: ") + why);
    };
    // Only sets a flag, so two completions in one frame lead to a single save at its end.
    partFinished = Parkour::LevelManager::LevelCompleted().Subscribe([this] { savePending = true; });
    endOfFrameId = engine.endOfFrame().Add([this, save] {
        if (!savePending) return;
        // Cleared before the write, so a failed save is not repeated every frame; the next
        // finished part, pause or quit tries again.
        savePending = false;
        save("a course part is finished");
    });
    pauseId = engine::Application::pauseChanged().Add([save](bool paused) {
        if (paused) save("the game is paused");
    });
    quitId = engine::Application::quitting().Add([save] { save("the game quits"); });
}

void GameSession::LoadInputTimeline(const std::string& path) {
    auto timeline = std::make_unique<engine::ScriptedInput>(&engine.input());
    // The timeline is filled as a local and moved into `script` only after loading, so an
    // exception leaves the previous script in place. Without loaded input the action list is null.
    Game::InputTimeline::LoadFile(path, loadedInput ? loadedInput->Actions() : nullptr, *timeline);
    ZEMTDebug::Log("[Session] input timeline " + path + ": " + std::to_string(timeline->stepCount()) +
                   " steps up to frame " + std::to_string(timeline->lastFrame()));
    script = std::move(timeline);
}

void GameSession::OnUpdate() {
    if (!installed) Install();
    // Tested again rather than joined with an else, so the services get their first tick in the
    // same frame as the installation.
    if (installed) updateService->Tick();
}

void GameSession::Install() {
    Entity* input = InitialisedEntity("InputManager");
    Entity* player = InitialisedEntity("Player");
    Entity* logic = InitialisedEntity("GameLogic");
    // All three or nothing: this return comes before any change, so the next frame can start over
    // cleanly.
    if (!input || !player || !logic) return;
    // Set before the work, so the steps below are never run twice.
    installed = true;

    if (loadedInput) {
        auto* actions = input->GetOrAddComponent<Components::InputActionsComponent>();
        // The loaded component is kept after this, because LoadInputTimeline may still ask it for
        // its actions.
        actions->actions = loadedInput->actions;
        actions->inputActionSettings = loadedInput->inputActionSettings;
        input->AddZemtSystem(std::make_shared<Systems::InputListenSystem>());
        player->GetOrAddComponent<Components::InputListenerTagComponent>();
        player->AddZemtSystem(std::make_shared<Systems::PlayerInputLogSystem>());

        // The web input service comes from its description, with the other
        // services of the boot (InitLegacyServicesState).
        ZEMTDebug::Log("[Session] input actions \"" + actions->actions->name() + "\" linked; the player listens");
    }

    // Registered before anything that looks for it on its first frame.
    auto gestures = Gameplay::GestureServiceDescription{}.MakeService();
    // One instance is registered under both its interface and its class, so either lookup finds
    // the object that is ticked.
    Game::ServiceLocator::SetService<Game::IGestureService>(gestures);
    Game::ServiceLocator::SetService<Gameplay::GestureService>(gestures);
    updateService->Register(gestures);

    InstallSound();
}

void GameSession::InstallSound() {
    Entity* logic = InitialisedEntity("GameLogic");
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    // Makes the children Source0 to Source3, before the sound entity is initialised below.
    for (int i = 0; i < SoundSourceCount; ++i)
        engine::GameObject::Create("Source" + std::to_string(i), root->transform())
            ->AddComponent<engine::AudioSource>();
    auto* actor = root->AddComponent<ZEMTFramework::Core::Actor>();
    actor->InitActorWithoutEntity(EntityManager::Default());
    auto* levels = actor->Entity->AddComponent<Components::SoundCustomVolumeComponent>();
    if (catalogue) levels->idToVolumeContainers = catalogue->volumes;
    actor->Entity->AddZemtSystem(std::make_shared<Systems::SoundCustomGlobalSystem>());
    // Comes after the volumes and the system are added, so both are in place at initialisation.
    actor->Entity->Init();

    if (catalogue && logic) {
        auto* holder = logic->GetOrAddComponent<Components::CustomVolumeSoundsHolderComponent>();
        holder->audioAndIDs = catalogue->sounds;
    }
    auto* music = Asset<MorvaneFramework::FloatVariable>("MusicVolume");
    auto* effects = Asset<MorvaneFramework::FloatVariable>("SFXVolume");
    // Both volume variables are needed; if one is missing, neither is linked.
    if (logic && music && effects) {
        auto* volume = logic->GetOrAddComponent<Components::LegacyVolumeComponent>();
        volume->MusicVolumeVariable = MorvaneFramework::MakeSetting<float>(music);
        volume->SFXVolumeVariable = MorvaneFramework::MakeSetting<float>(effects);
        logic->AddZemtSystem(std::make_shared<Systems::LegacyVolumeSystem>());
    }
    ZEMTDebug::Log("[Session] sound: " + std::to_string(SoundSourceCount) + " sources, " +
                   std::to_string(catalogue ? catalogue->sounds.size() : 0) + " catalogue sounds");
}

}  // namespace DunroFramework
