/*
 * Runs two modes in which one colour is called at a time and, when the call's time is up, the
 * blocks of other colours are switched off for a pause. A manager links its assets, waits for its
 * templates, has a generator lay the course, then spawns the player and the bots, counts down and
 * alternates between call and pause. The generator fills two shared records: the navigation data
 * that bots aim by, and the block list that the manager switches on and off. Bots follow shared
 * variables and events, and report row changes back so the manager can work out the player's
 * place.
 */
#include "gameplay/modes/ColorModes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "MorvaneFramework/EventChannels.h"
#include "MorvaneFramework/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/CharacterController.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "game/services/ServiceContent.h"

namespace ColorModes {

using ZEMTFramework::Core::Random;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

// A null channel is skipped, so an event that a mode doesn't use can be left unassigned and
// callers need no check of their own.
void Raise(MorvaneFramework::VoidEventChannel* channel) {
    if (channel) channel->Invoke();
}

// The same rule for variables: with a null target the value is dropped and the caller isn't told.
// The value type is a parameter of its own, so SetValue does whatever conversion is needed.
template <class T, class V>
void Write(T* variable, const V& value) {
    if (variable) variable->SetValue(value);
}

// The entity manager is tested first because Command is called through the class itself; if it
// isn't alive, the event is dropped.
void SendAnalytics(const char* name) {
    if (!ZEMTFramework::Core::EntityManager::IsAlive()) return;
    ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = name}, 0);
}

// Changes only the look. An index outside the palette, or a block without renderer or material, is
// left as it is. The colorIndex that decides which blocks go is set by the generators, so index
// and paint must be given the same value.
void Paint(engine::GameObject& block, const ColorsDataSO& colors, int index) {
    if (index < 0 || index >= colors.Count()) return;
    if (auto* renderer = block.GetComponent<engine::Renderer>())
        if (engine::Material* m = renderer->material()) m->SetColor(colors.colors[index].color);
}

// The search starts at the root of the hierarchy, so a path means the same for whichever object in
// it asks. An empty path counts as not set and gives null in silence; a path that leads nowhere is
// logged under the owner's name and gives null as well, so callers have to test the result.
engine::GameObject* FindFrom(const engine::GameObject& self, const std::string& path, const char* owner) {
    if (path.empty()) return nullptr;
    // Paths lead from the root of the object's hierarchy; "." is the root.
    if (path == ".") return const_cast<engine::GameObject&>(self).transform()->root()->gameObject();
    engine::Transform* found = const_cast<engine::GameObject&>(self).transform()->root()->Find(path);
    if (!found) ZEMTDebug::LogError(std::string("[") + owner + "] no object \"" + path + "\"");
    return found ? found->gameObject() : nullptr;
}

// Uses find rather than the index operator, which would need a mutable map and would insert the
// missing field. A field without an entry gives an empty key.
std::string Key(const std::map<std::string, std::string>& keys, const char* field) {
    auto it = keys.find(field);
    return it == keys.end() ? std::string() : it->second;
}

// Blocks under `parent`, in hierarchy order.
std::vector<ColorElement*> BlocksOf(engine::Transform& parent) {
    std::vector<ColorElement*> all, blocks;
    parent.gameObject()->GetComponentsInChildren(all, true);
    // Blocks of a course being taken down are gone already.
    for (ColorElement* b : all)
        if (engine::Object::IsAlive(b->gameObject())) blocks.push_back(b);
    return blocks;
}

// Goes from the last child to the first, so the indexes still to come stay valid if a child leaves
// the list as it is destroyed. Children that linger after this call are kept out of the new block
// lists by the alive test in BlocksOf.
void ClearChildren(engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent.GetChild(i)->gameObject());
}

// Eases an angle in degrees towards a target like a critically damped spring. The caller keeps
// velocity between frames, one variable for each turning object. The difference is first wrapped
// to the short way round: from 350 to 10 it is -340, which becomes 20, so the turn goes 20 degrees
// forward and not 340 back. The result isn't wrapped, so it can pass 360.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    float delta = std::fmod(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    // The floor keeps the division below defined when the smoothing time is zero or negative.
    const float t = std::max(0.0001f, smoothTime);
    const float omega = 2.f / t;
    const float x = omega * dt;
    // A cheap approximation of exp(-x). With dt at 0 it is 1 and temp is 0, so the angle comes
    // back unchanged; as dt grows it tends to 0 and the result tends to the target.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = delta;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return current + delta - (change + temp) * e;
}

}  // namespace

// ---- palette ------------------------------------------------------------------

int ColorsDataSO::RandomIndex() const { return Random::Range(0, Count()); }

// A palette from here has at least one colour. Entries are added one by one, so if reading the
// third throws, the first two stay and the error is logged; callers get no exception for a missing
// or malformed file.
ColorsDataSO LoadPalette(const std::string& name) {
    ColorsDataSO palette;
    const std::string path = "StaticData/Colors/" + name;
    try {
        const nlohmann::json json = Game::ServiceContent::LoadObject(path);
        const auto& list = json.at("colors");
        for (std::size_t i = 0; i < list.size(); ++i)
            palette.colors.push_back(
                {Game::ServiceContent::Colour(list[i], "colors[" + std::to_string(i) + "]", path)});
    } catch (const std::exception& e) {
        ZEMTDebug::LogError(std::string("[ColorModes] palette \"") + name + "\": " + e.what());
    }
    // RandomIndex draws from 0 up to Count, which needs at least one entry, so an empty palette
    // becomes plain white.
    if (palette.colors.empty()) palette.colors.push_back({engine::Color{1.f, 1.f, 1.f, 1.f}});
    return palette;
}

// Each place below the first costs one penalty, and the place bonus stops at zero, so nobody gets
// less than the base. With base 10, place bonus 50 and penalty 20, first place earns 60, third 10
// + 10 = 20, and fourth 10, as 50 - 60 is cut to 0.
int GemsReward(int baseGemsReward, int placeGemsBase, int placeGemsPenalty, int place) {
    return baseGemsReward + std::max(0, placeGemsBase - placeGemsPenalty * (place - 1));
}

// ---- navigation data ----------------------------------------------------------

void AINavigationData::Awake() { assets.Link(maxY, maxYKey, "AINavigationData"); }

// The index of the last row, not the number of rows: the generators write n - 1. Without a linked
// variable it is 0.
int AINavigationData::MaxY() const { return maxY ? maxY->Value() : 0; }

// Cells lie row after row, so with 4 columns cell (2, 1) is entry 6. The column is checked by
// itself because the index can't reveal a bad one: (4, 0) would land on entry 4, which is cell (0,
// 1). A valid cell can still give null if no block was stored there or its block has gone.
engine::Transform* AINavigationData::At(int x, int y) const {
    const int i = x + y * columns;
    if (x < 0 || x >= columns || y < 0 || i >= static_cast<int>(map.size())) return nullptr;
    return map[i].Get();
}

// ---- the shared manager -------------------------------------------------------

ColorGameManager::ColorGameManager() = default;
ColorGameManager::~ColorGameManager() = default;

// Copies the configuration only. Phase, timers, spawn plan, player, block list and linked assets
// start from their defaults, so a copy begins a game of its own. A new configured field has to be
// added to this list, or copies will silently fall back to its default.
ColorGameManager::ColorGameManager(const ColorGameManager& other)
    : engine::Behaviour(other),
      gameplayPauseDuraion(other.gameplayPauseDuraion),
      waitingForRemoveBlockDuration(other.waitingForRemoveBlockDuration),
      playerSpawnIndex(other.playerSpawnIndex),
      easyBotsCount(other.easyBotsCount),
      mediumBotsCount(other.mediumBotsCount),
      hardBotsCount(other.hardBotsCount),
      spawnPoints(other.spawnPoints),
      palette(other.palette),
      playerPrefabKey(other.playerPrefabKey),
      easyBotKey(other.easyBotKey),
      mediumBotKey(other.mediumBotKey),
      hardBotKey(other.hardBotKey),
      navDataPath(other.navDataPath),
      generatorPath(other.generatorPath),
      assetKeys(other.assetKeys) {}

void ColorGameManager::Log(const std::string& text) const { Gameplay::ModeLog(LogSource(), text); }

engine::GameObject* ColorGameManager::FindPath(const std::string& path) const {
    return FindFrom(*gameObject(), path, LogSource());
}

// Asks for everything the game needs up front, because Start holds the game back until the
// templates are done.
void ColorGameManager::Awake() {
    auto link = [this](auto*& field, const char* name) { assets.Link(field, Key(assetKeys, name), LogSource()); };
    link(nextColorIndex, "nextColorIndex");
    link(playerHeightVar, "playerHeightVar");
    link(playerPosition, "playerPosition");
    link(totalPlayers, "totalPlayers");
    link(spawnedBots, "spawnedBots");
    link(isWaitingPaused, "isWaitingPaused");
    link(levelTimer, "levelTimer");
    link(showBotsPopup, "showBotsPopup");
    link(OnGameWaitingStarted, "OnGameWaitingStarted");
    link(OnGameStarted, "OnGameStarted");
    // The concrete mode also requests its generator's templates in this step, so it has to run
    // before Start first asks whether the requests are done.
    LinkOwnAssets();
    colorsData = LoadPalette(palette);
    // Stays unset if the path leads nowhere; the course builders test for that and refuse to
    // build.
    if (engine::GameObject* nav = FindPath(navDataPath)) navData = nav->GetComponent<AINavigationData>();
    for (const std::string* key : {&playerPrefabKey, &easyBotKey, &mediumBotKey, &hardBotKey}) templates.Request(*key);
}

// Update calls this again each frame until the templates have arrived. The flag is set before the
// work, so the course is built and the game started once only. The course has to come before the
// bots, which look up its last row and its blocks.
void ColorGameManager::Start() {
    if (!started && templates.Done()) {
        started = true;
        BuildCourse();
        StartGame();
    }
}

// Only the player's subscription is taken back by hand. The listeners on the bots hold a handle to
// this manager and do nothing once it is gone.
void ColorGameManager::OnDestroy() {
    if (ColorPlayer* p = player.Get()) p->OnHeightChanged.Unsubscribe(playerHeightSubscription);
}

// Puts the shared variables back to their starting values and plans the bots, but creates only the
// player. The bots follow one at a time from Tick.
void ColorGameManager::StartGame() {
    nextColorTimerShown = false;
    gameStartTimer.clear();
    state = GameState::WAITING_FOR_BOTS_SPAWN;
    Write(levelTimer, 0.f);
    SpawnPlayer();
    int spawned = 0, total = 0;
    spawnPlan = BotSpawnPlan(spawned, total);
    // Cleared before the popup is raised, so it opens on 0. The full count is written at the end
    // of this method, while the bots themselves have yet to appear.
    Write(spawnedBots, 0);
    Write(totalPlayers, total);
    spawnNext = 0;
    // No wait before the first bot: it comes with the next step.
    spawnWait = 0.f;
    spawning = true;
    OnSpawnStarted();
    Raise(showBotsPopup);
    Log("spawning " + std::to_string(spawnPlan.size()) + " bots for " + std::to_string(total) + " players");
    // The bot counter follows the passes, the player's turn included.
    Write(spawnedBots, spawned);
}

// Gives each bot a kind (0 easy, 1 medium, 2 hard) and a spawn point, leaving the player's point
// free. Indexes run on through the three passes. With 2 easy, 1 medium, 1 hard and the player at
// 1, the plan is easy at 0, 2 and 3 and medium at 4: four bots, and both spawned and total are 5.
// The pass that meets the player's point gains a bot and the hard pass gives one up.
std::vector<std::pair<int, int>> ColorGameManager::BotSpawnPlan(int& spawned, int& total) const {
    const int P = playerSpawnIndex;
    int E = easyBotsCount, M = mediumBotsCount, H = hardBotsCount;
    total = E + M + H + 1;
    spawned = 0;
    std::vector<std::pair<int, int>> plan;
    int easySpawned = 0, mediumSpawned = 0;
    // The bound is read again on each turn, so raising E inside the loop lengthens this same pass:
    // one extra turn makes up for the player's point and one adds a bot.
    for (int e = 0; e < E; ++e) {
        ++easySpawned;
        ++spawned;
        if (e == P) E += 2;
        else plan.emplace_back(0, e);
    }
    for (int e = easySpawned; e < easySpawned + M; ++e) {
        ++mediumSpawned;
        ++spawned;
        if (e == P) M += 2;
        else plan.emplace_back(1, e);
    }
    // Runs one turn short of H, which balances the bot gained in the pass that holds the player's
    // point. If that point is met here, H grows by 2 and the pass yields the original H bots.
    for (int e = easySpawned + mediumSpawned; e < easySpawned + mediumSpawned + H - 1; ++e) {
        ++spawned;
        if (e == P) H += 2;
        else plan.emplace_back(2, e);
    }
    return plan;
}

// Without a template or a valid spawn point the game goes on with no player; the other methods
// test the player handle for that reason.
void ColorGameManager::SpawnPlayer() {
    engine::GameObject* prefab = templates.Root(playerPrefabKey, LogSource());
    if (!prefab || playerSpawnIndex < 0 || playerSpawnIndex >= static_cast<int>(spawnPoints.size())) {
        if (prefab) ZEMTDebug::LogError(std::string("[") + LogSource() + "] no spawn point for the player");
        return;
    }
    engine::GameObject* spawned =
        engine::Instantiate(*prefab, spawnPoints[playerSpawnIndex], glm::quat(1.f, 0.f, 0.f, 0.f));
    player = spawned->GetComponent<ColorPlayer>();
    if (ColorPlayer* p = player.Get()) {
        // The listener keeps a handle and not a bare pointer, so a call that arrives after the
        // manager is gone finds null and does nothing.
        engine::Handle<ColorGameManager> self = this;
        playerHeightSubscription = p->OnHeightChanged.Subscribe([self] {
            if (auto* m = self.Get()) m->OnPlayerHeightChanged();
        });
    }
    Log("player at spawn point " + std::to_string(playerSpawnIndex));
}

void ColorGameManager::SetUpBot(ColorBotBase& bot, int) {
    // A tower bot's speed varies by a twentieth either way.
    if (dynamic_cast<ColorBot*>(&bot)) {
        // A configured speed of 4 ends up between 3.8 and 4.2, so bots from the same template
        // spread out.
        const float v = bot.MoveSpeed;
        bot.MoveSpeed = Random::Range(v - v / 20.f, v + v / 20.f);
    }
    bot.Bind(this, navData.Get());
}

// Brings out at most one bot per call, a tenth of a second apart. The step after the last bot
// closes the spawning and starts the countdown, so an empty plan gets there too, on its first
// step.
void ColorGameManager::SpawnBotsStep(float dt) {
    spawnWait -= dt;
    if (spawnWait > 0.f) return;
    if (spawnNext >= spawnPlan.size()) {
        spawning = false;
        OnSpawnEnded();
        Raise(OnGameWaitingStarted);
        // The start countdown.
        OnCountdownStarted();
        countingDown = true;
        // Tick picks either spawning or countdown, so the first second is counted from the next
        // tick on.
        countdown = 3.f;
        gameStartTimer = "3";
        Log("countdown 3");
        return;
    }
    const auto [kind, index] = spawnPlan[spawnNext++];
    const std::string& key = kind == 0 ? easyBotKey : kind == 1 ? mediumBotKey : hardBotKey;
    engine::GameObject* prefab = templates.Root(key, LogSource());
    // Only the upper bound needs testing, since the plan counts its indexes up from 0.
    if (prefab && index < static_cast<int>(spawnPoints.size())) {
        engine::GameObject* bot = engine::Instantiate(*prefab, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        bot->transform()->SetPosition(spawnPoints[index]);
        bot->SetName(bot->name() + " " + std::to_string(index));
        if (auto* b = bot->GetComponent<ColorBotBase>()) {
            // Has to come before the subscription below: it binds the bot to the manager and sets
            // its cell to none, so the first row reported is a real change.
            SetUpBot(*b, index);
            engine::Handle<ColorGameManager> self = this;
            engine::Handle<ColorBotBase> handle = b;
            b->OnHeightChanged.Subscribe([self, handle] {
                if (auto* m = self.Get()) m->OnBotHeightChanged(handle.Get());
            });
        }
    } else if (prefab) {
        ZEMTDebug::LogError(std::string("[") + LogSource() + "] no spawn point " + std::to_string(index));
    }
    // The wait applies to failed spawns too, so a missing spawn point doesn't change the rhythm.
    spawnWait = 0.1f;
}

// The text "3" is already set when this begins; it becomes "2" at two seconds left and "1" at one.
// The text changes, and is logged, only when it differs, so most frames do nothing here. A very
// long frame can skip a number, but the start still happens once.
void ColorGameManager::CountdownStep(float dt) {
    countdown -= dt;
    auto show = [this](const char* text) {
        if (gameStartTimer == text) return;
        gameStartTimer = text;
        Log(std::string("countdown ") + text);
    };
    if (countdown <= 0.f) {
        countingDown = false;
        gameStartTimer.clear();
        // Raised before the first colour is called: the bots leave their idle state here, and the
        // call that follows lets those heading for a colour decide again with a full timer.
        Raise(OnGameStarted);
        OnCountdownEnded();
        Log("game started");
        SwitchFromGameplayPauseToWaiting();
    } else if (countdown <= 1.f) {
        show("1");
    } else if (countdown <= 2.f) {
        show("2");
    }
}

// The frame that starts the game doesn't tick, so time spent loading isn't counted.
void ColorGameManager::Update() {
    if (!started) {
        Start();
        return;
    }
    Tick(engine::Time::deltaTime());
}

// Spawning and countdown come before the pause test, so pausing the manager stops the level timer
// and the colour phases but neither of those two. Until the countdown ends, the state matches no
// phase below and only the level timer runs.
void ColorGameManager::Tick(float dt) {
    if (spawning) SpawnBotsStep(dt);
    else if (countingDown) CountdownStep(dt);
    if (managerPaused) return;
    if (levelTimer) levelTimer->SetValue(levelTimer->Value() + dt);
    if (state == GameState::GAMEPLAY_PAUSE) {
        pauseTimer -= dt;
        if (pauseTimer <= 0.f) SwitchFromGameplayPauseToWaiting();
    } else if (state == GameState::WAITING_FOR_BLOCK_REMOVES) {
        waitingTimer -= dt;
        // The shared variable is written when the whole second changes, not on each frame. A call
        // of 5 seconds starts at 5, drops to 4 on the first tick (4.98 is cut to 4), and shows 0
        // through the last second.
        const int whole = static_cast<int>(waitingTimer);  // toward zero
        if (whole != lastElapsed) {
            lastElapsed = whole;
            WriteElapsed(whole);
        }
        if (CallEnded()) SwitchFromWaitingToGameplayPause();
    }
}

int ColorGameManager::DrawNextColor() const { return colorsData.RandomIndex(); }

// Opens a call: blocks back on, timer filled, colour drawn. The order matters because the writes
// to the shared variables run the bots' listeners on the spot.
void ColorGameManager::SwitchFromGameplayPauseToWaiting() {
    EnableBlocks();
    // Has to come before the colour. On this change a tower bot that is moving goes to waiting,
    // and the colour change afterwards sends waiting bots on.
    Write(isWaitingPaused, false);
    state = GameState::WAITING_FOR_BLOCK_REMOVES;
    // Filled before the colour is written, because bots answer a new colour by choosing a target,
    // and that choice reads the time left. With the old, run-out timer they would act as if the
    // call were about to end.
    waitingTimer = static_cast<float>(waitingForRemoveBlockDuration);
    // A repeated colour changes nothing, so no listener hears of it.
    const int next = DrawNextColor();
    if (nextColorIndex && nextColorIndex->Value() != next) nextColorIndex->SetValue(next);
    // Matches the value written next, so the tick doesn't write the same second twice.
    lastElapsed = waitingForRemoveBlockDuration;
    WriteElapsed(waitingForRemoveBlockDuration);
    nextColorTimerShown = true;
    Log("colour " + std::to_string(next) + " called");
}

// Ends a call: takes the other colours away, then tells the bots to stop through isWaitingPaused.
// The called colour stays in its variable during the pause, so the log line and any later reader
// still see it.
void ColorGameManager::SwitchFromWaitingToGameplayPause() {
    DisableBlocks();
    state = GameState::GAMEPLAY_PAUSE;
    Write(isWaitingPaused, true);
    pauseTimer = gameplayPauseDuraion;
    nextColorTimerShown = false;
    Log("colour " + std::to_string(nextColorIndex ? nextColorIndex->Value() : 0) + " enforced");
}

// Blocks are held by handle, so one destroyed since the course was built is simply skipped.
void ColorGameManager::EnableBlocks() {
    for (auto& block : colorElements)
        if (ColorElement* b = block.Get()) b->gameObject()->SetActive(true);
}

// Compares palette indexes, not the colours themselves, so two palette entries that look alike
// still count as different. Without a linked variable the called index is 0.
void ColorGameManager::DisableBlocks() {
    const int called = nextColorIndex ? nextColorIndex->Value() : 0;
    for (auto& block : colorElements)
        if (ColorElement* b = block.Get(); b && b->colorIndex != called) b->gameObject()->SetActive(false);
}

// Freezes the level timer and the phases by way of Tick; the timers keep their values and go on
// from there after resuming.
void ColorGameManager::OnGamePause() {
    managerPaused = true;
    if (state == GameState::WAITING_FOR_BLOCK_REMOVES) nextColorTimerShown = false;
}

// The timer comes back only during a call. In the pause between calls it was already hidden, and
// it has to stay so until the next colour.
void ColorGameManager::OnGameResume() {
    managerPaused = false;
    if (state == GameState::WAITING_FOR_BLOCK_REMOVES) nextColorTimerShown = true;
}

// The row is stored before the place is worked out, because the comparison reads it. If the player
// is gone, the last known row stands.
void ColorGameManager::OnPlayerHeightChanged() {
    if (ColorPlayer* p = player.Get()) playerHeight = p->y;
    Write(playerHeightVar, playerHeight);
    CalculatePlayerPosition();
    Log("player on row " + std::to_string(playerHeight) + ", place " +
        std::to_string(playerPosition ? playerPosition->Value() : 0));
}

void ColorGameManager::OnBotHeightChanged(ColorBotBase* bot) {
    if (!bot) return;
    // The pointer serves only as a key and isn't followed later, so the entry can outlive its bot.
    // A finished bot keeps its place ahead of the player that way.
    botHeight[bot] = bot->currentY;
    CalculatePlayerPosition();
}

// Only bots strictly above count, so the player wins ties: on row 4 against bots on rows 6, 4 and
// 2 the place is 2. Bots that haven't reported a row yet aren't counted.
void ColorGameManager::CalculatePlayerPosition() {
    int above = 0;
    for (const auto& [bot, row] : botHeight)
        if (row > playerHeight) ++above;
    Write(playerPosition, 1 + above);
}

// ---- the player ---------------------------------------------------------------

ColorPlayer::ColorPlayer(const ColorPlayer& other)
    : engine::Behaviour(other),
      GroundedOffset(other.GroundedOffset),
      GroundedRadius(other.GroundedRadius),
      GroundLayers(other.GroundLayers) {}

void ColorPlayer::Update() { GroundTest(); }

// Casts a short ray down and reports the row when it changes. In the air the row is kept, so a
// jump between two blocks of one row raises no event. Triggers are ignored, so a finish or floor
// volume doesn't pass for ground.
void ColorPlayer::GroundTest() {
    const bool wasGrounded = Grounded;
    engine::RaycastHit hit;
    const glm::vec3 origin = transform()->position() + glm::vec3(0.f, -GroundedOffset, 0.f);
    Grounded = engine::Physics::Raycast(origin, glm::vec3(0.f, -1.f, 0.f), hit, GroundedRadius, GroundLayers,
                                        engine::QueryTriggerInteraction::Ignore);
    if (!Grounded) return;
    if (auto* block = hit.collider->gameObject()->GetComponent<ColorElement>()) {
        if (block->y != y) {
            y = block->y;
            OnHeightChanged.Invoke();
        }
    } else if (!wasGrounded) {
        // Reached only on the frame of landing. Standing on plain ground would otherwise raise the
        // event on every frame.
        y = OffTheBlocks;
        OnHeightChanged.Invoke();
    }
}

// ---- the bots' body -----------------------------------------------------------

ColorBotBase::ColorBotBase(const ColorBotBase& other)
    : engine::Behaviour(other),
      MoveSpeed(other.MoveSpeed),
      RotationSmoothTime(other.RotationSmoothTime),
      SpeedChangeRate(other.SpeedChangeRate),
      Gravity(other.Gravity),
      JumpTimeout(other.JumpTimeout),
      FallTimeout(other.FallTimeout),
      _terminalVelocity(other._terminalVelocity),
      GroundedOffset(other.GroundedOffset),
      GroundedRadius(other.GroundedRadius),
      finishTag(other.finishTag),
      elementTag(other.elementTag),
      GroundLayers(other.GroundLayers),
      needTimeForColor(other.needTimeForColor),
      wrongColorChance(other.wrongColorChance),
      continueMovingChance(other.continueMovingChance),
      passThrough(other.passThrough),
      playerLayer(other.playerLayer),
      state(other.state) {}

ColorBotBase::~ColorBotBase() = default;

// Ties the bot to its manager and to the course, with -1 meaning on no block. The listeners hold a
// handle to the bot, so one that outlives it does nothing. The subscription tokens are
// overwritten, so call Unbind before binding again, or the old listeners can't be removed.
void ColorBotBase::Bind(ColorGameManager* owner, AINavigationData* nav) {
    manager = owner;
    navData = nav;
    currentX = currentY = -1;
    engine::Handle<ColorBotBase> self = this;
    if (owner && owner->nextColorIndex)
        colorSubscription = owner->nextColorIndex->OnValueChanged.Subscribe([self] {
            if (auto* b = self.Get()) b->OnColorChanged();
        });
    if (owner && owner->isWaitingPaused)
        waitingSubscription = owner->isWaitingPaused->OnValueChanged.Subscribe([self] {
            if (auto* b = self.Get()) b->OnWaitingChanged();
        });
    if (owner && owner->OnGameStarted)
        owner->OnGameStarted->AddListener([self] {
            // The finished test sits here because the OnGameStart overrides don't make it
            // themselves; the other two listeners test it inside their handlers.
            if (auto* b = self.Get(); b && !b->finished) b->OnGameStart();
        });
}

// If the manager is already gone there is nothing to reach, and only the tokens are cleared. The
// listener on OnGameStarted stays registered and relies on its handle.
void ColorBotBase::Unbind() {
    if (ColorGameManager* m = manager.Get()) {
        if (m->nextColorIndex) m->nextColorIndex->OnValueChanged.Unsubscribe(colorSubscription);
        if (m->isWaitingPaused) m->isWaitingPaused->OnValueChanged.Unsubscribe(waitingSubscription);
    }
    colorSubscription = waitingSubscription = {};
}

void ColorBotBase::OnDestroy() { Unbind(); }

// This is what gets bots going again after a pause. A bot already on its way to a next cell keeps
// its target; one that is waiting or was heading for the last colour decides afresh, and may still
// end up heading for a colour.
void ColorBotBase::OnColorChanged() {
    if (!finished && (state == BotState::MOVING_TO_COLOR || state == BotState::WAITING)) SetState(BotState::MOVING);
}

// A cell without a tile gives the bot's own position, so a bad target makes it stay about where it
// is and not run to the world's origin.
glm::vec3 ColorBotBase::TilePosition(int x, int y) const {
    const AINavigationData* nav = navData.Get();
    engine::Transform* tile = nav ? nav->At(x, y) : nullptr;
    return tile ? tile->position() : transform()->position();
}

void ColorBotBase::Update() {
    if (finished) return;
    // Put off to the first update because the binding happens after the bot is created; by now
    // navigation data and speed are set. The last row is cached here, so the course has to be
    // built before the bots run.
    if (!firstFrameDone) {
        firstFrameDone = true;
        controller = gameObject()->GetComponent<engine::CharacterController>();
        _jumpTimeoutDelta = JumpTimeout;
        _fallTimeoutDelta = FallTimeout;
        if (const AINavigationData* nav = navData.Get()) maxY = nav->MaxY();
        const int layer = gameObject()->layer();
        // The rule applies to whole layers, so it affects every object on them. Layer 0 is left
        // out on both sides, which keeps objects on that layer colliding as before.
        if (passThrough && layer != 0) {
            engine::Physics::IgnoreLayerCollision(layer, layer);
            if (playerLayer != 0) engine::Physics::IgnoreLayerCollision(layer, playerLayer);
        }
        FirstFrame();
    }
    // The ground test can change the state, but the step chosen by this switch still runs in the
    // same frame, with whatever target the new state has set.
    switch (state) {
        case BotState::FALLING:
        case BotState::WAITING:
            GroundTest();
            Move(glm::vec3(0.f), 0.f);
            break;
        case BotState::MOVING:
        case BotState::MOVING_TO_COLOR:
            GroundTest();
            StepToTarget();
            break;
        case BotState::MOVING_TO_TOWER:
            GroundTest();
            FollowPath();
            break;
        case BotState::RANDOM_MOVMENT:
            GroundTest();
            BeforeStart();
            break;
        default: break;
    }
    if (!finished) ApplyGravity();
}

// Sorts what is underfoot by tag: a block updates the cell, and landing on one starts a new
// decision; the finish makes the bot wait; other ground is left to the bot type. Leaving the
// ground clears the cell and reports row -1, so a jumping or falling bot drops down the ranking
// until it lands.
void ColorBotBase::GroundTest() {
    const bool wasGrounded = Grounded;
    engine::RaycastHit hit;
    const glm::vec3 origin = transform()->position() + glm::vec3(0.f, -GroundedOffset, 0.f);
    Grounded = engine::Physics::Raycast(origin, glm::vec3(0.f, -1.f, 0.f), hit, GroundedRadius, GroundLayers,
                                        engine::QueryTriggerInteraction::Ignore);
    if (Grounded) {
        engine::GameObject* ground = hit.collider->gameObject();
        if (ground->CompareTag(elementTag)) {
            if (auto* block = ground->GetComponent<ColorElement>()) {
                // The column changes without an event, as listeners only rank by row. The cell has
                // to be current before SetState below, because the next target is worked out from
                // it.
                currentX = block->x;
                if (block->y != currentY) {
                    currentY = block->y;
                    OnHeightChanged.Invoke();
                }
            }
            if (!wasGrounded) SetState(BotState::MOVING);
        } else if (ground->CompareTag(finishTag)) {
            SetState(BotState::WAITING);
        } else {
            OnOtherGround(!wasGrounded);
        }
    } else if (wasGrounded) {
        currentX = currentY = -1;
        OnHeightChanged.Invoke();
    }
}

// Moves along the flat part of a direction, whose length doesn't matter, and turns the bot towards
// it. Calls with a zero direction still matter: they carry the vertical speed, so a waiting bot
// keeps falling or stays on the ground.
void ColorBotBase::Move(const glm::vec3& direction, float targetSpeed) {
    const float dt = engine::Time::deltaTime();
    const float current = controller ? glm::length(glm::vec2(controller->velocity().x, controller->velocity().z)) : 0.f;
    // The share of the speed gap closed in this frame. At a rate of 10 and a frame of 0.02 s it is
    // 0.2, so a bot at rest that aims for 4 gets 0.8. The clamp stops a long frame from
    // overshooting.
    const float k = std::clamp(dt * SpeedChangeRate, 0.f, 1.f);
    if (current < targetSpeed - 0.1f || current > targetSpeed + 0.1f)
        _speed = std::nearbyint((current + (targetSpeed - current) * k) * 1000.f) / 1000.f;
    else _speed = targetSpeed;
    _animationBlend += (targetSpeed - _animationBlend) * k;
    glm::vec3 flat(direction.x, 0.f, direction.z);
    const float length = glm::length(flat);
    // A vector this short has no usable direction, and dividing by its length could give huge or
    // undefined values.
    if (length > 1e-5f) flat /= length;
    else flat = glm::vec3(0.f);
    if (_speed != 0.f && length > 1e-5f) {
        // Yaw is measured from +z towards +x, so direction (1, 0, 0) gives 90 degrees. Without a
        // direction the bot keeps facing the way it did.
        _targetRotation = glm::degrees(std::atan2(flat.x, flat.z));
        const float yaw = glm::degrees(glm::eulerAngles(transform()->rotation()).y);
        const float turned = SmoothDampAngle(yaw, _targetRotation, _rotationVelocity, RotationSmoothTime, dt);
        transform()->SetRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0.f, 1.f, 0.f)));
    }
    const glm::vec3 motion = flat * _speed * dt + glm::vec3(0.f, _verticalVelocity * dt, 0.f);
    if (controller) controller->Move(motion);
    else transform()->Translate(motion);
}

// Sets the vertical speed that the next frame's Move will use. On the ground a downward speed is
// put back to -2, which keeps the bot pressed down lightly and stops speed building up while it
// stands.
void ColorBotBase::ApplyGravity() {
    const float dt = engine::Time::deltaTime();
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_verticalVelocity < 0.f) _verticalVelocity = -2.f;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.f) _fallTimeoutDelta -= dt;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void ColorBotBase::StepToTarget() {
    glm::vec3 to = targetCellPosition - transform()->position();
    // Only the flat distance counts, since the target's height needn't match the bot's pivot.
    to.y = 0.f;
    if (glm::length(to) > ArrivalDistance) {
        Move(to, MoveSpeed);
        return;
    }
    Move(glm::vec3(0.f), 0.f);
    if (state == BotState::MOVING) {
        // Counted before the next decision, because the race bot changes column depending on
        // whether this number is even.
        ++cellPassed;
        // Not a no-op: entering MOVING again is what picks the next cell, or turns to a colour if
        // time is short.
        SetState(BotState::MOVING);
    } else {
        SetState(BotState::WAITING);
    }
}

// Drops points already within reach, several in one frame if need be, and heads for the first that
// isn't. An empty path falls straight through to the choice at the end: wait if the blocks are
// out, otherwise go on from block to block.
void ColorBotBase::FollowPath() {
    while (!path.empty()) {
        glm::vec3 to = path.front() - transform()->position();
        to.y = 0.f;
        if (glm::length(to) > ArrivalDistance) {
            Move(to, MoveSpeed);
            return;
        }
        path.erase(path.begin());
    }
    Move(glm::vec3(0.f), 0.f);
    const ColorGameManager* m = manager.Get();
    if (m && m->isWaitingPaused && const_cast<MorvaneFramework::BoolVariable*>(m->isWaitingPaused)->Value())
        SetState(BotState::WAITING);
    else SetState(BotState::MOVING);
}

// Reports the largest int as row, so the bot counts as ahead of a player on any lower row from
// then on. The report goes out before the object is switched off, and the finished flag stops
// Update from replacing the row later. Callers test the flag first, so this runs once for each
// bot.
void ColorBotBase::Finish() {
    currentY = 2147483647;
    OnHeightChanged.Invoke();
    finished = true;
    Gameplay::ModeLog("ColorBot", gameObject()->name() + " finished");
    gameObject()->SetActive(false);
}

// ---- the tower ----------------------------------------------------------------

engine::Transform* TowerGenerator::TowerParent() {
    // With no usable path the generator's own transform is the parent, so its existing children
    // are the ones cleared before building.
    engine::GameObject* parent = FindFrom(*gameObject(), towerParentPath, "TowerGenerator");
    return parent ? parent->transform() : transform();
}

// Builds a spiral of rings and numbers the blocks across all of them. The running number k gives
// the cell: block 6 is column 2 of row 1. Rows match rings only if a ring holds exactly four
// blocks. Cell map, colour map and last row are all refreshed here, so bots have to be set up
// afterwards.
void TowerGenerator::Generate(engine::GameObject& ring, engine::GameObject* finishTemplate, const ColorsDataSO& colors,
                              AINavigationData& nav, ColorGameManager& manager) {
    // A linked variable overrides the generator's own ring count.
    const int n = ObjectsVar ? ObjectsVar->Value() : rings;
    engine::Transform* parent = TowerParent();
    ClearChildren(*parent);
    nav.columns = 4;
    nav.map.clear();
    nav.colorMap.clear();
    Write(nav.maxY, n - 1);
    const glm::vec3 centre = transform()->position();
    const float theta = glm::radians(angleDegrees);
    int k = 0;
    // Each ring goes angleDegrees further round the axis and a fifth of heightStep higher. With 90
    // degrees, radius 3 and heightStep 5, ring 1 is 3 units along z from the centre and 1 unit up.
    auto placeAt = [&](int i) {
        return glm::vec3(centre.x + std::cos(i * theta) * Radius, centre.y + i * 0.2f * heightStep,
                         centre.z + std::sin(i * theta) * Radius);
    };
    // The minus sign makes the ring turn the same way round as its position, because a positive
    // yaw runs from z to x while placeAt runs from x to z. That way each ring shows the same side
    // to the axis.
    auto turn = [&](int i) { return glm::angleAxis(glm::radians(-angleDegrees * i), glm::vec3(0.f, 1.f, 0.f)); };
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = placeAt(i);
        engine::GameObject* clone = engine::Instantiate(ring, p, glm::quat(1.f, 0.f, 0.f, 0.f));
        for (ColorElement* block : BlocksOf(*clone->transform())) {
            block->colorIndex = colors.RandomIndex();
            block->x = k % 4;
            block->y = k / 4;
            Paint(*block->gameObject(), colors, block->colorIndex);
            // The tower's block map, so a bot can aim at a block.
            if (static_cast<int>(nav.map.size()) <= block->x + block->y * 4)
                nav.map.resize(block->x + block->y * 4 + 1);
            nav.map[block->x + block->y * 4] = block->transform();
            nav.colorMap[block->colorIndex].push_back({block->x, block->y});
            ++k;
        }
        clone->transform()->SetRotation(turn(i));
        clone->transform()->SetLocalScale(scale);
        // The local position is written after parenting, as an offset from the parent. It equals
        // the wanted world position only while the parent is neither rotated nor scaled.
        clone->transform()->SetParent(parent, false);
        clone->transform()->SetLocalPosition(p - parent->position());
    }
    if (n > 0 && finishTemplate) {
        const glm::vec3 p = placeAt(n - 1);
        engine::GameObject* f = engine::Instantiate(*finishTemplate, p, turn(n - 1));
        f->transform()->SetLocalScale(finishScale);
        f->transform()->SetParent(parent, false);
        f->transform()->SetLocalPosition(p - parent->position());
        f->transform()->SetLocalRotation(turn(n - 1));
        // Comes last because forward depends on the rotation just set; the offset moves the finish
        // out along its own facing.
        f->transform()->SetPosition(f->transform()->position() + f->transform()->forward() * finishForwardOffset);
        nav.finish = f->transform();
    }
    // Collected from the parent once everything is in place. Blocks of an earlier tower are
    // filtered out in BlocksOf, so the manager switches only the new ones.
    manager.colorElements.clear();
    for (ColorElement* block : BlocksOf(*parent)) manager.colorElements.emplace_back(block);
}

void ColorTowerManager::LinkOwnAssets() {
    auto link = [this](auto*& field, const char* name) { assets.Link(field, Key(assetKeys, name), LogSource()); };
    link(elapsedTimeToRemoveBlock, "elapsedTimeToRemoveBlock");
    link(OnBotSpawnStarted, "OnBotSpawnStarted");
    link(closeBotsPopup, "closeBotsPopup");
    link(onPlayerFinished, "onPlayerFinished");
    // The generator is looked up this early only to learn its template keys, so that the wait in
    // Start covers them as well.
    if (engine::GameObject* g = FindPath(generatorPath))
        if (auto* generator = g->GetComponent<TowerGenerator>()) {
            templates.Request(generator->prefabKey);
            templates.Request(generator->finishKey);
        }
}

void ColorTowerManager::BuildCourse() {
    engine::GameObject* g = FindPath(generatorPath);
    auto* generator = g ? g->GetComponent<TowerGenerator>() : nullptr;
    engine::GameObject* ring = generator ? templates.Root(generator->prefabKey, LogSource()) : nullptr;
    // Without one of these three the game runs on with no tower. The finish template isn't among
    // them: the generator accepts null and leaves the finish out.
    if (!generator || !ring || !navData) {
        ZEMTDebug::LogError("[ColorTower] the tower needs its generator, ring template and navigation data");
        return;
    }
    generator->Generate(*ring, templates.Root(generator->finishKey, LogSource()), colorsData, *navData, *this);
    // The finish listener does nothing: the screens act on the finish.
    onPlayerFinished->AddListener([] {});
    Log("tower of " + std::to_string(navData->MaxY() + 1) + " rings, " + std::to_string(colorElements.size()) +
        " blocks");
}

// Reads back the whole seconds stored by WriteElapsed. The variable has to be linked before this
// is called.
float ColorTowerManager::ElapsedTimeToRemoveBlock() const {
    return static_cast<float>(const_cast<MorvaneFramework::IntVariable*>(elapsedTimeToRemoveBlock)->Value());
}

void ColorTowerManager::WriteElapsed(int seconds) { Write(elapsedTimeToRemoveBlock, seconds); }

void ColorTowerManager::OnSpawnStarted() { Raise(OnBotSpawnStarted); }

void ColorTowerManager::OnSpawnEnded() { Raise(closeBotsPopup); }

// The first leg follows the prepared path to the tower. The roll drawn here is kept until the bot
// next waits or lands on other ground, and decides how it acts when time gets short.
void ColorBot::OnGameStart() {
    continueMovingRandom = Random::Value();
    cellPassed = 0;
    CalculatePathToTower();
    state = BotState::MOVING_TO_TOWER;
}

void ColorBot::SetState(BotState next) {
    const ColorGameManager* m = manager.Get();
    switch (next) {
        case BotState::FALLING:
            cellPassed = 0;
            state = next;
            break;
        case BotState::MOVING:
            // Goes on climbing while enough time is left, or if the earlier roll was daring
            // enough. Say 2 seconds are needed and the chance is 0.3: with 3 seconds left it
            // climbs; with 1 second left it climbs on a roll of 0.1 and looks for a block to stand
            // on with 0.5. The roll isn't drawn again here, so it holds for the whole run of
            // moves.
            if ((m && m->waitingTimer >= needTimeForColor) || continueMovingRandom < continueMovingChance) {
                CalculateNextCell();
                state = BotState::MOVING;
            } else {
                cellPassed = 0;
                CalculatePathToNextColor();
                state = BotState::MOVING_TO_COLOR;
            }
            break;
        case BotState::MOVING_TO_TOWER:
        case BotState::MOVING_TO_COLOR:
        case BotState::WAITING:
            continueMovingRandom = Random::Value();
            cellPassed = 0;
            if (next == BotState::MOVING_TO_TOWER) CalculatePathToTower();
            if (next == BotState::MOVING_TO_COLOR) CalculatePathToNextColor();
            state = next;
            break;
        default: break;
    }
}

// Columns around the own one, as in the race but over four.
static int NeighbourColumn(int x, int columns) {
    // Picks the own column or one beside it, kept inside the course. Over four columns, 0 gives 0
    // or 1, 3 gives 2 or 3, and 1 gives 0 to 2, as the upper bound is exclusive.
    if (x <= 0) return Random::Range(0, 2);
    if (x >= columns - 1) return Random::Range(columns - 2, columns);
    return Random::Range(x - 1, x + 2);
}

void ColorBot::CalculateNextCell() {
    // Two rows further up, or row 0 from off the blocks. With the last row at 9, a bot on row 6
    // aims for row 8, and one on row 7 goes straight for the finish.
    const int row = currentY < 0 ? 0 : currentY + 2;
    const AINavigationData* nav = navData.Get();
    if (row >= maxY && nav && nav->finish) {
        targetCellPosition = nav->finish->position();
        return;
    }
    const int column = currentX < 0 ? Random::Range(0, 4) : NeighbourColumn(currentX, 4);
    // The cap matters only when there is no finish to aim for; the top row is then the limit.
    targetCellPosition = TilePosition(column, std::min(row, maxY)) + randomOffset;
}

// Aims for the block the bot is on, or cell (0, 0) if it is on none. By wrongColorChance it picks
// a near column instead, on the same row or the one below: from row 5 that is 4 or 5.
void ColorBot::CalculatePathToNextColor() {
    int x = std::max(currentX, 0), y = std::max(currentY, 0);
    if (Random::Value() < wrongColorChance) {
        x = NeighbourColumn(x, 4);
        y = y > 0 ? Random::Range(y - 1, y + 1) : 0;
    }
    targetCellPosition = TilePosition(x, y) + randomOffset;
}

// Starts at the nearest point and not the first, so a bot that fell halfway doesn't go back to the
// beginning. Without a prepared path the list stays empty, and FollowPath moves on to the next
// state at once.
void ColorBot::CalculatePathToTower() {
    path.clear();
    const AINavigationData* nav = navData.Get();
    if (!nav || nav->pathToTower.empty()) return;
    // From the nearest point on (the first of equals).
    std::size_t nearest = 0;
    float best = glm::length(nav->pathToTower[0] - transform()->position());
    for (std::size_t i = 1; i < nav->pathToTower.size(); ++i) {
        const float d = glm::length(nav->pathToTower[i] - transform()->position());
        if (d < best) best = d, nearest = i;
    }
    path.assign(nav->pathToTower.begin() + static_cast<long>(nearest), nav->pathToTower.end());
}

// A pause stops the bot whatever it was doing, the way to the tower included. When the pause ends,
// bots still moving are stopped too, and the colour change that follows gets them going.
void ColorBot::OnWaitingChanged() {
    if (finished) return;
    const ColorGameManager* m = manager.Get();
    const bool paused =
        m && m->isWaitingPaused && const_cast<MorvaneFramework::BoolVariable*>(m->isWaitingPaused)->Value();
    if (paused || state == BotState::MOVING || state == BotState::MOVING_TO_COLOR) SetState(BotState::WAITING);
}

// Clears the cell on every frame spent here, but sends the bot back to the tower and reports the
// lost row only on landing. Otherwise the path would be worked out anew each frame.
void ColorBot::OnOtherGround(bool wasAirborne) {
    currentX = currentY = -1;
    if (!wasAirborne) return;
    SetState(BotState::MOVING_TO_TOWER);
    OnHeightChanged.Invoke();
}

void UI_LevelEndScreen::Awake() {
    assets.Link(gemsAmount, gemsAmountKey, "UI_LevelEndScreen");
    assets.Link(playerPositionVar, playerPositionKey, "UI_LevelEndScreen");
    // A channel assigned beforehand wins over the key, so the key is only a fallback.
    if (!openOn && !openOnKey.empty()) assets.Link(openOn, openOnKey, "UI_LevelEndScreen");
    if (openOn) {
        engine::Handle<UI_LevelEndScreen> self = this;
        openOn->AddListener([self] {
            if (auto* s = self.Get()) s->Open();
        });
    }
}

// Takes the place as it stands at this moment, or first place if no variable is linked. Each call
// adds the reward to the stored gems again, so the event should open the screen once per level.
void UI_LevelEndScreen::Open() {
    const int place = playerPositionVar ? playerPositionVar->Value() : 1;
    Gameplay::ModeLog("LevelEnd", "COLORTOWER_LEVEL_COMPLETED " + std::to_string(place));
    gemsReward = GemsReward(baseGemsReward, placeGemsBase, placeGemsPenalty, place);
    playerPosition = place;
    continueButton = false;
    // The flying gems are drawn by the screen; the reward is counted at once.
    if (gemsAmount) gemsAmount->SetValue(gemsAmount->Value() + gemsReward);
    continueButton = true;
    Gameplay::ModeLog("LevelEnd", "place " + std::to_string(place) + " earns " + std::to_string(gemsReward) + " gems");
}

void ColorTowerFinish::Awake() { assets.Link(OnPlayerEntered, onPlayerEnteredKey, "ColorTowerFinish"); }

// Bots and player part ways here: a bot is taken out of play, and the finished test ignores
// further contacts, while for the player only the event is raised.
void ColorTowerFinish::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    if (auto* bot = object->GetComponent<ColorBotBase>()) {
        if (!bot->finished) bot->Finish();
    } else if (object->GetComponent<ColorPlayer>()) {
        Gameplay::ModeLog("ColorTower", "player finished");
        Raise(OnPlayerEntered);
    }
}

// ---- the finish race ----------------------------------------------------------

engine::Transform* ColorFinishGenerator::TowerParent() {
    engine::GameObject* parent = FindFrom(*gameObject(), towerParentPath, "ColorFinishGenerator");
    return parent ? parent->transform() : transform();
}

// Lays the rows out along z and numbers the tiles as the tower does. If TilesPerRow is 8, tile 17
// is column 1 of row 2. The map's size is fixed beforehand, so tiles beyond it are left out of the
// map, though they still get a colour and an entry in the colour map.
void ColorFinishGenerator::Generate(int n, engine::GameObject& row, engine::GameObject* finishTemplate,
                                    const ColorsDataSO& colors, AINavigationData& nav, ColorGameManager& manager) {
    Count = n;
    engine::Transform* parent = TowerParent();
    ClearChildren(*parent);
    nav.columns = TilesPerRow;
    // A negative row count is treated as none, since it would turn into a huge size. Cells that no
    // tile fills stay null, which TilePosition copes with.
    nav.map.assign(static_cast<std::size_t>(std::max(0, n)) * TilesPerRow, nullptr);
    nav.colorMap.clear();
    Write(nav.maxY, n - 1);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 at(0.f, 0.f, RowSpacing * i);
        engine::GameObject* clone = engine::Instantiate(row, at, glm::quat(1.f, 0.f, 0.f, 0.f));
        for (ColorElement* tile : BlocksOf(*clone->transform())) {
            tile->colorIndex = colors.RandomIndex();
            tile->x = k % TilesPerRow;
            tile->y = k / TilesPerRow;
            Paint(*tile->gameObject(), colors, tile->colorIndex);
            if (tile->x + tile->y * TilesPerRow < static_cast<int>(nav.map.size()))
                nav.map[tile->x + tile->y * TilesPerRow] = tile->transform();
            nav.colorMap[tile->colorIndex].push_back({tile->x, tile->y});
            ++k;
        }
        clone->transform()->SetLocalScale(scale);
        clone->transform()->SetParent(parent, false);
        clone->transform()->SetLocalPosition(at);
        if (i == n - 1) SpawnFinish(i, finishTemplate, nav);
    }
    manager.colorElements.clear();
    for (ColorElement* tile : BlocksOf(*parent)) manager.colorElements.emplace_back(tile);
}

void ColorFinishGenerator::SpawnFinish(int lastRow, engine::GameObject* finishTemplate, AINavigationData& nav) {
    if (!finishTemplate) return;
    engine::Transform* parent = TowerParent();
    // Measured from the last row: with a spacing of 3, last row 9 and distance 5, the finish
    // stands at z 32 before its forward offset.
    const glm::vec3 at(0.f, 0.f, RowSpacing * lastRow + FinishDistance);
    engine::GameObject* f = engine::Instantiate(*finishTemplate, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    f->transform()->SetLocalScale(finishScale);
    f->transform()->SetParent(parent, false);
    f->transform()->SetLocalPosition(at);
    f->transform()->SetPosition(f->transform()->position() + f->transform()->forward() * finishForwardOffset);
    nav.finish = f->transform();
}

void ColorFinishManager::LinkOwnAssets() {
    auto link = [this](auto*& field, const char* name) { assets.Link(field, Key(assetKeys, name), LogSource()); };
    link(elapsedTimeToRemoveBlock, "elapsedTimeToRemoveBlock");
    link(finishedBots, "finishedBots");
    link(closePopup, "closePopup");
    link(showTimerPopup, "showTimerPopup");
    if (engine::GameObject* g = FindPath(generatorPath))
        if (auto* generator = g->GetComponent<ColorFinishGenerator>()) {
            templates.Request(generator->prefabKey);
            templates.Request(generator->finishKey);
        }
    // Missing names are logged and nothing more; the bots then get empty names.
    if (const auto text = engine::Resources::LoadText(botNamesKey)) ReadBotNamesToList(*text);
    else ZEMTDebug::LogError("[ColorFinish] no bot names \"" + botNamesKey + "\"; the bots go unnamed");
}

// Splits at line feeds only and keeps empty lines, so "A", "B" and a closing line feed give three
// names, the last one empty. An empty text gives one empty name.
void ColorFinishManager::ReadBotNamesToList(const std::string& text) {
    namesList.clear();
    std::string::size_type from = 0;
    while (true) {
        const auto at = text.find('\n', from);
        namesList.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
}

std::string ColorFinishManager::GetRandomName() const {
    return namesList.empty() ? std::string() : namesList[Random::Range(0, static_cast<int>(namesList.size()))];
}

// A new colour each time also keeps the bots going: the base class doesn't write a repeated
// colour, and a waiting race bot starts again only on a colour change.
int ColorFinishManager::DrawNextColor() const {
    // Every call names a new colour; a palette of one colour has no other, so
    // it repeats.
    const int previous = nextColorIndex ? nextColorIndex->Value() : -1;
    // With fewer than two colours the loop below could run for ever.
    if (colorsData.Count() < 2) return colorsData.RandomIndex();
    int next = previous;
    while (next == previous) next = colorsData.RandomIndex();
    return next;
}

// The order is fixed by the random draws: seed first, then the course, then the player's spawn
// point, and only then the base class, which spawns by that point.
void ColorFinishManager::StartGame() {
    if (seedFromClock) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Only the milliseconds within the current second are used, so there are 1000 different
        // seeds; 123456 ms gives 456.
        Random::Seed(
            static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
    }
    BuildCourseRows();
    Write(finishedBots, 0);
    startBorder = true;
    // Drawn from 0 to 19, so the list needs 20 spawn points for each draw to be valid.
    playerSpawnIndex = Random::Range(0, 20);
    ColorGameManager::StartGame();
}

// Start calls this before StartGame, which is too early here: the rows have to be drawn after the
// seed is set.
void ColorFinishManager::BuildCourse() {}

void ColorFinishManager::BuildCourseRows() {
    engine::GameObject* g = FindPath(generatorPath);
    auto* generator = g ? g->GetComponent<ColorFinishGenerator>() : nullptr;
    engine::GameObject* row = generator ? templates.Root(generator->prefabKey, LogSource()) : nullptr;
    if (!generator || !row || !navData) {
        ZEMTDebug::LogError("[ColorFinish] the course needs its generator, row template and navigation data");
        return;
    }
    // A positive row count is taken as given; otherwise the length is drawn.
    const int n = rows > 0 ? rows : Random::Range(MinRows, MaxRowsExclusive);
    generator->Generate(n, *row, templates.Root(generator->finishKey, LogSource()), colorsData, *navData, *this);
    Log("course of " + std::to_string(n) + " rows, " + std::to_string(colorElements.size()) + " tiles");
}

// Race bots get their speed, name and binding from Init, so the base version, which would bind
// them as well, is only for other bot types. The fields set after Init are read from the bot's
// first update on, when they are in place.
void ColorFinishManager::SetUpBot(ColorBotBase& bot, int spawnIndex) {
    auto* finishBot = dynamic_cast<ColorFinishBot*>(&bot);
    if (!finishBot) {
        ColorGameManager::SetUpBot(bot, spawnIndex);
        return;
    }
    finishBot->Init(this, navData.Get(), GetRandomName());
    finishBot->randomPath = spawnPoints;
    finishBot->spawnedIndex = spawnIndex;
    finishBot->finishedBots = finishedBots;
}

void ColorFinishManager::OnSpawnStarted() {}

void ColorFinishManager::OnSpawnEnded() {}

void ColorFinishManager::OnCountdownStarted() {
    SendAnalytics("COLORTOWER_BOTS_WAITING_ENDED");
    Raise(showTimerPopup);
    startBorder = true;
}

// The border holds from StartGame through spawning and countdown, and is dropped here, just after
// the start event.
void ColorFinishManager::OnCountdownEnded() {
    startBorder = false;
    Raise(closePopup);
}

// Here the seconds pass through a float variable, where the tower uses an int one, which is why
// reading and writing are left to each mode. The variable has to be linked.
float ColorFinishManager::ElapsedTimeToRemoveBlock() const {
    return const_cast<MorvaneFramework::FloatVariable*>(elapsedTimeToRemoveBlock)->Value();
}

void ColorFinishManager::WriteElapsed(int seconds) { Write(elapsedTimeToRemoveBlock, static_cast<float>(seconds)); }

void ColorFinishBot::Init(ColorGameManager* owner, AINavigationData* nav, const std::string& name) {
    displayName = name;
    // Drawn once for each bot and added to its tile targets, so bots that pick the same tile don't
    // all aim for its centre.
    randomOffset =
        glm::vec3(Random::Range(-randomXoffset, randomXoffset), 0.f, Random::Range(-randomxZoffset, randomxZoffset));
    // At a base speed of 5 the bot runs at 4 to 6, whatever MoveSpeed its template had. The base
    // speed itself stays as it was.
    MoveSpeed = Random::Range(0.8f * speed, 1.2f * speed);
    Bind(owner, nav);
}

void ColorFinishBot::FirstFrame() { PickRoamingTarget(); }

void ColorFinishBot::PickRoamingTarget() {
    if (randomPath.empty()) return;
    const glm::vec3 point = randomPath[Random::Range(0, static_cast<int>(randomPath.size()))];
    // Stores the way still to go and not the point, so BeforeStart can count it down without
    // looking the point up again.
    randomTargetDirection = point - transform()->position();
    _randomMoving = true;
}

// Wanders between spawn points until the game starts. Within 2 units of the target the bot stops,
// and a new target is picked on the following frame.
void ColorFinishBot::BeforeStart() {
    if (!_randomMoving) {
        PickRoamingTarget();
        return;
    }
    if (glm::length(randomTargetDirection) <= 2.f) {
        _randomMoving = false;
        Move(glm::vec3(0.f), 0.f);
        return;
    }
    Move(randomTargetDirection, MoveSpeed);
    // An estimate, not a measurement: it takes off the distance along the bot's facing at base
    // speed. Facing a target 10 units away at speed 5, frames of 0.02 s take off 0.1 each. While
    // the bot is still turning, the remaining vector bends with it.
    randomTargetDirection -= transform()->forward() * speed * engine::Time::deltaTime();
}

void ColorFinishBot::OnGameStart() { SetState(BotState::MOVING); }

void ColorFinishBot::SetState(BotState next) {
    const ColorGameManager* m = manager.Get();
    switch (next) {
        case BotState::FALLING:
            cellPassed = 0;
            state = next;
            break;
        case BotState::MOVING:
            // Unlike the tower bot, this one rolls anew at each decision, and only when time is
            // short. If 2 seconds are needed and the chance is 0.3, a bot with 1 second left heads
            // for the colour on a roll of 0.5 and runs on with 0.1. Without a manager it simply
            // runs on.
            if (m && m->waitingTimer < needTimeForColor) {
                continueMovingRandom = Random::Value();
                if (continueMovingRandom >= continueMovingChance) {
                    cellPassed = 0;
                    CalculatePathToNextColor();
                    state = BotState::MOVING_TO_COLOR;
                    return;
                }
            }
            CalculateNextCell();
            state = BotState::MOVING;
            break;
        case BotState::MOVING_TO_TOWER:
        case BotState::MOVING_TO_COLOR:
        case BotState::WAITING:
            continueMovingRandom = Random::Value();
            cellPassed = 0;
            if (next == BotState::MOVING_TO_COLOR) CalculatePathToNextColor();
            state = next;
            break;
        default: break;
    }
}

void ColorFinishBot::CalculateNextCell() {
    int column = currentX;
    if (currentX < 0) {
        // Spread over the start row by spawn point.
        switch (spawnedIndex % 5) {
            case 0: column = Random::Range(5, 8); break;
            case 1: column = Random::Range(4, 7); break;
            case 2: column = Random::Range(3, 5); break;
            case 3: column = Random::Range(1, 4); break;
            default: column = Random::Range(0, 3); break;
        }
    } else if (cellPassed % 2 == 0) {
        column = NeighbourColumn(currentX, ColorFinishGenerator::TilesPerRow);
    }
    const int row = currentX < 0 ? 0 : currentY + 2;
    const AINavigationData* nav = navData.Get();
    // With the last row at 20, a bot on row 17 aims for row 19, while one on row 18 would reach 20
    // and goes for the finish. With no finish the old target stays.
    if (row < maxY) targetCellPosition = TilePosition(column, row) + randomOffset;
    else if (nav && nav->finish) targetCellPosition = nav->finish->position();
    destinationX = column;
    destinationY = row;
}

// Looks for the nearest tile of the called colour, counting rows only, so a tile at the far side
// of the own row beats one just ahead. If there is none within 9 rows, the bot's own cell is the
// target.
void ColorFinishBot::CalculatePathToNextColor() {
    const float w = Random::Value();
    const ColorGameManager* m = manager.Get();
    const AINavigationData* nav = navData.Get();
    int dx = currentX, dy = currentY;
    const int called =
        m && m->nextColorIndex ? const_cast<MorvaneFramework::IntVariable*>(m->nextColorIndex)->Value() : 0;
    if (nav) {
        auto it = nav->colorMap.find(called);
        int bestDistance = 10;
        if (it != nav->colorMap.end())
            for (const auto& cell : it->second) {
                const int d = std::abs(cell.y - currentY);
                // The strict comparison keeps the first of equals: from row 5, tiles on rows 8, 3
                // and 7, in that order, give distances 3, 2 and 2, and row 3 wins.
                if (d <= 9 && d < bestDistance) bestDistance = d, dx = cell.x, dy = cell.y;
            }
    }
    // The slip moves the target to a near column and to the same row or the one below. Columns
    // from 4 up keep their column, and row 0 stays row 0.
    if (w < wrongColorChance) {
        switch (dx) {
            case 0: dx = Random::Range(0, 2); break;
            case 1: dx = Random::Range(0, 3); break;
            case 2: dx = Random::Range(1, 4); break;
            case 3: dx = Random::Range(2, 4); break;
            default: break;
        }
        dy = dy > 0 ? Random::Range(dy - 1, dy + 1) : 0;
    }
    destinationX = dx;
    destinationY = dy;
    // Off the tiles with no tile of the colour near: stay where it is.
    targetCellPosition = dx < 0 || dy < 0 ? transform()->position() : TilePosition(dx, dy) + randomOffset;
}

// Only the start of a pause matters here. Its end is ignored because OnColorChanged restarts
// waiting bots, and a bot still roaming before the start isn't disturbed.
void ColorFinishBot::OnWaitingChanged() {
    if (finished) return;
    const ColorGameManager* m = manager.Get();
    const bool paused =
        m && m->isWaitingPaused && const_cast<MorvaneFramework::BoolVariable*>(m->isWaitingPaused)->Value();
    if (paused && (state == BotState::MOVING || state == BotState::MOVING_TO_COLOR)) SetState(BotState::WAITING);
}

void ColorFinishFinish::Awake() {
    assets.Link(OnPlayerEntered, Key(assetKeys, "OnPlayerEntered"), "ColorFinishFinish");
    assets.Link(finishedBots, Key(assetKeys, "finishedBots"), "ColorFinishFinish");
    assets.Link(playerFinishPosition, Key(assetKeys, "playerFinishPosition"), "ColorFinishFinish");
}

// Finished bots are counted before the player's place is read, so after 3 bots the player comes
// 4th. The bots add to the variable their manager gave them, while the place is read from the one
// linked here; both must be the same variable for the place to be right.
void ColorFinishFinish::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    if (auto* bot = object->GetComponent<ColorBotBase>()) {
        // Leaves early so that a second contact can't count the bot twice.
        if (bot->finished) return;
        if (auto* finishBot = dynamic_cast<ColorFinishBot*>(bot); finishBot && finishBot->finishedBots)
            finishBot->finishedBots->SetValue(finishBot->finishedBots->Value() + 1);
        bot->Finish();
    } else if (object->GetComponent<ColorPlayer>()) {
        const int place = finishedBots->Value() + 1;
        playerFinishPosition->SetValue(place);
        Gameplay::ModeLog("ColorFinish", "player finished, place " + std::to_string(place));
        Raise(OnPlayerEntered);
    }
}

void ColorFinishFloor::Awake() {
    assets.Link(OnPlayerLosed, Key(assetKeys, "OnPlayerLosed"), "ColorFinishFloor");
    assets.Link(ShowLosePopup, Key(assetKeys, "ShowLosePopup"), "ColorFinishFloor");
}

// A bot that falls is removed for good, and its OnDestroy gives back its subscriptions. The
// player's object is left alone: the fall is only announced, first as lost and then to the popup.
void ColorFinishFloor::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    if (object->GetComponent<ColorBotBase>()) {
        Gameplay::ModeLog("ColorFinish", object->name() + " fell");
        engine::Object::Destroy(object);
    } else if (object->GetComponent<ColorPlayer>()) {
        SendAnalytics("COLORTOWER_LEVEL_FAILED");
        Gameplay::ModeLog("ColorFinish", "player fell");
        Raise(OnPlayerLosed);
        Raise(ShowLosePopup);
    }
}

}  // namespace ColorModes
