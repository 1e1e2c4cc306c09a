/*
 * Follows a run of the game, logs it as story lines and taps the screens that need an answer. The
 * constructor subscribes to game state changes, the course's channels and the end of each frame.
 * The callbacks write counters and frame marks into the shared Parts, and OnFrame reads them to
 * tap buttons, steer the scripted player, pass through the menu and decide when to quit. In most
 * of these marks 0 stands for "not yet". The callbacks hold bare pointers, so the destructor has
 * to unsubscribe them before Parts goes away. Summary logs the totals and compares the save files
 * with those seen at the start.
 */
#include "RunStory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "AdBreakStory.h"
#include "DunroFramework/course/CourseScreens.h"
#include "DunroFramework/review/PlayerReviewPopup.h"
#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/menu/MainMenuWindow.h"
#include "DunroFramework/windows/menu/MiniGameLauncher.h"
#include "LevelSights.h"
#include "MenuTour.h"
#include "MiniGameTrip.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "QuestStory.h"
#include "ScriptedPlayer.h"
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
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"
#include "gameplay/cataclysm/Cataclysms.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/player/Body.h"
#include "gameplay/player/ICourseFactory.h"

namespace game {

namespace {

using States = Commands::GameStateIdentifierMap;

// A state without a name is shown by its number, so an unknown state still leaves a readable line.
std::string Name(int state) {
    const std::string_view name = States::NameOf(state);
    return name.empty() ? std::to_string(state) : std::string(name);
}

// Every line of the story goes out here: as it happens, with its frame, or
// in the summary at the end.
void Tell(const std::string& line, bool summary = false) {
    // A line told at frame 512 reads "[512] [Run] ..."; summary lines carry no frame.
    engine::Log::Notice(summary ? "[Run] summary: " + line
                                : "[" + std::to_string(engine::Time::frameCount()) + "] [Run] " + line);
}

std::string At(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

// The scripted player reads the failed screen for a second before it taps Retry.
constexpr int kRetryAfterFrames = 60;
// How long it looks at the other screens before it taps them.
constexpr int kVictoryReadFrames = 90;
constexpr int kWinReadFrames = 120;
constexpr int kConfirmReadFrames = 30;
constexpr int kLoseReadFrames = 60;
// Short enough that the review popup is closed before the menu's pick.
constexpr int kReviewReadFrames = 20;
// A goal reached that no win follows within this many frames ends the story.
constexpr int kWinWaitFrames = 900;

// The path from a root object of the scene, as the UI's click helper takes it.
std::string PathOf(engine::GameObject& go) {
    // Climbs from the object to its root and puts each parent's name in front: Retry under Panel
    // under Canvas gives "Canvas/Panel/Retry". Siblings with the same name get the same path.
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The save files of the game in the persistent data folder.
const char* const kSaves[] = {"vrkqnd.json", "save.data", "timers.json"};

using SaveTimes = std::map<std::string, std::filesystem::file_time_type>;

// A file whose time cannot be read is left out of the map, so a save that first appears during the
// run counts as new in SavesWritten.
SaveTimes SaveTimesIn(const std::string& folder) {
    SaveTimes times;
    for (const char* name : kSaves) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(std::filesystem::path(folder) / name, error);
        if (!error) times[name] = time;
    }
    return times;
}

// The saves that are new or changed since `before`.
std::string SavesWritten(const SaveTimes& before, const SaveTimes& now) {
    std::string written;
    for (const auto& [name, time] : now) {
        auto it = before.find(name);
        // Any different time counts, even an earlier one. A save that was deleted since `before`
        // is not listed, because the loop goes over `now`.
        if (it == before.end() || it->second != time) written += (written.empty() ? "" : ", ") + name;
    }
    return written.empty() ? "none" : written;
}

// A missing variable gives 0 as well, so a caller cannot tell it from a real zero; TellPlayer
// prints "?" for that case instead.
int Amount(const char* variable) {
    auto* amount = MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::IntVariable>(variable);
    return amount ? amount->Value() : 0;
}

// Taps a button by its path from the scene's root, as a finger would.
bool TapButton(engine::GameObject& button, const std::string& what) {
    // A UITestError is turned into a warning and false, so a button that cannot be clicked does
    // not break off the rest of the frame's work. False therefore means either a tap that hit
    // something else or no tap at all.
    try {
        const bool landed = engine::UITest::Click(PathOf(button));
        Tell(landed ? "the scripted player taps " + what
                    : "the scripted player's tap on " + what + " hit something else");
        return landed;
    } catch (const engine::UITestError& e) {
        engine::Log::Warning("[Run] no " + what + " to tap: " + e.what());
        return false;
    }
}

// The first open object of type T in the scene, or null.
template <class T>
T* OpenOne(engine::Scene& scene) {
    std::vector<T*> found;
    scene.FindObjectsOfType(found);
    for (T* one : found)
        if (one->gameObject()->activeInHierarchy()) return one;
    return nullptr;
}

std::string SavesIn(const std::string& folder) {
    std::string found;
    // What is there, even a link that loops: that one only cannot be read.
    for (const char* name : kSaves) {
        // symlink_status looks at the link itself and does not follow it. SaveTimesIn does follow
        // links, so a link that loops is listed here but has no time there.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(folder) / name, error)))
            found += (found.empty() ? "" : ", ") + std::string(name);
    }
    return found.empty() ? "none" : found;
}

// Hears every change of game state as the driver makes it.
struct TransitionListener : ZEMTFramework::Core::BaseSystem,
                            ZEMTFramework::Core::IReactGlobalCommand<Commands::TransitionGameStateCommand> {
    // Has to be set before the listener is registered with the world: calling an empty
    // std::function throws.
    std::function<void(int, int)> told;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::TransitionGameStateCommand& c) override { told(c.From, c.To); }
};

// What the player brings from earlier runs, as the boot has read it.
void TellPlayer() {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    const auto number = [&assets](const char* name) {
        auto* value = assets.Get<MorvaneFramework::IntVariable>(name);
        return value ? std::to_string(value->Value()) : std::string("?");
    };
    auto* firstGame = assets.Get<MorvaneFramework::BoolVariable>("IsFirstGame");
    Tell("player: launch " + number("PlayerGameLaunchCount") + ", first game " +
         (firstGame ? (firstGame->Value() ? "yes" : "no") : "?") + ", score " + number("PlayerScore") + ", coins " +
         number("CoinsAmount") + ", course parts finished " + number("LevelCompletedCount"));
}

}  // namespace

// The state that the callbacks and the frame steps share. The callbacks capture its raw address,
// so the object has to stay where it is until the destructor has removed them.
struct RunStory::Parts {
    std::shared_ptr<TransitionListener> transitions;
    AdBreakStory adBreaks{[](const std::string& line) { Tell(line); }};
    QuestStory quests{[](const std::string& line) { Tell(line); }};
    std::uint64_t frameListener = 0;
    // Written by the transition listener, so it stays 0 until the first change of state is heard.
    int state = 0;
    // Set to 0 by a transition and raised at the start of OnFrame, so the first OnFrame after a
    // transition works with 1.
    int stateFrames = 0;
    bool menuPicked = false;
    bool courseHeard = false;
    // The frame of the first fall or checkpoint, whichever comes first; coins and big checkpoints
    // do not set it. Told() counts from it when there is no scripted player.
    int firstEventFrame = 0;
    int checkpoints = 0, falls = 0, coins = 0, finishedParts = 0, cataclysms = 0;
    // The frame of the fall whose failed screen waits for Retry (0: none),
    // and whether the player was sent back this frame.
    int retryFallFrame = 0;
    // Stays true once the player has been sent back for the first time; it is handed on to the
    // sights.
    bool backOnCourse = false;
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
    // The level's end: the goal, the result, the reward and the coins.
    int levelsStarted = 0;
    // Set once, by the goal's win check or by WinState, whichever is heard first. The wait of
    // kWinWaitFrames counts from it.
    int goalFrame = 0;
    int secondLevelFrame = 0;
    // Ends the story for the scripted player when no win follows the goal or no exit confirmation
    // opens.
    bool gaveUpOnWin = false;
    // "won" is final: a later LoseState does not replace it, while a win does replace "lost".
    std::string result = "unfinished";
    // coinsAtStart is -1 until the first level starts, since 0 is a possible amount of coins.
    // scoreBeforeWin is refreshed at the end of each frame in which a level is in progress.
    int coinsAtStart = -1, scoreBeforeWin = 0;
    std::string reward = "none";
    // The frame each screen was first seen open (0: not open), and the taps done.
    int victorySeen = 0, winSeen = 0, confirmSeen = 0, loseSeen = 0, reviewSeen = 0;
    // Never reset, so the home button is tried once in a run.
    int homeTappedFrame = 0;
    bool winClosed = false, confirmOpened = false;
    bool exitConfirmMissingTold = false;
    SaveTimes savesAtStart;
    // Back at the menu after the first level, the player tours its screens
    // and takes a trip into a mini-game before the next pick.
    std::unique_ptr<MenuTour> tour;
    std::unique_ptr<MiniGameTrip> trip;
};

RunStory::RunStory(engine::Engine& engine, StoryOptions options)
    : engine(engine), options(options), parts(std::make_unique<Parts>()), started(std::chrono::steady_clock::now()) {
    const std::string& folder = engine::Application::persistentDataPath();
    Tell("saves in " + folder + ": " + SavesIn(folder));
    // Taken at construction, so a save written earlier in the boot does not count as written in
    // this run.
    parts->savesAtStart = SaveTimesIn(folder);
    ListenToCourse();
    if (auto* world = ZEMTFramework::Core::EntityManager::Default()) {
        Parts* p = parts.get();
        p->transitions = std::make_shared<TransitionListener>();
        // Set before the listener is registered below, so no transition can reach it while it is
        // empty.
        p->transitions->told = [p](int from, int to) {
            Tell("game state " + Name(from) + " -> " + Name(to));
            p->state = to;
            p->stateFrames = 0;
            if (to == States::MainMenuState) {
                TellPlayer();
                // Every visit to the menu is a new pick.
                p->menuPicked = false;
            }
            if (to == States::LevelInProgressState) {
                // Each entry into this state counts as a level started. OnFrame relies on the
                // count: 1 at the menu means the first level is behind the player, and 2 starts
                // the scripted run's countdown to quitting.
                ++p->levelsStarted;
                if (p->coinsAtStart < 0) p->coinsAtStart = Amount("CoinsAmount");
                if (p->levelsStarted == 2) {
                    p->secondLevelFrame = engine::Time::frameCount();
                    Tell("a second level is under way");
                }
            }
            if (to == States::WinState) {
                p->result = "won";
                // The win can arrive without the goal's check having been heard. Then it stands in
                // as the goal, and the line is told just once either way.
                if (!p->goalFrame) {
                    p->goalFrame = engine::Time::frameCount();
                    Tell("the goal is reached: the level is won");
                }
            }
            if (to == States::LoseState && p->result != "won") p->result = "lost";
        };
        ZEMTFramework::Core::Entity* entity = world->GetEntityFromPool("RunStory");
        entity->AddZemtSystem(p->transitions);
        // The world is given a bare pointer here, so the destructor has to take it back before
        // Parts releases the listener.
        world->AddGlobalReactCommand<Commands::TransitionGameStateCommand>(p->transitions.get());
        entity->Init();
    }
    parts->frameListener = engine.endOfFrame().Add([this] { OnFrame(); });
    // Without the autopilot both pointers stay null, and OnFrame checks them before use.
    if (options.autopilot) {
        pilot = std::make_unique<ScriptedPlayer>(engine, [](const std::string& line) { Tell(line); });
        sights = std::make_unique<LevelSights>(
            engine, [](const std::string& line) { Tell(line); },
            [](engine::GameObject& button, const std::string& what) { return TapButton(button, what); });
    }
}

RunStory::~RunStory() {
    // The trip holds a reference to the scripted player, so it has to go before the pilot does.
    parts->trip.reset();
    sights.reset();
    pilot.reset();
    engine.endOfFrame().Remove(parts->frameListener);
    for (auto& [channel, subscription] : parts->channels) channel->RemoveListener(subscription);
    if (parts->checkpointEvent) parts->checkpointEvent->RemoveListener(parts->checkpointSubscription);
    // The manager is held by a handle, so its listeners are removed only if the handle still gives
    // an object.
    if (Parkour::CataclysmManager* manager = parts->cataclysmManager.Get()) {
        manager->CataclysmStarted.Remove(parts->startedListener);
        manager->CataclysmEnded.Remove(parts->endedListener);
    }
    // IsAlive is asked before Default because the story may be destroyed after the entity manager
    // is gone.
    if (parts->transitions && ZEMTFramework::Core::EntityManager::IsAlive())
        if (auto* world = ZEMTFramework::Core::EntityManager::Default())
            world->RemoveGlobalReactCommand<Commands::TransitionGameStateCommand>(parts->transitions.get());
}

void RunStory::ListenToCourse() {
    auto& assets = MorvaneFramework::ScriptableAssets::Current();
    // A channel that is not among the assets is passed over, and what it would count stays at 0.
    // Each subscription made is kept in `channels` for the destructor.
    auto listen = [&](const char* name, std::function<void()> told) {
        if (auto* channel = assets.Get<MorvaneFramework::VoidEventChannel>(name))
            parts->channels.emplace_back(channel, channel->AddListener(std::move(told)));
    };
    Parts* p = parts.get();
    // Keeps the first frame only; falls and checkpoints both call it.
    auto event = [p] {
        if (!p->firstEventFrame) p->firstEventFrame = engine::Time::frameCount();
    };
    listen("OnPlayerFailed", [p, event] {
        ++p->falls;
        event();
        // Starts the wait before Retry is tapped. Another fall before that tap starts the wait
        // again.
        p->retryFallFrame = engine::Time::frameCount();
        Tell("the player fell off the course (" + std::to_string(p->falls) + ")");
    });
    // Only leaves a flag: the position is told by TapRetry at the end of the frame, when the
    // player has been moved.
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
    // The goal's trigger asks the level to check the win; the story hears the same ask.
    listen("CheckWinEvent", [p] {
        // No factory or no body is treated like missing body parts. That line is told at each such
        // ask, while asks after the goal was reached stay silent.
        Parkour::ICourseFactory* factory = Parkour::ICourseFactory::Current();
        Parkour::Body* body = factory ? factory->PlayerBody() : nullptr;
        if (!body || !body->IsAllCollected()) {
            Tell("the player is at the goal without every body part");
        } else if (!p->goalFrame) {
            p->goalFrame = engine::Time::frameCount();
            Tell("the goal is reached: the end of the part with every body part");
        }
    });
    if ((p->checkpointEvent = assets.Get<Parkour::LevelCheckpointEvent>("OnCheckpointActivated")))
        p->checkpointSubscription = p->checkpointEvent->AddListener([p, event](Parkour::LevelCheckpoint* checkpoint) {
            ++p->checkpoints;
            event();
            Tell("checkpoint " + std::to_string(p->checkpoints) + " reached" +
                 (checkpoint ? " at " + At(checkpoint->transform()->position()) : std::string()));
        });
}

// OnFrame calls this each frame because the manager may not exist yet. Once the handle is set the
// call returns at once, which keeps the listeners from being added twice.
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
        // Only the first end is kept, since Told() waits for one cataclysm and not for the latest.
        if (!p->firstCataclysmEndFrame) p->firstCataclysmEndFrame = engine::Time::frameCount();
        Tell("the cataclysm is over");
    });
}

// Does two separate things: it tells where the player was put after being sent back, and it taps
// Retry once the fall is kRetryAfterFrames old. A fall at frame 500 is answered at frame 560.
void RunStory::TapRetry() {
    Parts* p = parts.get();
    if (p->sentBack) {
        // The level manager has moved the player by the end of the frame.
        p->sentBack = false;
        Parkour::ICourseFactory* factory = Parkour::ICourseFactory::Current();
        engine::GameObject* player = factory ? factory->Player() : nullptr;
        if (player) Tell("the player is back at the last checkpoint, at " + At(player->transform()->position()));
        p->backOnCourse = true;
    }
    if (!p->retryFallFrame || engine::Time::frameCount() < p->retryFallFrame + kRetryAfterFrames) return;
    // Cleared before the attempt, so each wait leads to one attempt. A tap that hits something
    // else sets it again, and a miss at frame 560 is repeated at 620; a UITestError or a missing
    // screen leaves it at 0 until the next fall.
    p->retryFallFrame = 0;
    std::vector<Parkour::UIFailedScreen*> screens;
    engine.scene().FindObjectsOfType(screens);
    for (Parkour::UIFailedScreen* screen : screens) {
        if (!screen->gameObject()->activeInHierarchy()) continue;
        const std::string retry = PathOf(*screen->gameObject()) + "/Retry";
        try {
            const bool landed = engine::UITest::Click(retry);
            Tell(landed ? "the scripted player taps Retry" : "the scripted player's tap on Retry hit something else");
            // Something covers the screen (an ad's countdown): tap again a little later.
            if (!landed) p->retryFallFrame = engine::Time::frameCount();
        } catch (const engine::UITestError& e) {
            engine::Log::Warning(std::string("[Run] no Retry to tap: ") + e.what());
        }
        return;
    }
    Tell("no failed screen is open to tap Retry on; the player stays off the course");
}

// Answers each screen after a reading time. It has to run every frame, because the waits below are
// compared with == and a skipped frame could pass over the one that matches.
void RunStory::TapScreens() {
    Parts* p = parts.get();
    const int frame = engine::Time::frameCount();
    engine::Scene& scene = engine.scene();
    // Returns how many frames the screen has been open, or -1 when it is closed. A screen first
    // seen at frame 1000 gives 0 there and 90 at frame 1090. Closing clears the mark, so a screen
    // that opens again is timed afresh, and each == test holds once per opening.
    auto seen = [frame](int& since, bool open) {
        if (!open) since = 0;
        else if (!since) since = frame;
        return open ? frame - since : -1;
    };

    Parkour::UIVictoryScreen* victory = OpenOne<Parkour::UIVictoryScreen>(scene);
    // A closed screen gives -1, which matches no reading time, so the pointer is not null inside
    // this block. The same holds for the other screens below.
    if (seen(p->victorySeen, victory) == kVictoryReadFrames) {
        Tell("the victory screen says \"Part finished!\"");
        try {
            const bool landed = engine::UITest::Click(PathOf(*victory->gameObject()) + "/Continue");
            Tell(landed ? "the scripted player taps Continue"
                        : "the scripted player's tap on Continue hit something else");
        } catch (const engine::UITestError& e) {
            engine::Log::Warning(std::string("[Run] no Continue to tap: ") + e.what());
        }
    }

    DunroFramework::WinWindow* win = OpenOne<DunroFramework::WinWindow>(scene);
    const int winFor = seen(p->winSeen, win);
    // The win's reward is paid into the player's score.
    if (winFor == 0) {
        // With 120 as the last score during the level and 170 now, the reward reads "+50 score".
        const int score = Amount("PlayerScore");
        p->reward = "+" + std::to_string(score - p->scoreBeforeWin) + " score";
        Tell("the win window opens; reward " + p->reward + " (score " + std::to_string(p->scoreBeforeWin) + " -> " +
             std::to_string(score) + ")");
    } else if (winFor == kWinReadFrames) {
        // The window covers the level; closed, it uncovers the level's home button.
        p->winClosed = true;
        if (engine::Button* close = win->closeButton.Get()) TapButton(*close->gameObject(), "the win window's Close");
    }
    // winClosed is set even if the tap on Close missed, so the window must also be gone before the
    // home button is tried.
    if (p->winClosed && !win && !p->homeTappedFrame && p->state == States::WinState) {
        // The level's home button leads back to the menu, through its confirmation.
        p->homeTappedFrame = frame;
        std::vector<engine::Button*> buttons;
        scene.FindObjectsOfType(buttons);
        engine::Button* home = nullptr;
        // The prefix also admits names such as "HomeButton2". The loop does not stop at a match,
        // so the last active one is used.
        for (engine::Button* button : buttons)
            if (button->gameObject()->activeInHierarchy() && button->gameObject()->name().starts_with("HomeButton"))
                home = button;
        if (home) TapButton(*home->gameObject(), "the level's home button");
        else Tell("the level has no home button to tap");
    }

    DunroFramework::ExitConfirmWindow* confirm = OpenOne<DunroFramework::ExitConfirmWindow>(scene);
    // Remembered after the window closes, or its closing would later look like a confirmation that
    // never opened.
    if (confirm) p->confirmOpened = true;
    if (seen(p->confirmSeen, confirm) == kConfirmReadFrames) {
        if (engine::Button* yes = confirm->confirmExitButton.Get())
            TapButton(*yes->gameObject(), "the exit confirmation");
    }
    // Allows twice the reading time: with home tapped at frame 2000, the story gives up at frame
    // 2060 if no confirmation has been seen.
    if (p->homeTappedFrame && !p->confirmOpened && !p->exitConfirmMissingTold &&
        frame >= p->homeTappedFrame + kConfirmReadFrames * 2) {
        p->exitConfirmMissingTold = true;
        Tell("no exit confirmation (\"ExitConfirm\") opens; the story ends here");
        p->gaveUpOnWin = true;
    }

    // A later launch asks for a store review on the menu; the player declines.
    Game::PlayerReviewPopup* review = OpenOne<Game::PlayerReviewPopup>(scene);
    const int reviewFor = seen(p->reviewSeen, review);
    if (reviewFor == 0) {
        const engine::Transform* parent = review->transform()->parent();
        const engine::TextLabel* title = review->gameObject()->GetComponentInChildren<engine::TextLabel>();
        Tell("the review popup opens " +
             (parent ? "under " + parent->gameObject()->name() : std::string("at the scene's root")) + ": \"" +
             (title ? title->text() : std::string()) + "\"");
    } else if (reviewFor == kReviewReadFrames) {
        if (engine::Button* close = review->CloseButton()) TapButton(*close->gameObject(), "the review popup's Close");
    }

    // A mini-game's lose window is the trip's to tap.
    DunroFramework::MiniGameLauncher* trips = DunroFramework::MiniGameLauncher::Current();
    // During a trip the lose window counts as closed, which also clears loseSeen, so no reading
    // time from the trip carries over to a level's own lose window.
    DunroFramework::LoseWindow* lose = trips && trips->InTrip() ? nullptr : OpenOne<DunroFramework::LoseWindow>(scene);
    if (seen(p->loseSeen, lose) == kLoseReadFrames) {
        if (engine::Button* restart = lose->restartButton.Get())
            TapButton(*restart->gameObject(), "the lose window's restart");
    }
}

// Says whether the run has shown enough to quit; OnFrame asks it at the end of the frame.
bool RunStory::Told() const {
    const Parts* p = parts.get();
    const int frame = engine::Time::frameCount();
    if (options.autopilot) {
        // The scripted run ends a set number of frames after the second level starts. Until then
        // only giving up ends it, and falls or checkpoints do not count.
        if (p->secondLevelFrame) return frame >= p->secondLevelFrame + options.quitAfterEventFrames;
        return p->gaveUpOnWin;
    }
    // Without the scripted player: the course's first event and, on a level
    // with cataclysms, its first cataclysm come and gone.
    const bool waitsForCataclysm = p->cataclysmManager && !p->firstCataclysmEndFrame;
    // Counts from the later of the two: a first event at frame 300 and a cataclysm over at 900
    // with a wait of 120 frames end the story at 1020. Without a cataclysm its mark is 0 and the
    // event decides.
    const int toldAt = std::max(p->firstEventFrame, p->firstCataclysmEndFrame);
    return p->firstEventFrame && !waitsForCataclysm && frame >= toldAt + options.quitAfterEventFrames;
}

void RunStory::OnFrame() {
    // Copied once so that all steps of this frame see the same state, even if a tap below brings a
    // transition. Such a transition would still set stateFrames to 0.
    const int current = parts->state;
    ++parts->stateFrames;
    parts->adBreaks.OnFrame();
    parts->quests.OnFrame();
    ListenToCataclysms();
    TapRetry();
    TapScreens();
    // Not updated after the level is left, so the win window can compare the new score with the
    // one from before the win.
    if (current == States::LevelInProgressState) parts->scoreBeforeWin = Amount("PlayerScore");
    // The scripted player plays while a level is in progress and lets go of the controls otherwise.
    if (pilot) pilot->SetPlaying(current == States::LevelInProgressState);
    // The sights get 0 while no level is in progress, otherwise the frames since it began.
    if (sights)
        sights->OnFrame(current == States::LevelInProgressState ? parts->stateFrames : 0, parts->levelsStarted == 1,
                        parts->backOnCourse);
    // A goal at frame 3000 without a win is given up at frame 3900. gaveUpOnWin keeps the line
    // from being told again.
    if (options.autopilot && parts->goalFrame && parts->result != "won" && !parts->gaveUpOnWin &&
        engine::Time::frameCount() >= parts->goalFrame + kWinWaitFrames) {
        parts->gaveUpOnWin = true;
        Tell("no win follows the goal; the story ends here");
    }
    // Only between the first and the second level: at the first menu levelsStarted is still 0. The
    // tour comes first, then the trip.
    if (current == States::MainMenuState && options.autopilot && parts->levelsStarted == 1 &&
        parts->stateFrames >= options.menuPickFrames) {
        if (!parts->tour) parts->tour = std::make_unique<MenuTour>(engine, [](const std::string& line) { Tell(line); });
        // An unfinished step leaves OnFrame here, which holds back both the pick of the main mode
        // and the check for quitting until the tour and the trip are over.
        if (!parts->tour->Step()) return;
        if (!parts->trip)
            parts->trip = std::make_unique<MiniGameTrip>(
                engine, *pilot, [](const std::string& line) { Tell(line); },
                [](engine::GameObject& button, const std::string& what) { return TapButton(button, what); });
        if (!parts->trip->Step()) return;
    }
    // A menuPickFrames of 0 turns the pick off. menuPicked limits it to one per visit, as the
    // transition into the menu clears it.
    if (current == States::MainMenuState && !parts->menuPicked && options.menuPickFrames > 0 &&
        parts->stateFrames >= options.menuPickFrames) {
        std::vector<DunroFramework::MainMenuWindow*> menus;
        engine.scene().FindObjectsOfType(menus);
        // Without a menu window menuPicked stays false, so the next frame looks again.
        if (!menus.empty()) {
            parts->menuPicked = true;
            Tell("the scripted player picks the main mode");
            menus.front()->LoadMainMode();
        }
    }
    // With quitAfterEventFrames at 0 the story never quits the game. The last condition keeps the
    // line from being repeated while the requested quit is still pending.
    if (options.quitAfterEventFrames > 0 && Told() && !engine::Application::isQuitRequested()) {
        Tell("the course has told its story; quitting");
        engine::Application::Quit();
    }
}

void RunStory::Summary() const {
    // Wall time runs from the story's construction, on a clock that changes to the system time do
    // not affect.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[256];
    std::snprintf(line, sizeof line, "%d frames, %.2f s of game time, %.2f s of wall time", engine::Time::frameCount(),
                  engine::Time::time(), wall);
    Tell(line, true);
    Tell(std::to_string(parts->checkpoints) + " checkpoints, " + std::to_string(parts->falls) + " falls, " +
             std::to_string(parts->coins) + " coins, " + std::to_string(parts->cataclysms) + " cataclysms, " +
             std::to_string(parts->finishedParts) + " big checkpoints; last state " + Name(parts->state),
         true);
    const std::string& folder = engine::Application::persistentDataPath();
    const int coinsNow = Amount("CoinsAmount");
    // If no level was started, the current amount stands for both "before" and "after".
    Tell("level " + parts->result + ", reward " + parts->reward + "; coins " +
             std::to_string(parts->coinsAtStart < 0 ? coinsNow : parts->coinsAtStart) + " before, " +
             std::to_string(coinsNow) + " after",
         true);
    // The files are looked at again now, so a save written after this call is not listed.
    Tell("saves in " + folder + ": " + SavesIn(folder) +
             "; written in this run: " + SavesWritten(parts->savesAtStart, SaveTimesIn(folder)),
         true);
}

}  // namespace game
