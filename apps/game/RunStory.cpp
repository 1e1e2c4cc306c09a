#include "RunStory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/windows/MainMenuWindow.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/GameFlowCommands.h"
#include "commands/records/GameStateIdentifierMap.h"
#include "core/base/Event.h"
#include "core/ecs/Ecs.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UITest.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/player/ICourseFactory.h"

namespace game {

namespace {

using States = Commands::GameStateIdentifierMap;

std::string Name(int state) {
    const std::string_view name = States::NameOf(state);
    return name.empty() ? std::to_string(state) : std::string(name);
}

void Tell(const std::string& line) {
    engine::Log::Notice("[" + std::to_string(engine::Time::frameCount()) + "] [Run] " + line);
}

std::string At(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// The scripted player reads the failed screen for a second before it taps Retry.
constexpr int kRetryAfterFrames = 60;

// The path from a root object of the scene, as the UI's click helper takes it.
std::string PathOf(engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The save files of the game in the persistent data folder.
const char* const kSaves[] = {"vrkqnd.json", "save.data", "timers.json"};

std::string SavesIn(const std::string& folder) {
    std::string found;
    for (const char* name : kSaves)
        if (std::filesystem::exists(std::filesystem::path(folder) / name))
            found += (found.empty() ? "" : ", ") + std::string(name);
    return found.empty() ? "none" : found;
}

// Hears every change of game state as the driver makes it.
struct TransitionListener : ZEMTFramework::Core::BaseSystem,
                            ZEMTFramework::Core::IReactGlobalCommand<Commands::TransitionGameStateCommand> {
    std::function<void(int, int)> told;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::TransitionGameStateCommand& c) override { told(c.From, c.To); }
};

// What the player brings from earlier runs, as the boot has read it.
void TellPlayer() {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto* launches = assets.Get<MorvaneFramework::IntVariable>("PlayerGameLaunchCount");
    auto* firstGame = assets.Get<MorvaneFramework::BoolVariable>("IsFirstGame");
    auto* score = assets.Get<MorvaneFramework::IntVariable>("PlayerScore");
    Tell("player: launch " + (launches ? std::to_string(launches->Value()) : "?") + ", first game " +
         (firstGame ? (firstGame->Value() ? "yes" : "no") : "?") + ", score " +
         (score ? std::to_string(score->Value()) : "?"));
}

}  // namespace

struct RunStory::Parts {
    std::shared_ptr<TransitionListener> transitions;
    std::uint64_t frameListener = 0;
    int state = 0;
    int stateFrames = 0;
    bool menuPicked = false;
    bool courseHeard = false;
    int firstEventFrame = 0;
    int checkpoints = 0, falls = 0, coins = 0, finishedParts = 0, cataclysms = 0;
    // The frame of the fall whose failed screen waits for Retry (0: none),
    // and whether the player was sent back this frame.
    int retryFallFrame = 0;
    bool sentBack = false;
    // The level's cataclysm manager once it exists, and the frame the first
    // cataclysm ended on.
    engine::Handle<Parkour::CataclysmManager> cataclysmManager;
    engine::Event<Parkour::Cataclysm>::Id startedListener = 0;
    engine::Event<>::Id endedListener = 0;
    int firstCataclysmEndFrame = 0;
    // Each channel with its subscription, removed when the story ends.
    std::vector<std::pair<MorvaneFramework::VoidEventChannel*, ZEMTFramework::Core::EventSubscription>> channels;
    Parkour::LevelCheckpointEvent* checkpointEvent = nullptr;
    ZEMTFramework::Core::EventSubscription checkpointSubscription;
};

RunStory::RunStory(engine::Engine& engine, StoryOptions options)
    : engine(engine), options(options), parts(std::make_unique<Parts>()), started(std::chrono::steady_clock::now()) {
    const std::string& folder = engine::Application::persistentDataPath();
    Tell("saves in " + folder + ": " + SavesIn(folder));
    ListenToCourse();
    if (auto* world = ZEMTFramework::Core::EntityManager::Default()) {
        Parts* p = parts.get();
        p->transitions = std::make_shared<TransitionListener>();
        p->transitions->told = [p](int from, int to) {
            Tell("game state " + Name(from) + " -> " + Name(to));
            p->state = to;
            p->stateFrames = 0;
            if (to == States::MainMenuState) TellPlayer();
        };
        ZEMTFramework::Core::Entity* entity = world->GetEntityFromPool("RunStory");
        entity->AddZemtSystem(p->transitions);
        world->AddGlobalReactCommand<Commands::TransitionGameStateCommand>(p->transitions.get());
        entity->Init();
    }
    parts->frameListener = engine.endOfFrame().Add([this] { OnFrame(); });
}

RunStory::~RunStory() {
    engine.endOfFrame().Remove(parts->frameListener);
    for (auto& [channel, subscription] : parts->channels) channel->RemoveListener(subscription);
    if (parts->checkpointEvent) parts->checkpointEvent->RemoveListener(parts->checkpointSubscription);
    if (Parkour::CataclysmManager* manager = parts->cataclysmManager.Get()) {
        manager->CataclysmStarted.Remove(parts->startedListener);
        manager->CataclysmEnded.Remove(parts->endedListener);
    }
    if (parts->transitions && ZEMTFramework::Core::EntityManager::IsAlive())
        if (auto* world = ZEMTFramework::Core::EntityManager::Default())
            world->RemoveGlobalReactCommand<Commands::TransitionGameStateCommand>(parts->transitions.get());
}

void RunStory::ListenToCourse() {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto listen = [&](const char* name, std::function<void()> told) {
        if (auto* channel = assets.Get<MorvaneFramework::VoidEventChannel>(name))
            parts->channels.emplace_back(channel, channel->AddListener(std::move(told)));
    };
    Parts* p = parts.get();
    auto event = [p] {
        if (!p->firstEventFrame) p->firstEventFrame = engine::Time::frameCount();
    };
    listen("OnPlayerFailed", [p, event] {
        ++p->falls;
        event();
        p->retryFallFrame = engine::Time::frameCount();
        Tell("the player fell off the course (" + std::to_string(p->falls) + ")");
    });
    listen("TeleportPlayerToCheckpoint", [p] { p->sentBack = true; });
    listen("OnCoinCollected", [p] {
        ++p->coins;
        Tell("coin collected (" + std::to_string(p->coins) + ")");
    });
    // The course starts on a big checkpoint of its own: the first one builds part 1.
    listen("OnPlayerFinished", [p] {
        ++p->finishedParts;
        Tell("big checkpoint " + std::to_string(p->finishedParts) + " reached; course part " +
             std::to_string(p->finishedParts) + " is built ahead");
    });
    if ((p->checkpointEvent = assets.Get<Parkour::LevelCheckpointEvent>("OnCheckpointActivated")))
        p->checkpointSubscription = p->checkpointEvent->AddListener([p, event](Parkour::LevelCheckpoint* checkpoint) {
            ++p->checkpoints;
            event();
            Tell("checkpoint " + std::to_string(p->checkpoints) + " reached" +
                 (checkpoint ? " at " + At(checkpoint->transform()->position()) : std::string()));
        });
}

void RunStory::ListenToCataclysms() {
    Parts* p = parts.get();
    if (p->cataclysmManager) return;
    Parkour::ICourseFactory* factory = Parkour::ICourseFactory::Current();
    Parkour::CataclysmManager* manager = factory ? factory->GetCataclysmManager() : nullptr;
    if (!manager) return;
    p->cataclysmManager = manager;
    p->startedListener = manager->CataclysmStarted.Add([p](Parkour::Cataclysm kind) {
        ++p->cataclysms;
        Tell("a cataclysm comes: " + std::string(Parkour::CataclysmName(kind)));
    });
    p->endedListener = manager->CataclysmEnded.Add([p] {
        if (!p->firstCataclysmEndFrame) p->firstCataclysmEndFrame = engine::Time::frameCount();
        Tell("the cataclysm is over");
    });
}

void RunStory::TapRetry() {
    Parts* p = parts.get();
    if (p->sentBack) {
        // The level manager has moved the player by the end of the frame.
        p->sentBack = false;
        Parkour::ICourseFactory* factory = Parkour::ICourseFactory::Current();
        engine::GameObject* player = factory ? factory->Player() : nullptr;
        if (player) Tell("the player is back at the last checkpoint, at " + At(player->transform()->position()));
    }
    if (!p->retryFallFrame || engine::Time::frameCount() < p->retryFallFrame + kRetryAfterFrames) return;
    p->retryFallFrame = 0;
    std::vector<Parkour::UIFailedScreen*> screens;
    engine.scene().FindObjectsOfType(screens);
    for (Parkour::UIFailedScreen* screen : screens) {
        if (!screen->gameObject()->activeInHierarchy()) continue;
        const std::string retry = PathOf(*screen->gameObject()) + "/Retry";
        try {
            const bool landed = engine::UITest::Click(retry);
            Tell(landed ? "the scripted player taps Retry" : "the scripted player's tap on Retry hit something else");
        } catch (const engine::UITestError& e) {
            engine::Log::Warning(std::string("[Run] no Retry to tap: ") + e.what());
        }
        return;
    }
    Tell("no failed screen is open to tap Retry on; the player stays off the course");
}

void RunStory::OnFrame() {
    const int current = parts->state;
    ++parts->stateFrames;
    ListenToCataclysms();
    TapRetry();
    if (current == States::MainMenuState && !parts->menuPicked && options.menuPickFrames > 0 &&
        parts->stateFrames >= options.menuPickFrames) {
        std::vector<DunroFramework::MainMenuWindow*> menus;
        engine.scene().FindObjectsOfType(menus);
        if (!menus.empty()) {
            parts->menuPicked = true;
            Tell("the scripted player picks the main mode");
            menus.front()->LoadMainMode();
        }
    }
    // The story is told once the course has had its first event and, on a
    // level with cataclysms, its first cataclysm has come and gone.
    const bool waitsForCataclysm = parts->cataclysmManager && !parts->firstCataclysmEndFrame;
    const int toldAt = std::max(parts->firstEventFrame, parts->firstCataclysmEndFrame);
    if (options.quitAfterEventFrames > 0 && parts->firstEventFrame && !waitsForCataclysm &&
        engine::Time::frameCount() >= toldAt + options.quitAfterEventFrames &&
        !engine::Application::isQuitRequested()) {
        Tell("the course has told its story; quitting");
        engine::Application::Quit();
    }
}

void RunStory::Summary() const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[256];
    std::snprintf(line, sizeof line, "%d frames, %.2f s of game time, %.2f s of wall time", engine::Time::frameCount(),
                  engine::Time::time(), wall);
    engine::Log::Notice(std::string("[Run] summary: ") + line);
    engine::Log::Notice("[Run] summary: " + std::to_string(parts->checkpoints) + " checkpoints, " +
                        std::to_string(parts->falls) + " falls, " + std::to_string(parts->coins) + " coins, " +
                        std::to_string(parts->cataclysms) + " cataclysms, " + std::to_string(parts->finishedParts) +
                        " big checkpoints; last state " + Name(parts->state));
    const std::string& folder = engine::Application::persistentDataPath();
    engine::Log::Notice("[Run] summary: saves in " + folder + ": " + SavesIn(folder));
}

}  // namespace game
