/*
 * Runs a round of the colour game: the manager builds the course, spawns the player and then the
 * bots one by one, counts down from 3, and from then on alternates between calling a colour and a
 * pause in which the blocks of other colours are switched off. Awake links the shared variables
 * and requests the templates, and Update retries Start until those are loaded, so nothing is built
 * before then. Bots follow the cycle through subscriptions to nextColorIndex, isWaitingPaused and
 * OnGameStarted, which Bind makes and which must exist before a bot's first Update. In the other
 * direction, player and bots find their row by casting a ray at the ground and report changes by
 * callback, and the manager turns those rows into the player's place.
 */
#include "gameplay/modes/ColorCycle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/animation/Animator.h"
#include "engine/app/Resources.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render-state/Rendering.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceContent.h"
#include "gameplay/modes/ColorBotTransitions.h"
#include "gameplay/modes/ColorModesDetail.h"
#include "gameplay/modes/ColorTower.h"

namespace ColorModes {

using ZEMTFramework::Core::Random;
using ZEMTFramework::Core::ZEMTDebug;
using namespace detail;

// ---- palette ------------------------------------------------------------------

int ColorsDataSO::RandomIndex() const { return Random::Range(0, Count()); }

// Does not let a failure reach the caller: an exception is logged and whatever was read before it
// is kept. If entry 3 of 5 is malformed, the palette holds entries 0 to 2, and the indices drawn
// later cover just those.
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
    // Guarantees at least one colour, so that index 0 is valid even when nothing could be loaded.
    if (palette.colors.empty()) palette.colors.push_back({engine::Color{1.f, 1.f, 1.f, 1.f}});
    return palette;
}

// Place counts from 1, so the winner loses no penalty. With a base of 10, a place bonus of 50 and
// a penalty of 20, place 1 gives 60, place 3 gives 20, and place 4 gives 10 because its bonus of
// -10 is cut to 0.
int GemsReward(int baseGemsReward, int placeGemsBase, int placeGemsPenalty, int place) {
    return baseGemsReward + std::max(0, placeGemsBase - placeGemsPenalty * (place - 1));
}

// ---- navigation data ----------------------------------------------------------

void AINavigationData::Awake() { assets.Link(maxY, maxYKey, "AINavigationData"); }

// Without a linked variable the height reads as 0.
int AINavigationData::MaxY() const { return maxY ? maxY->Value() : 0; }

std::vector<glm::vec3> AINavigationData::PathToTowerFrom(const glm::vec3& from) const {
    std::vector<glm::vec3> path;
    if (pathToTowerMap.empty()) return path;
    std::size_t at = 0;
    float best = glm::length(pathToTowerMap[0].node - from);
    for (std::size_t i = 1; i < pathToTowerMap.size(); ++i) {
        const float d = glm::length(pathToTowerMap[i].node - from);
        if (d < best) best = d, at = i;
    }
    path.push_back(pathToTowerMap[at].node);
    std::optional<glm::vec3> next = pathToTowerMap[at].next;
    // The size test bounds a map that loops. With two links A to B and B to A, starting at A, the
    // path becomes A, B, A and stops at three nodes, one more than the map has.
    while (next && path.size() <= pathToTowerMap.size()) {
        path.push_back(*next);
        // The match is exact, float by float: a link's next must hold the very coordinates of
        // another link's node. If none matches, the path ends at that point, which has already
        // been added.
        const auto link = std::find_if(pathToTowerMap.begin(), pathToTowerMap.end(),
                                       [&](const PathLink& l) { return l.node == *next; });
        next = link == pathToTowerMap.end() ? std::nullopt : link->next;
    }
    return path;
}

// Cells lie row by row: with 8 columns, (3, 2) is entry 19. The test on x is needed as well as the
// one on the index, because (8, 0) would otherwise pass as entry 8, which is cell (0, 1).
engine::Transform* AINavigationData::At(int x, int y) const {
    const int i = x + y * columns;
    if (x < 0 || x >= columns || y < 0 || i >= static_cast<int>(map.size())) return nullptr;
    return map[i].Get();
}

// ---- the shared manager -------------------------------------------------------

ColorGameManager::ColorGameManager() = default;
ColorGameManager::~ColorGameManager() = default;

// Copies the settings only. Links, handles, timers, loaded templates and the player subscription
// stay at their defaults, so a copy finds its own in Awake and begins unstarted. A new setting has
// to be added to this list, or copies will carry its default value.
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
      assetKeys(other.assetKeys),
      gameStartTimerPath(other.gameStartTimerPath),
      nextColorTimerPath(other.nextColorTimerPath),
      skinsCameraPath(other.skinsCameraPath) {}

void ColorGameManager::Log(const std::string& text) const { Gameplay::ModeLog(LogSource(), text); }

engine::GameObject* ColorGameManager::FindPath(const std::string& path) const {
    return Gameplay::FindOnStage(*gameObject(), path, LogSource());
}

std::string ColorGameManager::AssetKey(const char* field) const { return Key(assetKeys, field); }

void ColorGameManager::ReportCourseMissing(const char* course, const char* pieceName) const {
    ZEMTDebug::LogError(std::string("[") + LogSource() + "] the " + course + " needs its generator, " + pieceName +
                        " template and navigation data");
}

// The shared links come before LinkOwnAssets, so a mode can rely on them there. Templates are only
// requested here; Start checks whether they have arrived.
void ColorGameManager::Awake() {
    LinkAsset(nextColorIndex, "nextColorIndex");
    LinkAsset(playerHeightVar, "playerHeightVar");
    LinkAsset(playerPosition, "playerPosition");
    LinkAsset(totalPlayers, "totalPlayers");
    LinkAsset(spawnedBots, "spawnedBots");
    LinkAsset(isWaitingPaused, "isWaitingPaused");
    LinkAsset(levelTimer, "levelTimer");
    LinkAsset(showBotsPopup, "showBotsPopup");
    LinkAsset(OnGameWaitingStarted, "OnGameWaitingStarted");
    LinkAsset(OnGameStarted, "OnGameStarted");
    LinkOwnAssets();
    colorsData = LoadPalette(palette);
    if (engine::GameObject* nav = FindPath(navDataPath)) navData = nav->GetComponent<AINavigationData>();
    for (const std::string* key : {&playerPrefabKey, &easyBotKey, &mediumBotKey, &hardBotKey}) templates.Request(*key);
    if (engine::GameObject* label = FindPath(gameStartTimerPath))
        gameStartTimerLabel = label->GetComponent<engine::TextLabel>();
    if (engine::GameObject* display = FindPath(nextColorTimerPath)) nextColorTimer = display;
    if (engine::GameObject* camera = FindPath(skinsCameraPath))
        skinsCamera = camera->GetComponent<engine::VirtualCamera>();
}

// Runs again from Update until the templates are done, and the started flag then keeps the course
// from being built twice. The course comes before StartGame, which already places the player on
// it.
void ColorGameManager::Start() {
    if (!started && templates.Done()) {
        started = true;
        BuildCourse();
        StartGame();
    }
}

// The player can outlive the manager, so both kinds of player are told to stop calling it.
void ColorGameManager::OnDestroy() {
    if (auto* p = dynamic_cast<ColorPlayer*>(player.Get())) p->OnHeightChanged.Unsubscribe(playerHeightSubscription);
    if (auto* p = dynamic_cast<ColorFinishPlayer*>(player.Get())) p->OnHeightChanged = nullptr;
}

// Only prepares the round: the plan is made here, but the bots are created later by SpawnBotsStep,
// one at a time from Tick. The state stays WAITING_FOR_BOTS_SPAWN through the start countdown too,
// which keeps the colour cycle in Tick idle until the first call.
void ColorGameManager::StartGame() {
    nextColorTimerShown = false;
    gameStartTimer.clear();
    state = GameState::WAITING_FOR_BOTS_SPAWN;
    Write(levelTimer, 0.f);
    SpawnCoins();
    SpawnPlayer();
    int spawned = 0, total = 0;
    spawnPlan = BotSpawnPlan(spawned, total);
    Write(spawnedBots, 0);
    Write(totalPlayers, total);
    spawnNext = 0;
    spawnWait = 0.f;
    spawning = true;
    OnSpawnStarted();
    Raise(showBotsPopup);
    Log("spawning " + std::to_string(spawnPlan.size()) + " bots for " + std::to_string(total) + " players");
    // The bot counter follows the passes, the player's turn included.
    Write(spawnedBots, spawned);
}

// Clears the list as well as the objects, so a mode that places new coins afterwards starts from
// an empty one. Handles whose coin is already gone are skipped.
void ColorGameManager::SpawnCoins() {
    for (const auto& coin : spawnedCoins)
        if (engine::GameObject* object = coin.Get()) engine::Object::Destroy(object);
    spawnedCoins.clear();
}

// Gives each bot a kind and a spawn index, stepping over the player's index. With 2 easy, 1
// medium, 2 hard and the player at 1, the plan is easy at 0, 2 and 3, medium at 4 and hard at 5:
// five bots, with spawned and total both 6 as they include the player.
std::vector<std::pair<int, int>> ColorGameManager::BotSpawnPlan(int& spawned, int& total) const {
    const int P = playerSpawnIndex;
    int E = easyBotsCount, M = mediumBotsCount, H = hardBotsCount;
    total = E + M + H + 1;
    spawned = 0;
    std::vector<std::pair<int, int>> plan;
    int easySpawned = 0, mediumSpawned = 0;
    for (int e = 0; e < E; ++e) {
        ++easySpawned;
        ++spawned;
        // The loop rereads E, so meeting the player's index lengthens this pass by two: one step
        // makes up for the skipped index and one adds a bot. E is a local copy, so the setting
        // itself keeps its value.
        if (e == P) E += 2;
        else plan.emplace_back(0, e);
    }
    for (int e = easySpawned; e < easySpawned + M; ++e) {
        ++mediumSpawned;
        ++spawned;
        if (e == P) M += 2;
        else plan.emplace_back(1, e);
    }
    // Ends one short of H, which balances the extra bot gained in the pass that met the player. In
    // the example above this pass runs from 5 to below 4 + 1 + 2 - 1 = 6, so it yields a single
    // hard bot.
    for (int e = easySpawned + mediumSpawned; e < easySpawned + mediumSpawned + H - 1; ++e) {
        ++spawned;
        if (e == P) H += 2;
        else plan.emplace_back(2, e);
    }
    return plan;
}

void ColorGameManager::SpawnPlayer() {
    engine::GameObject* prefab = templates.Root(playerPrefabKey, LogSource());
    if (!prefab || !HasPlayerSpawnPoint()) return;
    engine::GameObject* spawned =
        engine::Instantiate(*prefab, spawnPoints[playerSpawnIndex], glm::quat(1.f, 0.f, 0.f, 0.f));
    TakePlayer(*spawned);
    if (engine::VirtualCamera* camera = skinsCamera.Get()) {
        camera->follow = spawned->transform();
        camera->lookAt = spawned->transform();
        Log("the skins camera follows the player");
    }
}

// Logs the error itself, so a caller only has to return on false.
bool ColorGameManager::HasPlayerSpawnPoint() const {
    if (playerSpawnIndex >= 0 && playerSpawnIndex < static_cast<int>(spawnPoints.size())) return true;
    ZEMTDebug::LogError(std::string("[") + LogSource() + "] no spawn point for the player");
    return false;
}

void ColorGameManager::TakePlayer(engine::GameObject& spawned) {
    // A second spawn hands back the same player: listen to it once.
    if (auto* old = dynamic_cast<ColorPlayer*>(player.Get()))
        old->OnHeightChanged.Unsubscribe(playerHeightSubscription);
    // Forgets the old subscription, so that the one kept here belongs to the current player or to
    // none.
    playerHeightSubscription = {};
    player = spawned.GetComponent<ColorPlayerBase>();
    // The callback holds a handle instead of a bare pointer, so a row change reported after the
    // manager is gone does nothing.
    engine::Handle<ColorGameManager> self = this;
    const auto heard = [self] {
        if (auto* m = self.Get()) m->OnPlayerHeightChanged();
    };
    if (auto* p = dynamic_cast<ColorPlayer*>(player.Get()))
        playerHeightSubscription = p->OnHeightChanged.Subscribe(heard);
    if (auto* p = dynamic_cast<ColorFinishPlayer*>(player.Get())) p->OnHeightChanged = heard;
    Log("player at spawn point " + std::to_string(playerSpawnIndex));
}

void ColorGameManager::SetUpBot(ColorBotBase& bot, int) {
    // A tower bot's speed varies by a twentieth either way.
    if (dynamic_cast<ColorBot*>(&bot)) {
        // For the default speed of 2 the margin is 0.1, so the bot ends up between 1.9 and 2.1.
        const float v = bot.MoveSpeed;
        bot.MoveSpeed = Random::Range(v - v / 20.f, v + v / 20.f);
    }
    bot.Bind(this, navData.Get());
}

// Creates at most one bot per call, the first at once and the others at least 0.1 seconds apart.
// The wait is set anew instead of added to, so a long frame delays bots and does not release
// several together. The call after the last bot closes the phase and opens the countdown.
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
        countdown = 3.f;
        gameStartTimer = "3";
        Log("countdown 3");
        return;
    }
    const auto [kind, index] = spawnPlan[spawnNext++];
    const std::string& key = kind == 0 ? easyBotKey : kind == 1 ? mediumBotKey : hardBotKey;
    engine::GameObject* prefab = templates.Root(key, LogSource());
    if (prefab && index < static_cast<int>(spawnPoints.size())) {
        engine::GameObject* bot = engine::Instantiate(*prefab, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        bot->transform()->SetPosition(spawnPoints[index]);
        bot->SetName(bot->name() + " " + std::to_string(index));
        if (auto* b = bot->GetComponent<ColorBotBase>()) {
            SetUpBot(*b, index);
            engine::Handle<ColorGameManager> self = this;
            engine::Handle<ColorBotBase> handle = b;
            // Subscribes after SetUpBot, so the bot is already bound when its first row change
            // arrives. Both ends are handles, and OnBotHeightChanged ignores a bot that no longer
            // exists.
            b->OnHeightChanged.Subscribe([self, handle] {
                if (auto* m = self.Get()) m->OnBotHeightChanged(handle.Get());
            });
        }
    } else if (prefab) {
        ZEMTDebug::LogError(std::string("[") + LogSource() + "] no spawn point " + std::to_string(index));
    }
    spawnWait = 0.1f;
}

// The text "3" was set when the countdown began, so only 2 and 1 are shown from here. Each stays
// for one second: 2 from 2.0 seconds left, 1 from 1.0, and at 0 the label is emptied, which hides
// it.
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
        // The start is raised before the first colour is called, so bots handle OnGameStart before
        // they hear of a colour.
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

void ColorGameManager::Update() {
    if (!started) {
        Start();
        return;
    }
    Tick(engine::Time::deltaTime());
    ShowTimers();
}

// Compares each display with what it last showed and touches it only on a change. The shown flag
// of the call display starts as true, so the first pass hides that display even if the scene had
// it visible.
void ColorGameManager::ShowTimers() {
    if (engine::TextLabel* label = gameStartTimerLabel.Get(); label && shownStartTimer != gameStartTimer) {
        shownStartTimer = gameStartTimer;
        label->SetText(gameStartTimer);
        label->gameObject()->SetActive(!gameStartTimer.empty());
    }
    engine::GameObject* display = nextColorTimer.Get();
    if (!display) return;
    if (shownNextColorTimer != nextColorTimerShown) {
        shownNextColorTimer = nextColorTimerShown;
        display->SetActive(nextColorTimerShown);
    }
    const int seconds = static_cast<int>(ElapsedTimeToRemoveBlock());
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    if (auto* label = display->GetComponentInChildren<engine::TextLabel>(true)) label->SetText(std::to_string(seconds));
}

void ColorGameManager::Tick(float dt) {
    if (spawning) SpawnBotsStep(dt);
    else if (countingDown) CountdownStep(dt);
    // A pause holds back only what follows, the level timer and the colour cycle. Spawning and the
    // start countdown above it carry on.
    if (managerPaused) return;
    // Runs in every unpaused frame, which includes the spawning and the start countdown.
    if (levelTimer) levelTimer->SetValue(levelTimer->Value() + dt);
    if (state == GameState::GAMEPLAY_PAUSE) {
        pauseTimer -= dt;
        if (pauseTimer <= 0.f) SwitchFromGameplayPauseToWaiting();
    } else if (state == GameState::WAITING_FOR_BLOCK_REMOVES) {
        waitingTimer -= dt;
        const int whole = static_cast<int>(waitingTimer);  // toward zero
        // Writes once per whole second. A call of 5 seconds drops to 4 on its first counted frame,
        // since 4.98 is cut to 4, and reads 0 throughout its last second.
        if (whole != lastElapsed) {
            lastElapsed = whole;
            WriteElapsed(whole);
        }
        if (CallEnded()) SwitchFromWaitingToGameplayPause();
    }
}

int ColorGameManager::DrawNextColor() const { return colorsData.RandomIndex(); }

void ColorGameManager::SwitchFromGameplayPauseToWaiting() {
    // All blocks are back before the pause flag and the new colour are written, so a listener that
    // reacts at once finds the complete course.
    EnableBlocks();
    Write(isWaitingPaused, false);
    state = GameState::WAITING_FOR_BLOCK_REMOVES;
    waitingTimer = static_cast<float>(waitingForRemoveBlockDuration);
    // A repeated colour changes nothing, so no listener hears of it.
    const int next = DrawNextColor();
    if (nextColorIndex && nextColorIndex->Value() != next) nextColorIndex->SetValue(next);
    // Set together with the value written below, so that Tick does not write the full duration a
    // second time.
    lastElapsed = waitingForRemoveBlockDuration;
    WriteElapsed(waitingForRemoveBlockDuration);
    nextColorTimerShown = true;
    Log("colour " + std::to_string(next) + " called");
}

// The blocks go first and the flag is raised after, so a bot told of the pause already faces the
// reduced course. The called colour stays in nextColorIndex through the pause.
void ColorGameManager::SwitchFromWaitingToGameplayPause() {
    DisableBlocks();
    state = GameState::GAMEPLAY_PAUSE;
    Write(isWaitingPaused, true);
    pauseTimer = gameplayPauseDuraion;
    nextColorTimerShown = false;
    Log("colour " + std::to_string(nextColorIndex ? nextColorIndex->Value() : 0) + " enforced");
}

void ColorGameManager::EnableBlocks() {
    for (auto& block : colorElements)
        if (ColorElement* b = block.Get()) b->gameObject()->SetActive(true);
}

void ColorGameManager::DisableBlocks() {
    // Without the linked variable, colour 0 counts as the called one.
    const int called = nextColorIndex ? nextColorIndex->Value() : 0;
    for (auto& block : colorElements)
        if (ColorElement* b = block.Get(); b && b->colorIndex != called) b->gameObject()->SetActive(false);
}

// Touches the display only during a call, as it is already hidden in the gameplay pause. Pauses do
// not add up: a single resume ends them.
void ColorGameManager::OnGamePause() {
    managerPaused = true;
    if (state == GameState::WAITING_FOR_BLOCK_REMOVES) nextColorTimerShown = false;
}

// Brings the display back only if a call was running, so resuming in the gameplay pause does not
// reveal it early.
void ColorGameManager::OnGameResume() {
    managerPaused = false;
    if (state == GameState::WAITING_FOR_BLOCK_REMOVES) nextColorTimerShown = true;
}

void ColorGameManager::OnPlayerHeightChanged() {
    if (ColorPlayerBase* p = player.Get()) playerHeight = p->y;
    Write(playerHeightVar, playerHeight);
    CalculatePlayerPosition();
    Log("player on row " + std::to_string(playerHeight) + ", place " +
        std::to_string(playerPosition ? playerPosition->Value() : 0));
}

// A bot enters the ranking with its first report and keeps its entry from then on. The pointer
// serves only as a key, and the ranking reads just the stored row.
void ColorGameManager::OnBotHeightChanged(ColorBotBase* bot) {
    if (!bot) return;
    botHeight[bot] = bot->currentY;
    CalculatePlayerPosition();
}

// Only bots strictly above the player count, so ties go to the player. With the player on row 4
// and bots on 6, 4 and -1, the place is 2.
void ColorGameManager::CalculatePlayerPosition() {
    int above = 0;
    for (const auto& [bot, row] : botHeight)
        if (row > playerHeight) ++above;
    Write(playerPosition, 1 + above);
}

// ---- the player ---------------------------------------------------------------

ColorPlayerBase::ColorPlayerBase(const ColorPlayerBase& other)
    : engine::Behaviour(other),
      GroundedOffset(other.GroundedOffset),
      GroundedRadius(other.GroundedRadius),
      GroundLayers(other.GroundLayers) {}

void ColorPlayerBase::Update() { GroundTest(); }

void ColorPlayerBase::GroundTest() {
    const bool wasGrounded = Grounded;
    engine::RaycastHit hit;
    const glm::vec3 origin = transform()->position() + glm::vec3(0.f, -GroundedOffset, 0.f);
    Grounded = engine::Physics::Raycast(origin, glm::vec3(0.f, -1.f, 0.f), hit, GroundedRadius, GroundLayers,
                                        engine::QueryTriggerInteraction::Ignore);
    if (!Grounded) return;
    if (auto* block = hit.collider->gameObject()->GetComponent<ColorElement>()) {
        if (block->y != y) {
            y = block->y;
            HeightChanged();
        }
    } else if (!wasGrounded) {
        // Applies only on landing. A player who walks from a block onto other ground without
        // leaving it keeps the block's row. At -5 the player ranks below even an airborne bot,
        // whose row is -1.
        y = OffTheBlocks;
        HeightChanged();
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

// Meant for one call per bot, as a second would overwrite the stored subscriptions without ending
// the first. It must come before the bot's first Update, which reads the navigation data set here.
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
    // This listener is not kept for Unbind. The handle and the finished test make it do nothing
    // for a bot that is gone or done.
    if (owner && owner->OnGameStarted)
        owner->OnGameStarted->AddListener([self] {
            if (auto* b = self.Get(); b && !b->finished) b->OnGameStart();
        });
}

// The variables are reached through the manager, so once it is gone only the stored subscriptions
// are cleared.
void ColorBotBase::Unbind() {
    if (ColorGameManager* m = manager.Get()) {
        if (m->nextColorIndex) m->nextColorIndex->OnValueChanged.Unsubscribe(colorSubscription);
        if (m->isWaitingPaused) m->isWaitingPaused->OnValueChanged.Unsubscribe(waitingSubscription);
    }
    colorSubscription = waitingSubscription = {};
}

void ColorBotBase::OnDestroy() { Unbind(); }

// A bot heading for the old colour, or waiting on it, goes back to MOVING. Other states, such as
// following the path to the tower, are not interrupted.
void ColorBotBase::OnColorChanged() {
    if (!finished && (state == BotState::MOVING_TO_COLOR || state == BotState::WAITING)) SetState(BotState::MOVING);
}

// With no such tile it returns the bot's own position, a target that StepToTarget counts as
// reached at once.
glm::vec3 ColorBotBase::TilePosition(int x, int y) const {
    const AINavigationData* nav = navData.Get();
    engine::Transform* tile = nav ? nav->At(x, y) : nullptr;
    return tile ? tile->position() : transform()->position();
}

void ColorBotBase::Update() {
    if (finished) return;
    // Setup waits for the first frame because the bot is bound only after it has been
    // instantiated.
    if (!firstFrameDone) {
        firstFrameDone = true;
        controller = gameObject()->GetComponent<engine::CharacterController>();
        _jumpTimeoutDelta = JumpTimeout;
        _fallTimeoutDelta = FallTimeout;
        if (const AINavigationData* nav = navData.Get()) maxY = nav->MaxY();
        animator = gameObject()->GetComponentInChildren<engine::Animator>();
        _animIDSpeed = engine::Animator::NameId("Speed");
        _animIDGrounded = engine::Animator::NameId("Grounded");
        _animIDJump = engine::Animator::NameId("Jump");
        _animIDFreeFall = engine::Animator::NameId("FreeFall");
        _animIDMotionSpeed = engine::Animator::NameId("MotionSpeed");
        if (engine::Animator* a = animator.Get()) a->SetBool(_animIDGrounded, Grounded);
        const int layer = gameObject()->layer();
        // The exemption covers whole layers and not just this bot, so layer 0 is left out:
        // otherwise everything on it would stop colliding with each other.
        if (passThrough && layer != 0) {
            engine::Physics::IgnoreLayerCollision(layer, layer);
            if (playerLayer != 0) engine::Physics::IgnoreLayerCollision(layer, playerLayer);
        }
        FirstFrame();
    }
    // GroundTest may change the state inside a case, yet the case chosen at the start still
    // finishes. Standing cases call Move with no direction because Move also applies the vertical
    // speed; without it the body would hang in the air.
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
    // A bot can finish during the switch, and its gravity is then skipped. Gravity comes after the
    // move, so a change in vertical speed shows in the next frame.
    if (!finished) ApplyGravity();
    ReportAnimation();
}

void ColorBotBase::ReportAnimation() {
    // What the body's animator made of the values: the first time it enters
    // each state after its first.
    const engine::Animator* a = animator.Get();
    if (!a || a->currentStateName() == animationState) return;
    const bool first = animationState.empty();
    animationState = a->currentStateName();
    // Each animation state is logged at most once per bot, and the very first is only remembered.
    if (std::find(animationStatesSeen.begin(), animationStatesSeen.end(), animationState) != animationStatesSeen.end())
        return;
    animationStatesSeen.push_back(animationState);
    if (first) return;
    char values[64];
    std::snprintf(values, sizeof values, "Speed %.2f, MotionSpeed %.2f", a->GetFloat(_animIDSpeed),
                  a->GetFloat(_animIDMotionSpeed));
    Gameplay::ModeLog("ColorBot", gameObject()->name() + " animates " + animationState + " (" + values +
                                      (a->GetBool(_animIDGrounded) ? ", grounded" : ", in the air") + ")");
}

// Grounded starts as true, so a bot spawned in the air reports row -1 on its first test and is
// treated as landing when it touches down. The finish and other-ground branches run on every
// grounded test there, not just on landing.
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
        // Unlike the player, a bot loses its row as soon as it leaves the ground, so it drops in
        // the ranking until it lands.
        currentX = currentY = -1;
        OnHeightChanged.Invoke();
    }
    if (engine::Animator* a = animator.Get()) a->SetBool(_animIDGrounded, Grounded);
}

void ColorBotBase::Move(const glm::vec3& direction, float targetSpeed) {
    const float dt = engine::Time::deltaTime();
    const float current = controller ? glm::length(glm::vec2(controller->velocity().x, controller->velocity().z)) : 0.f;
    // The share of the speed gap closed this frame. At 0.02 seconds and a rate of 10 it is 0.2, so
    // going from 0 towards 2 gives 0.4. The upper bound of 1 keeps a long frame from overshooting
    // the target.
    const float k = std::clamp(dt * SpeedChangeRate, 0.f, 1.f);
    if (current < targetSpeed - 0.1f || current > targetSpeed + 0.1f)
        _speed = std::nearbyint((current + (targetSpeed - current) * k) * 1000.f) / 1000.f;
    else _speed = targetSpeed;
    _animationBlend += (targetSpeed - _animationBlend) * k;
    glm::vec3 flat(direction.x, 0.f, direction.z);
    const float length = glm::length(flat);
    // Guards the division: a zero direction stays zero, which halts the body sideways even while
    // _speed is still easing down.
    if (length > 1e-5f) flat /= length;
    else flat = glm::vec3(0.f);
    if (_speed != 0.f && length > 1e-5f) {
        // The angle is measured from +z towards +x, so a bot moving along +x faces 90 degrees.
        _targetRotation = glm::degrees(std::atan2(flat.x, flat.z));
        const float yaw = glm::degrees(glm::eulerAngles(transform()->rotation()).y);
        const float turned = SmoothDampAngle(yaw, _targetRotation, _rotationVelocity, RotationSmoothTime, dt);
        transform()->SetRotation(glm::angleAxis(glm::radians(turned), glm::vec3(0.f, 1.f, 0.f)));
    }
    const glm::vec3 motion = flat * _speed * dt + glm::vec3(0.f, _verticalVelocity * dt, 0.f);
    if (controller) controller->Move(motion);
    else transform()->Translate(motion);
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat(_animIDSpeed, _animationBlend);
        a->SetFloat(_animIDMotionSpeed, MotionSpeed());
    }
}

void ColorBotBase::ApplyGravity() {
    const float dt = engine::Time::deltaTime();
    engine::Animator* a = animator.Get();
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (a) {
            a->SetBool(_animIDJump, false);
            a->SetBool(_animIDFreeFall, false);
        }
        // Keeps a light downward push instead of letting speed build up while standing. Starting
        // from -2, a frame of 0.02 seconds adds -0.3, and the next grounded frame sets it back to
        // -2.
        if (_verticalVelocity < 0.f) _verticalVelocity = -2.f;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        // The free-fall animation waits for FallTimeout, 0.15 seconds by default, so a short gap
        // between blocks does not trigger it.
        if (_fallTimeoutDelta >= 0.f) _fallTimeoutDelta -= dt;
        else if (a) a->SetBool(_animIDFreeFall, true);
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void ColorBotBase::StepToTarget() {
    glm::vec3 to = targetCellPosition - transform()->position();
    to.y = 0.f;
    if (glm::length(to) > ArrivalDistance) {
        Move(to, MoveSpeed);
        return;
    }
    Move(glm::vec3(0.f), 0.f);
    if (state == BotState::MOVING) {
        ++cellPassed;
        // Setting MOVING again is deliberate: the call tells the mode that a cell was reached,
        // with cellPassed already raised.
        SetState(BotState::MOVING);
    } else {
        SetState(BotState::WAITING);
    }
}

// Drops every leading node that is already within reach, so closely spaced nodes can go in one
// frame. Once the path is empty, the cycle decides what follows: WAITING during a gameplay pause,
// MOVING during a call.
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
    if (IsColorWaitingPaused(manager.Get())) SetState(BotState::WAITING);
    else SetState(BotState::MOVING);
}

void ColorBotBase::Finish() {
    // The largest int puts the bot above any row the player can stand on, and the ranking keeps it
    // after the bot is switched off. With two bots finished, the player's place is 3 at best. The
    // row has to be reported before the object is deactivated.
    currentY = 2147483647;
    OnHeightChanged.Invoke();
    finished = true;
    Gameplay::ModeLog("ColorBot", gameObject()->name() + " finished");
    gameObject()->SetActive(false);
}

}  // namespace ColorModes
