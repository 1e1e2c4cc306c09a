/*
 * Builds a spiral tower of coloured blocks and steers the bots that climb it. The generator
 * numbers the blocks by column and row and records them in the navigation data, which the bots
 * read to find the tower and the finish. The manager links its assets first, because building the
 * course uses them. A bot walks to the tower, then picks one target cell at a time through
 * SetState, and goes back to walking when it lands on other ground. The trigger at the top ends
 * the run for a bot or raises an event for the player.
 */
#include "gameplay/modes/ColorTower.h"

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
#include "gameplay/modes/ColorBotTransitions.h"
#include "gameplay/modes/ColorModesDetail.h"

namespace ColorModes {

using ZEMTFramework::Core::Random;
using ZEMTFramework::Core::ZEMTDebug;
using namespace detail;

// ---- the tower ----------------------------------------------------------------

engine::Transform* TowerGenerator::TowerParent() { return ParentAt(*this, towerParentPath, "TowerGenerator"); }

void TowerGenerator::Generate(engine::GameObject& ring, engine::GameObject* finishTemplate, const ColorsDataSO& colors,
                              AINavigationData& nav, ColorGameManager& manager) {
    const int n = ObjectsVar ? ObjectsVar->Value() : rings;
    engine::Transform* parent = TowerParent();
    ClearChildren(*parent);
    nav.columns = 4;
    // The map points at blocks of the course just cleared, so it has to be emptied along with
    // them.
    nav.map.clear();
    nav.colorMap.clear();
    Write(nav.maxY, n - 1);
    const glm::vec3 centre = transform()->position();
    const float theta = glm::radians(angleDegrees);
    int k = 0;
    // Each ring goes one angle step round the circle and a fifth of heightStep up. With radius 5,
    // 10 degrees and heightStep 1, ring 9 sits at 90 degrees: 5 along z from the centre and 1.8
    // above it.
    auto placeAt = [&](int i) {
        return glm::vec3(centre.x + std::cos(i * theta) * Radius, centre.y + i * 0.2f * heightStep,
                         centre.z + std::sin(i * theta) * Radius);
    };
    // The angle is negative because placeAt goes round from x towards z, which is a negative turn
    // about y; each ring so keeps the same side to the centre.
    auto turn = [&](int i) { return glm::angleAxis(glm::radians(-angleDegrees * i), glm::vec3(0.f, 1.f, 0.f)); };
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = placeAt(i);
        engine::GameObject* clone = engine::Instantiate(ring, p, glm::quat(1.f, 0.f, 0.f, 0.f));
        for (ColorElement* block : BlocksOf(*clone->transform())) {
            block->colorIndex = colors.RandomIndex();
            // k runs on across rings, so block 6 gets column 2, row 1. Rows match rings, and so
            // maxY, when the ring template holds four blocks.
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
        clone->transform()->SetParent(parent, false);
        // The offset from the parent puts the ring back at p, provided the parent itself is
        // neither rotated nor scaled.
        clone->transform()->SetLocalPosition(p - parent->position());
    }
    if (n > 0 && finishTemplate) {
        const glm::vec3 p = placeAt(n - 1);
        engine::GameObject* f = engine::Instantiate(*finishTemplate, p, turn(n - 1));
        f->transform()->SetLocalScale(finishScale);
        f->transform()->SetParent(parent, false);
        f->transform()->SetLocalPosition(p - parent->position());
        f->transform()->SetLocalRotation(turn(n - 1));
        // Moves along the finish's own forward axis, so the rotation must be set before this.
        f->transform()->SetPosition(f->transform()->position() + f->transform()->forward() * finishForwardOffset);
        nav.finish = f->transform();
    }
    HandBlocks(*parent, manager);
}

void ColorTowerManager::LinkOwnAssets() {
    LinkAsset(elapsedTimeToRemoveBlock, "elapsedTimeToRemoveBlock");
    LinkAsset(OnBotSpawnStarted, "OnBotSpawnStarted");
    LinkAsset(closeBotsPopup, "closeBotsPopup");
    LinkAsset(onPlayerFinished, "onPlayerFinished");
    RequestCourseTemplates<TowerGenerator>();
}

void ColorTowerManager::BuildCourse() {
    engine::GameObject* ring = nullptr;
    auto* generator = ReadyGenerator<TowerGenerator>(ring, "tower", "ring");
    if (!generator) return;
    generator->Generate(*ring, templates.Root(generator->finishKey, LogSource()), colorsData, *navData, *this);
    // The finish listener does nothing: the screens act on the finish.
    onPlayerFinished->AddListener([] {});
    Log("tower of " + std::to_string(navData->MaxY() + 1) + " rings, " + std::to_string(colorElements.size()) +
        " blocks");
}

float ColorTowerManager::ElapsedTimeToRemoveBlock() const {
    return static_cast<float>(const_cast<MorvaneFramework::IntVariable*>(elapsedTimeToRemoveBlock)->Value());
}

void ColorTowerManager::WriteElapsed(int seconds) { Write(elapsedTimeToRemoveBlock, seconds); }

void ColorTowerManager::OnSpawnStarted() { Raise(OnBotSpawnStarted); }

void ColorTowerManager::OnSpawnEnded() { Raise(closeBotsPopup); }

// Copies the keys but not the linked variables or the asset holder, so a copy starts with null
// variables and links its own in Awake.
ColorBot::ColorBot(const ColorBot& other)
    : ColorBotBase(other),
      needTimeForColorKey(other.needTimeForColorKey),
      wrongColorChanceKey(other.wrongColorChanceKey),
      continueMovingChanceKey(other.continueMovingChanceKey),
      speedKey(other.speedKey) {}

void ColorBot::Awake() {
    const struct {
        MorvaneFramework::FloatVariable*& variable;
        const std::string& key;
        float& value;
    } tuning[] = {{needTimeForColorVar, needTimeForColorKey, needTimeForColor},
                  {wrongColorChanceVar, wrongColorChanceKey, wrongColorChance},
                  {continueMovingChanceVar, continueMovingChanceKey, continueMovingChance},
                  {speedVar, speedKey, MoveSpeed}};
    // The table holds references, so linking and reading write straight into the bot's members.
    // The values are read once here; a later change to a variable does not reach this bot.
    for (const auto& t : tuning) {
        if (!t.variable && !t.key.empty()) assets.Link(t.variable, t.key, "ColorBot");
        if (t.variable) t.value = t.variable->Value();
    }
}

void ColorBot::OnGameStart() {
    continueMovingRandom = Random::Value();
    cellPassed = 0;
    CalculatePathToTower();
    state = BotState::MOVING_TO_TOWER;
}

// A request for MOVING may end in another state: the bot steps on only if the manager's timer has
// reached needTimeForColor or its roll is below the chance, for example 0.2 against 0.3. Otherwise
// it heads for a colour. Without a manager the roll alone decides.
void ColorBot::SetState(BotState next) {
    const ColorBotRoutes routes{[this] { CalculatePathToNextColor(); }, [this] { CalculatePathToTower(); }};
    if (next != BotState::MOVING) {
        EnterSharedBotState(*this, next, routes);
        return;
    }
    const ColorGameManager* m = manager.Get();
    if ((m && m->waitingTimer >= needTimeForColor) || continueMovingRandom < continueMovingChance) {
        CalculateNextCell();
        state = BotState::MOVING;
    } else {
        HeadForNextColor(*this, routes);
    }
}

// Aims two rows up, or at row 0 when the bot is not on the tower yet. With maxY 29, row 26 leads
// to 28, while row 27 gives 29 and so the finish itself. If no finish is known, the row is capped
// at maxY.
void ColorBot::CalculateNextCell() {
    const int row = currentY < 0 ? 0 : currentY + 2;
    const AINavigationData* nav = navData.Get();
    if (row >= maxY && nav && nav->finish) {
        targetCellPosition = nav->finish->position();
        return;
    }
    const int column = currentX < 0 ? Random::Range(0, 4) : NeighbourColumn(currentX, 4);
    targetCellPosition = TilePosition(column, std::min(row, maxY)) + randomOffset;
}

// Aims at the bot's own tile unless the wrong-colour roll succeeds. A slip from column 0, row 5
// picks column 0 or 1 and row 4 or 5, so it never goes up and may still land on the same tile.
void ColorBot::CalculatePathToNextColor() {
    int x = std::max(currentX, 0), y = std::max(currentY, 0);
    if (Random::Value() < wrongColorChance) {
        x = NeighbourColumn(x, 4);
        y = y > 0 ? Random::Range(y - 1, y + 1) : 0;
    }
    targetCellPosition = TilePosition(x, y) + randomOffset;
}

void ColorBot::CalculatePathToTower() {
    const AINavigationData* nav = navData.Get();
    path = nav ? nav->PathToTowerFrom(transform()->position()) : std::vector<glm::vec3>{};
}

void ColorBot::OnWaitingChanged() {
    if (finished) return;
    const bool paused = IsColorWaitingPaused(manager.Get());
    // A pause stops the bot in whatever state it is; otherwise only a bot moving between blocks
    // waits, and one still walking to the tower carries on.
    if (paused || state == BotState::MOVING || state == BotState::MOVING_TO_COLOR) SetState(BotState::WAITING);
}

void ColorBot::OnOtherGround(bool wasAirborne) {
    // -1 means off the tower, which CalculateNextCell turns into row 0 and any column. It is set
    // before the state change and the event, so both see the new position.
    currentX = currentY = -1;
    if (!wasAirborne) return;
    SetState(BotState::MOVING_TO_TOWER);
    OnHeightChanged.Invoke();
}

void ColorTowerFinish::Awake() { assets.Link(OnPlayerEntered, onPlayerEnteredKey, "ColorTowerFinish"); }

void ColorTowerFinish::OnTriggerEnter(engine::Component& other) {
    engine::GameObject* object = other.gameObject();
    // The finished check keeps a bot that has already ended its run from finishing again on
    // re-entry. Objects that are neither bot nor player are ignored.
    if (auto* bot = object->GetComponent<ColorBotBase>()) {
        if (!bot->finished) bot->Finish();
    } else if (object->GetComponent<ColorPlayerBase>()) {
        Gameplay::ModeLog("ColorTower", "player finished");
        Raise(OnPlayerEntered);
    }
}

}  // namespace ColorModes
