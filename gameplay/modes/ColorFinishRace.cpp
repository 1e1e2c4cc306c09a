/*
 * Runs the finish race from building the course to the player's win or fall. StartGame seeds the
 * random draws, has the generator lay the rows and then hands over to the shared game flow. The
 * generator fills the navigation data (tile map, cells by colour, top row, finish), and the bots
 * read it to pick their targets. Triggers at the finish and on the floor end a runner's race, and
 * they report through shared variables and event channels. The finished-bot counter links these
 * parts: it is reset at the start, raised by arriving bots and read to place the player.
 */
#include "gameplay/modes/ColorFinishRace.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Resources.h"
#include "engine/base/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render-state/Rendering.h"
#include "game/services/ServiceContent.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/coins/Coins.h"
#include "gameplay/modes/ColorBotTransitions.h"
#include "gameplay/modes/ColorModesDetail.h"

namespace ColorModes {

using ZEMTFramework::Core::Random;
using ZEMTFramework::Core::ZEMTDebug;
using namespace detail;

// ---- the finish race ----------------------------------------------------------

engine::Transform* ColorFinishGenerator::TowerParent() {
    return ParentAt(*this, towerParentPath, "ColorFinishGenerator");
}

// Builds n rows and rewrites the navigation data to match. Tiles are numbered in the order
// BlocksOf returns them, so a row template needs TilesPerRow blocks for a tile's y to equal its
// row.
void ColorFinishGenerator::Generate(int n, engine::GameObject& row, engine::GameObject* finishTemplate,
                                    const ColorsDataSO& colors, AINavigationData& nav, ColorGameManager& manager) {
    Count = n;
    engine::Transform* parent = TowerParent();
    // Old rows go first, so a second build does not stack on the previous course.
    ClearChildren(*parent);
    nav.columns = TilesPerRow;
    // A negative n is clamped here, because the cast to an unsigned size would otherwise ask for a
    // huge map.
    nav.map.assign(static_cast<std::size_t>(std::max(0, n)) * TilesPerRow, nullptr);
    nav.colorMap.clear();
    // maxY is the index of the top row, not the row count: 20 rows give 19.
    Write(nav.maxY, n - 1);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 at(0.f, 0.f, RowSpacing * i);
        engine::GameObject* clone = engine::Instantiate(row, at, glm::quat(1.f, 0.f, 0.f, 0.f));
        for (ColorElement* tile : BlocksOf(*clone->transform())) {
            tile->colorIndex = colors.RandomIndex();
            // The running number k becomes a cell: k = 13 gives x = 5, y = 1, stored in the map at
            // 5 + 1 * 8 = 13.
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
        // Set again after parenting, so that the row's offset is measured in the parent's space.
        clone->transform()->SetLocalPosition(at);
        if (i == n - 1) SpawnFinish(i, finishTemplate, nav);
    }
    // Comes after the loop, when every row already hangs under the parent that is passed on.
    HandBlocks(*parent, manager);
}

void ColorFinishGenerator::SpawnFinish(int lastRow, engine::GameObject* finishTemplate, AINavigationData& nav) {
    if (!finishTemplate) return;
    engine::Transform* parent = TowerParent();
    // The finish stands past the last row: with 20 rows, 3 * 19 + 13.5 = 70.5 along z.
    const glm::vec3 at(0.f, 0.f, RowSpacing * lastRow + FinishDistance);
    engine::GameObject* f = engine::Instantiate(*finishTemplate, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    f->transform()->SetLocalScale(finishScale);
    f->transform()->SetParent(parent, false);
    f->transform()->SetLocalPosition(at);
    // This last shift is in world space along the finish's own forward, so it has to follow the
    // parenting, which can turn that direction.
    f->transform()->SetPosition(f->transform()->position() + f->transform()->forward() * finishForwardOffset);
    nav.finish = f->transform();
}

void ColorFinishManager::LinkOwnAssets() {
    LinkAsset(elapsedTimeToRemoveBlock, "elapsedTimeToRemoveBlock");
    LinkAsset(finishedBots, "finishedBots");
    LinkAsset(closePopup, "closePopup");
    LinkAsset(showTimerPopup, "showTimerPopup");
    RequestCourseTemplates<ColorFinishGenerator>();
    if (!coinPrefab.empty()) templates.Request(coinPrefab);
    // A spawner that is already set wins over the path lookup.
    if (!playerSpawner)
        if (engine::GameObject* s = FindPath(playerSpawnerPath))
            playerSpawner = s->GetComponent<ColorTower::PlayerSpawner>();
    if (const auto text = engine::Resources::LoadText(botNamesKey)) ReadBotNamesToList(*text);
    else ZEMTDebug::LogError("[ColorFinish] no bot names \"" + botNamesKey + "\"; the bots go unnamed");
}

// Each line becomes one name. Even a text without a line break yields one entry, so the list is
// not empty after this runs; it stays empty only when the file did not load.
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

int ColorFinishManager::DrawNextColor() const {
    // Every call names a new colour; a palette of one colour has no other, so
    // it repeats.
    const int previous = nextColorIndex ? nextColorIndex->Value() : -1;
    // Returning early also keeps the loop below from spinning forever, since a single colour could
    // never differ from the previous one.
    if (colorsData.Count() < 2) return colorsData.RandomIndex();
    int next = previous;
    while (next == previous) next = colorsData.RandomIndex();
    return next;
}

// The order matters: seeding comes before the row count, tile colours and spawn index are drawn,
// and the course stands before the shared start runs.
void ColorFinishManager::StartGame() {
    if (seedFromClock) {
        // The seed is the clock's milliseconds modulo 1000, so there are 1000 possible seeds. With
        // seedFromClock off, the generator keeps whatever state it already has, which lets a
        // caller fix the draws.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Random::Seed(
            static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000));
    }
    BuildCourseRows();
    // Cleared for each race, because the player's place is computed from this count.
    Write(finishedBots, 0);
    startBorder = true;
    // Draws 0 to 19. SpawnPlayer asks HasPlayerSpawnPoint before it uses this as an index.
    playerSpawnIndex = Random::Range(0, 20);
    ColorGameManager::StartGame();
}

void ColorFinishManager::SpawnCoins() {
    ColorGameManager::SpawnCoins();
    if (coinSpacing <= 0) return;
    engine::GameObject* coin = coinTemplate ? coinTemplate.Get() : templates.Root(coinPrefab, LogSource());
    const AINavigationData* nav = navData.Get();
    if (!coin || !nav) return;
    const int top = nav->MaxY();
    // Starting at coinSpacing leaves the first row bare, and the top row is excluded: spacing 5
    // with top row 20 gives rows 5, 10 and 15.
    for (int row = coinSpacing; row < top; row += coinSpacing) {
        const engine::Transform* tile = nav->At(Random::Range(0, ColorFinishGenerator::TilesPerRow), row);
        // A cell without a tile costs that row its coin; no other column is tried.
        if (!tile) continue;
        engine::GameObject* placed =
            engine::Instantiate(*coin, tile->position() + glm::vec3(0.f, offsetY, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        if (auto* paying = placed->GetComponent<Parkour::Coin>()) paying->amount = coinAmount;
        spawnedCoins.emplace_back(placed);
    }
    Log(std::to_string(spawnedCoins.size()) + " coins on the course, " + std::to_string(coinAmount) + " each");
}

// Does nothing, because StartGame lays the rows itself through BuildCourseRows once the seed is
// set.
void ColorFinishManager::BuildCourse() {}

void ColorFinishManager::BuildCourseRows() {
    engine::GameObject* row = nullptr;
    auto* generator = ReadyGenerator<ColorFinishGenerator>(row, "course", "row");
    if (!generator) return;
    // The upper bound is exclusive, so a drawn course has 20 to 79 rows.
    const int n = rows > 0 ? rows : Random::Range(MinRows, MaxRowsExclusive);
    generator->Generate(n, *row, templates.Root(generator->finishKey, LogSource()), colorsData, *navData, *this);
    Log("course of " + std::to_string(n) + " rows, " + std::to_string(colorElements.size()) + " tiles");
}

void ColorFinishManager::SpawnPlayer() {
    ColorTower::PlayerSpawner* spawner = playerSpawner.Get();
    if (!spawner) {
        ZEMTDebug::LogError("[ColorFinish] no player spawner; the race runs without a player");
        return;
    }
    if (!HasPlayerSpawnPoint()) return;
    if (engine::GameObject* spawned = spawner->SpawnAtPosition(spawnPoints[playerSpawnIndex])) TakePlayer(*spawned);
}

// Bots of another type fall back to the shared setup; race bots also get a name, a spawn index and
// the finish counter.
void ColorFinishManager::SetUpBot(ColorBotBase& bot, int spawnIndex) {
    auto* finishBot = dynamic_cast<ColorFinishBot*>(&bot);
    if (!finishBot) {
        ColorGameManager::SetUpBot(bot, spawnIndex);
        return;
    }
    finishBot->Init(this, navData.Get(), GetRandomName());
    // The spawn points double as the places a bot strolls between until the race starts.
    finishBot->randomPath = spawnPoints;
    finishBot->spawnedIndex = spawnIndex;
    finishBot->finishedBots = finishedBots;
}

void ColorFinishManager::OnSpawnStarted() {}

void ColorFinishManager::OnSpawnEnded() {}

// The border flag is up from StartGame until the countdown ends, and the timer popup is shown for
// the countdown alone.
void ColorFinishManager::OnCountdownStarted() {
    SendAnalytics("COLORTOWER_BOTS_WAITING_ENDED");
    Raise(showTimerPopup);
    startBorder = true;
}

void ColorFinishManager::OnCountdownEnded() {
    startBorder = false;
    Raise(closePopup);
}

float ColorFinishManager::ElapsedTimeToRemoveBlock() const {
    return const_cast<MorvaneFramework::FloatVariable*>(elapsedTimeToRemoveBlock)->Value();
}

void ColorFinishManager::WriteElapsed(int seconds) { Write(elapsedTimeToRemoveBlock, static_cast<float>(seconds)); }

// Gives one bot its name and its personal variation. Bind comes last, when the offset and speed
// are already drawn.
void ColorFinishBot::Init(ColorGameManager* owner, AINavigationData* nav, const std::string& name) {
    displayName = name;
    // The bot's own label (a copied link would name the template's).
    engine::Transform* label = transform()->Find(nameTextPath);
    NameText = label ? label->gameObject()->GetComponent<engine::TextLabel>() : nullptr;
    if (engine::TextLabel* text = NameText.Get()) {
        text->SetText(name);
        text->gameObject()->SetActive(true);
        Gameplay::ModeLog("ColorFinish", gameObject()->name() + " wears the name \"" + name + "\"");
    }
    // Drawn once per bot and added to every tile target, so bots sent to the same tile do not all
    // aim at one point.
    randomOffset =
        glm::vec3(Random::Range(-randomXoffset, randomXoffset), 0.f, Random::Range(-randomxZoffset, randomxZoffset));
    // Varies the pace by a fifth either way: a speed of 2 gives 1.6 to 2.4.
    MoveSpeed = Random::Range(0.8f * speed, 1.2f * speed);
    Bind(owner, nav);
}

void ColorFinishBot::FirstFrame() { PickRoamingTarget(); }

void ColorFinishBot::PickRoamingTarget() {
    // With no points, _randomMoving stays false, so BeforeStart simply tries again on its next
    // call.
    if (randomPath.empty()) return;
    const glm::vec3 point = randomPath[Random::Range(0, static_cast<int>(randomPath.size()))];
    randomTargetDirection = point - transform()->position();
    _randomMoving = true;
}

// Strolls between random spawn points. One call picks a point, later calls walk towards it, and
// arriving clears the flag so that the following call picks another.
void ColorFinishBot::BeforeStart() {
    if (!_randomMoving) {
        PickRoamingTarget();
        return;
    }
    // Within 2 units counts as arrived, so the bot need not hit the point exactly.
    if (glm::length(randomTargetDirection) <= 2.f) {
        _randomMoving = false;
        Move(glm::vec3(0.f), 0.f);
        return;
    }
    Move(randomTargetDirection, MoveSpeed);
    // randomTargetDirection holds the way still to go. It shrinks by the estimated step along the
    // bot's facing; the distance is not measured again from its position.
    randomTargetDirection -= transform()->forward() * speed * engine::Time::deltaTime();
}

void ColorFinishBot::OnGameStart() { SetState(BotState::MOVING); }

// States other than MOVING go to the shared handler, which receives the route to the called colour
// as a callback. MOVING itself chooses between running on and turning to the colour.
void ColorFinishBot::SetState(BotState next) {
    const ColorBotRoutes routes{[this] { CalculatePathToNextColor(); }, {}};
    if (next != BotState::MOVING) {
        EnterSharedBotState(*this, next, routes);
        return;
    }
    const ColorGameManager* m = manager.Get();
    // Only when the call is about to run out does the bot gamble. With a continueMovingChance of
    // 0.3, a draw of 0.5 heads for the colour, while 0.2 takes another step up the course.
    if (m && m->waitingTimer < needTimeForColor) {
        continueMovingRandom = Random::Value();
        if (continueMovingRandom >= continueMovingChance) {
            HeadForNextColor(*this, routes);
            return;
        }
    }
    CalculateNextCell();
    state = BotState::MOVING;
}

// Picks the next cell on the way to the finish. A negative currentX means the bot is not on the
// tiles yet and has to enter at row 0.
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
    // Each step aims two rows ahead, so from row 4 the target is row 6.
    const int row = currentX < 0 ? 0 : currentY + 2;
    const AINavigationData* nav = navData.Get();
    // Once the step would reach maxY, the bot heads for the finish itself, without its random
    // offset. The destination cell below is still recorded.
    if (row < maxY) targetCellPosition = TilePosition(column, row) + randomOffset;
    else if (nav && nav->finish) targetCellPosition = nav->finish->position();
    destinationX = column;
    destinationY = row;
}

// Targets the nearest tile of the called colour, counting rows only, and sometimes errs on
// purpose. The current cell is the fallback when no such tile is near.
void ColorFinishBot::CalculatePathToNextColor() {
    const float w = Random::Value();
    const ColorGameManager* m = manager.Get();
    const AINavigationData* nav = navData.Get();
    int dx = currentX, dy = currentY;
    const int called =
        m && m->nextColorIndex ? const_cast<MorvaneFramework::IntVariable*>(m->nextColorIndex)->Value() : 0;
    if (nav) {
        auto it = nav->colorMap.find(called);
        // Starting at 10 limits the search to 9 rows either way. From row 12, tiles in rows 9 and
        // 14 are 3 and 2 away, so row 14 wins; on a tie the first one listed stays.
        int bestDistance = 10;
        if (it != nav->colorMap.end())
            for (const auto& cell : it->second) {
                const int d = std::abs(cell.y - currentY);
                if (d <= 9 && d < bestDistance) bestDistance = d, dx = cell.x, dy = cell.y;
            }
    }
    // A mistake nudges the target: column 2 becomes 1, 2 or 3, and row 5 becomes 4 or 5. The nudge
    // can still land on the original tile.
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

// Only bots on the move are stopped by the pause; a finished bot or one in another state keeps its
// state.
void ColorFinishBot::OnWaitingChanged() {
    if (finished) return;
    const bool paused = IsColorWaitingPaused(manager.Get());
    if (paused && (state == BotState::MOVING || state == BotState::MOVING_TO_COLOR)) SetState(BotState::WAITING);
}

void ColorFinishFinish::Awake() {
    assets.Link(OnPlayerEntered, Key(assetKeys, "OnPlayerEntered"), "ColorFinishFinish");
    assets.Link(finishedBots, Key(assetKeys, "finishedBots"), "ColorFinishFinish");
    assets.Link(playerFinishPosition, Key(assetKeys, "playerFinishPosition"), "ColorFinishFinish");
}

// Counts bots in and gives the player a place. The bots' counter and this trigger's finishedBots
// need to be the same variable, or the place ignores the bots ahead.
void ColorFinishFinish::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    if (auto* bot = object->GetComponent<ColorBotBase>()) {
        // A bot that touches the trigger again after finishing is not counted twice.
        if (bot->finished) return;
        if (auto* finishBot = dynamic_cast<ColorFinishBot*>(bot); finishBot && finishBot->finishedBots)
            finishBot->finishedBots->SetValue(finishBot->finishedBots->Value() + 1);
        bot->Finish();
    } else if (object->GetComponent<ColorPlayerBase>()) {
        // With three bots already in, the player takes place 4.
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

// A fallen bot is removed without touching the finished count, so it cannot push the player's
// place down. A fallen player is reported and raises the loss event before the popup request.
void ColorFinishFloor::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    if (object->GetComponent<ColorBotBase>()) {
        Gameplay::ModeLog("ColorFinish", object->name() + " fell");
        engine::Object::Destroy(object);
    } else if (object->GetComponent<ColorPlayerBase>()) {
        SendAnalytics("COLORTOWER_LEVEL_FAILED");
        Gameplay::ModeLog("ColorFinish", "player fell");
        Raise(OnPlayerLosed);
        Raise(ShowLosePopup);
    }
}

void ColorFinishLosePopup::Awake() {
    assets.Link(openOn, openOnKey, "ColorFinishLosePopup");
    // Keeps a repeated Awake from adding a second listener, which would open the window twice.
    if (listening) return;
    // The listener owns a copy of the name and never touches this object, so changing window after
    // Awake has no effect on it.
    const std::string name = window;
    subscription = openOn->AddListener([name] {
        // Looked up at each request, so a service registered after this Awake is still found.
        auto* opener = Game::ServiceLocator::TryGet<Gameplay::IWindowOpener>();
        const bool opened = opener && opener->OpenWindow(name);
        Gameplay::ModeLog("ColorFinish", name + (opened ? " opened" : " asked for (no window service)"));
    });
    listening = true;
}

void ColorFinishLosePopup::OnDestroy() {
    if (listening && openOn) openOn->RemoveListener(subscription);
    listening = false;
}

}  // namespace ColorModes
