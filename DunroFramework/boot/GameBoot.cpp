#include "DunroFramework/boot/GameBoot.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "DunroFramework/boot/DunroTypes.h"
#include "DunroFramework/boot/GameContentTypes.h"
#include "DunroFramework/boot/QuestsContent.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/boot/ScriptableBoot.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "core/base/Random.h"
#include "core/bridge/BaseGameController.h"
#include "core/helpers/OwnGenerators.h"
#include "engine/app/Application.h"
#include "engine/base/FileSafety.h"
#include "engine/base/Log.h"
#include "engine/driver/Engine.h"
#include "engine/scene/Layers.h"
#include "game/save/ILegacySave.h"
#include "game/services/ServiceLocator.h"
#include "strategies/runners/StrategyLibrary.h"

namespace DunroFramework {

namespace {

// The scriptable framework's stores for the player's load: the global data,
// made on first use, reads the key-value save and the timers store.
struct GameBootScriptableStores : Game::ILegacySave {
    void Load() override { MorvaneFramework::GlobalData::Instance(); }
};

}  // namespace

GameBoot::GameBoot(engine::Engine& engine, GameBootOptions options) : engine_(engine), options_(std::move(options)) {
    engine::Application::SetContentPath(options_.data);
    if (!options_.saveFolder.empty()) engine::Application::SetPersistentDataPath(options_.saveFolder);
}

GameBoot::~GameBoot() {
    backKey_.reset();
    session_.reset();
    engine_.scene().Clear();
    MorvaneFramework::GlobalData::Reset();
    MorvaneFramework::ScriptableAssets::Reset();
    Strategies::StrategyLibrary::Reset();
}

void GameBoot::Run() {
    RemoveStaleSaves();
    // The game's named layers (the menu's character figure renders on its own).
    engine::Layers::SetName(8, "CharacterPreview");
    // The load checks the scenes, so their behaviours' names come first.
    RegisterGameContentTypes();
    // Graphs first: component blueprints name them by key.
    Strategies::StrategyLibrary::Current().EnsureLoaded();
    content.Load();
    // The scriptable framework's assets (variables, channels, timers, the
    // saver and the start-up set-up), enabled before the scene wakes.
    RegisterDunroTypes();
    MorvaneFramework::ScriptableAssets::Current().Load();
    LoadQuestsHolders(content, engine_.assets());
    RequireScene();
    content.RegisterAssets(engine_.assets());
    ConfigureSdks();
    ZEMTFramework::Core::BaseGameController::ConfigureExecutionOrder();
    SeedRandom();
    Game::ServiceLocator::SetService<Game::ILegacySave>(std::make_shared<GameBootScriptableStores>());
    content.BuildScene(options_.sceneKey, engine_.scene());
    StartScriptableSetup();
    // Input, sound, gestures and language.
    session_.emplace(engine_);
    backKey_ = std::make_unique<BackKey>(engine_);
}

// A save killed between its temporary file and the rename leaves the
// temporary behind; nothing else would remove it.
void GameBoot::RemoveStaleSaves() {
    const auto stale = engine::FileSafety::RemoveStaleTemporaries(engine::Application::persistentDataPath());
    if (!stale.empty())
        engine::Log::Info("removed " + std::to_string(stale.size()) + " temporary files of interrupted saves");
}

void GameBoot::RequireScene() {
    if (!content.HasScene(options_.sceneKey))
        throw ZEMTFramework::Engine::ContentError("catalogue.json", "", "no scene \"" + options_.sceneKey + "\"");
}

// The simulated vendor SDKs (ads, analytics, remote configuration, review),
// set up from the bundled settings.
void GameBoot::ConfigureSdks() {
    const std::string settingsFile = options_.data + "/Sdk/SimulatedSdks.json";
    std::ifstream in(settingsFile);
    std::stringstream text;
    text << in.rdbuf();
    try {
        if (!in) throw std::invalid_argument("cannot be read");
        engine::Application::EnsurePersistentDataPath();
        sdks.Configure(text.str(), options_.data, engine::Application::persistentDataPath());
    } catch (const std::exception& e) {
        throw ZEMTFramework::Engine::ContentError(settingsFile, "", e.what());
    }
}

void GameBoot::SeedRandom() {
    if (!options_.seed) return;
    ZEMTFramework::Core::Random::Seed(*options_.seed);
    Helpers::SeedOwnGenerators(*options_.seed);
    engine::Log::Info("random seed " + std::to_string(*options_.seed));
}

void GameBoot::StartScriptableSetup() {
    if (!MorvaneFramework::ScriptableBootSetup::Start(MorvaneFramework::ScriptableAssets::Current()))
        engine::Log::Info("no scriptable start-up set-up (\"GameInitializer\")");
}

}  // namespace DunroFramework
