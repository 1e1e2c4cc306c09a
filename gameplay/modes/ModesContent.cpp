#include "gameplay/modes/ModesContent.h"

#include "engine/scene/Prefab.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/modes/ColorDisplays.h"
#include "gameplay/modes/ColorFinishRace.h"
#include "gameplay/modes/ColorTower.h"
#include "gameplay/modes/ModeSupport.h"
#include "gameplay/modes/PlayerNumber.h"
#include "gameplay/modes/PlayerSpawner.h"
#include "gameplay/modes/RedGreenLight.h"
#include "gameplay/modes/RedGreenLightBots.h"

namespace Gameplay {

namespace {

using namespace Parkour::Content;
using engine::ComponentRegistry;

void ReadPoints(const json& j, const char* field, std::vector<glm::vec3>& out) {
    if (!j.contains(field)) return;
    const json& list = j.at(field);
    if (!list.is_array()) throw std::runtime_error(std::string("field \"") + field + "\" must be a list of points");
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        glm::vec3 p{0.f};
        const json one = {{"p", list[i]}};
        try {
            Read(one, "p", p);
        } catch (const std::exception&) {
            throw std::runtime_error(std::string("field \"") + field + "[" + std::to_string(i) +
                                     "]\" must be an array of 3 numbers");
        }
        out.push_back(p);
    }
}

// [{"node": [x, y, z], "next": [x, y, z]}, ...]; the last node has no "next".
void ReadPathMap(const json& j, const char* field, std::vector<ColorModes::AINavigationData::PathLink>& out) {
    if (!j.contains(field)) return;
    const json& list = j.at(field);
    const auto bad = [field](std::size_t i, const char* what) {
        return std::runtime_error(std::string("field \"") + field + "[" + std::to_string(i) + "]\" " + what);
    };
    if (!list.is_array()) throw std::runtime_error(std::string("field \"") + field + "\" must be a list of links");
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object() || !list[i].contains("node"))
            throw bad(i, "must be an object with a \"node\" and maybe its \"next\"");
        try {
            Only(list[i], {"node", "next"});
        } catch (const std::exception& e) {
            throw bad(i, e.what());
        }
        ColorModes::AINavigationData::PathLink link{glm::vec3(0.f), std::nullopt};
        try {
            Read(list[i], "node", link.node);
            if (list[i].contains("next")) {
                glm::vec3 next(0.f);
                Read(list[i], "next", next);
                link.next = next;
            }
        } catch (const std::exception&) {
            throw bad(i, "must hold points of 3 numbers");
        }
        out.push_back(link);
    }
}

template <class Player>
void ReadColorPlayer(Player& p, const json& j) {
    Only(j, {"GroundedOffset", "GroundedRadius", "GroundLayers"});
    Read(j, "GroundedOffset", p.GroundedOffset);
    Read(j, "GroundedRadius", p.GroundedRadius);
    Read(j, "GroundLayers", p.GroundLayers);
}

// Asset links by field name: {"nextColorIndex": "TowerNextColorIndex", ...}.
void ReadKeys(const json& j, std::initializer_list<const char*> fields, std::map<std::string, std::string>& out) {
    if (!j.contains("assets")) return;
    const json& keys = j.at("assets");
    if (!keys.is_object()) throw std::runtime_error("field \"assets\" must be an object of asset keys");
    for (const auto& [field, value] : keys.items()) {
        bool known = false;
        for (const char* f : fields) known |= field == f;
        if (!known) throw std::runtime_error("field \"assets." + field + "\": not a link of this behaviour");
        out[field] = Text(value, "assets." + field);
    }
}

void ReadManager(ColorModes::ColorGameManager& m, const json& j, std::initializer_list<const char*> links) {
    Read(j, "gameplayPauseDuraion", m.gameplayPauseDuraion);
    Read(j, "waitingForRemoveBlockDuration", m.waitingForRemoveBlockDuration);
    Read(j, "playerSpawnIndex", m.playerSpawnIndex);
    Read(j, "easyBotsCount", m.easyBotsCount);
    Read(j, "mediumBotsCount", m.mediumBotsCount);
    Read(j, "hardBotsCount", m.hardBotsCount);
    ReadPoints(j, "spawnPoints", m.spawnPoints);
    Read(j, "colorsData", m.palette);
    Read(j, "playerPrefab", m.playerPrefabKey);
    Read(j, "easyBotPrefab", m.easyBotKey);
    Read(j, "mediumBotPrefab", m.mediumBotKey);
    Read(j, "hardBotPrefab", m.hardBotKey);
    Read(j, "navData", m.navDataPath);
    Read(j, "generator", m.generatorPath);
    Read(j, "gameStartTimer", m.gameStartTimerPath);
    Read(j, "nextColorTimer", m.nextColorTimerPath);
    Read(j, "skinsCamera", m.skinsCameraPath);
    std::vector<const char*> all = {"nextColorIndex",       "playerHeightVar", "playerPosition", "totalPlayers",
                                    "spawnedBots",          "isWaitingPaused", "levelTimer",     "showBotsPopup",
                                    "OnGameWaitingStarted", "OnGameStarted"};
    all.insert(all.end(), links.begin(), links.end());
    if (j.contains("assets")) {
        const json& keys = j.at("assets");
        if (!keys.is_object()) throw std::runtime_error("field \"assets\" must be an object of asset keys");
        for (const auto& item : keys.items()) {
            const std::string& field = item.key();
            const json& value = item.value();
            if (std::find_if(all.begin(), all.end(), [&](const char* f) { return field == f; }) == all.end())
                throw std::runtime_error("field \"assets." + field + "\": not a link of this behaviour");
            m.assetKeys[field] = Text(value, "assets." + field);
        }
    }
}

void ReadBot(ColorModes::ColorBotBase& b, const json& j) {
    Read(j, "MoveSpeed", b.MoveSpeed);
    Read(j, "needTimeForColor", b.needTimeForColor);
    Read(j, "wrongColorChance", b.wrongColorChance);
    Read(j, "continueMovingChance", b.continueMovingChance);
    Read(j, "GroundLayers", b.GroundLayers);
    Read(j, "passThrough", b.passThrough);
    Read(j, "playerLayer", b.playerLayer);
    std::string state;
    Read(j, "state", state);
    if (state == "RANDOM_MOVMENT") b.state = ColorModes::BotState::RANDOM_MOVMENT;
    else if (state == "WAITING_FOR_GAME_START" || state.empty()) b.state = ColorModes::BotState::WAITING_FOR_GAME_START;
    else throw std::runtime_error("field \"state\": a bot starts in \"WAITING_FOR_GAME_START\" or \"RANDOM_MOVMENT\"");
}

}  // namespace

void RegisterModeBehaviours() {
    namespace RG = LegacyMirlo::RedGreenLight;
    namespace CM = ColorModes;
    ComponentRegistry::Register<ModePlayerInput>("ModePlayerInput",
                                                 [](ModePlayerInput&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<RG::RedGreenLightGame>(
        "RedGreenLightGame", [](RG::RedGreenLightGame& g, const json& j) {
            Only(j, {"prepareTime", "colliders", "girlAnimator", "player", "winZone", "levelEnd", "redLightSource",
                     "greenLightSource", "tickSource", "shotSource"});
            Read(j, "prepareTime", g.prepareTimer.duration);
            Read(j, "redLightSource", g.redLightClip);
            Read(j, "greenLightSource", g.greenLightClip);
            Read(j, "tickSource", g.tickClip);
            Read(j, "shotSource", g.shotClip);
            Read(j, "colliders", g.collidersPath);
            Read(j, "girlAnimator", g.girlPath);
            Read(j, "player", g.playerPath);
            Read(j, "winZone", g.winZonePath);
            Read(j, "levelEnd", g.levelEndPath);
        });
    ComponentRegistry::Register<RG::RedGreenUIView>("RedGreenUIView", [](RG::RedGreenUIView& v, const json& j) {
        Only(j, {"prepareParent", "countDownText", "tipText", "mainGameParent", "goPanel", "stopPanel", "deadText"});
        Read(j, "prepareParent", v.prepareParentPath);
        Read(j, "countDownText", v.countDownTextPath);
        Read(j, "tipText", v.tipTextPath);
        Read(j, "mainGameParent", v.mainGameParentPath);
        Read(j, "goPanel", v.goPanelPath);
        Read(j, "stopPanel", v.stopPanelPath);
        Read(j, "deadText", v.deadTextPath);
    });
    ComponentRegistry::Register<RG::LevelColliders>("LevelColliders", [](RG::LevelColliders& c, const json& j) {
        Only(j, {"mainPlayZoneBlockCollider"});
        Read(j, "mainPlayZoneBlockCollider", c.blockPath);
    });
    ComponentRegistry::Register<RG::GirlAnimator>("GirlAnimator", [](RG::GirlAnimator& g, const json& j) {
        Only(j, {"body", "rotateTime", "faceToPlayerRotation", "faceAwayPlayerRotation"});
        Read(j, "body", g.bodyPath);
        Read(j, "rotateTime", g.rotateTime);
        Read(j, "faceToPlayerRotation", g.faceToPlayerRotation);
        Read(j, "faceAwayPlayerRotation", g.faceAwayPlayerRotation);
    });
    ComponentRegistry::Register<RG::RedGreenWinZone>("RedGreenWinZone",
                                                     [](RG::RedGreenWinZone&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<RG::PlayerKillAnimator>("PlayerKillAnimator",
                                                        [](RG::PlayerKillAnimator& k, const json& j) {
                                                            Only(j, {"animateTransform", "duration"});
                                                            Read(j, "animateTransform", k.animateTransformPath);
                                                            Read(j, "duration", k.duration);
                                                        });
    ComponentRegistry::Register<RG::BotMovePoint>("BotMovePoint",
                                                  [](RG::BotMovePoint&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<RG::Scripts::Player::PlayerNumber>(
        "PlayerNumber", [](RG::Scripts::Player::PlayerNumber& n, const json& j) {
            Only(j, {"numberText", "showOnStart"});
            Read(j, "numberText", n.numberTextPath);
            Read(j, "showOnStart", n.showOnStart);
        });
    ComponentRegistry::Register<RG::BotMove>("BotMove", [](RG::BotMove&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<RG::RedGreenLightBotBehaviour>("RedGreenLightBotBehaviour",
                                                               [](RG::RedGreenLightBotBehaviour& b, const json& j) {
                                                                   Only(j, {"game", "forward"});
                                                                   Read(j, "game", b.gamePath);
                                                                   glm::vec3 f(b.forward.x, b.forward.y, 0.f);
                                                                   Read(j, "forward", f);
                                                                   b.forward = {f.x, f.y};
                                                               });

    ComponentRegistry::Register<CM::ColorElement>("ColorElement",
                                                  [](CM::ColorElement&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<CM::AINavigationData>("AINavigationData", [](CM::AINavigationData& n, const json& j) {
        Only(j, {"maxY", "pathToTowerMap"});
        Read(j, "maxY", n.maxYKey);
        ReadPathMap(j, "pathToTowerMap", n.pathToTowerMap);
    });
    ComponentRegistry::Register<CM::ColorPlayer>("ColorPlayer", ReadColorPlayer<CM::ColorPlayer>);
    ComponentRegistry::Register<CM::ColorFinishPlayer>("ColorFinishPlayer", ReadColorPlayer<CM::ColorFinishPlayer>);
    ComponentRegistry::Register<CM::TowerGenerator>("TowerGenerator", [](CM::TowerGenerator& g, const json& j) {
        Only(j, {"finish", "prefab", "finishForwardOffset", "Radius", "angleDegrees", "heightStep", "rings",
                 "ObjectsVar", "towerParent", "scale", "finishScale"});
        Read(j, "finish", g.finishKey);
        Read(j, "prefab", g.prefabKey);
        Read(j, "finishForwardOffset", g.finishForwardOffset);
        Read(j, "Radius", g.Radius);
        Read(j, "angleDegrees", g.angleDegrees);
        Read(j, "heightStep", g.heightStep);
        Read(j, "rings", g.rings);
        Read(j, "ObjectsVar", g.objectsVarKey);
        Read(j, "towerParent", g.towerParentPath);
        Read(j, "scale", g.scale);
        Read(j, "finishScale", g.finishScale);
    });
    ComponentRegistry::Register<CM::ColorTowerManager>(
        "ColorTowerManager", [](CM::ColorTowerManager& m, const json& j) {
            Only(j, {"gameplayPauseDuraion", "waitingForRemoveBlockDuration", "playerSpawnIndex", "easyBotsCount",
                     "mediumBotsCount", "hardBotsCount", "spawnPoints", "colorsData", "playerPrefab", "easyBotPrefab",
                     "mediumBotPrefab", "hardBotPrefab", "navData", "generator", "assets", "gameStartTimer",
                     "nextColorTimer", "skinsCamera"});
            ReadManager(m, j, {"elapsedTimeToRemoveBlock", "OnBotSpawnStarted", "closeBotsPopup", "onPlayerFinished"});
        });
    ComponentRegistry::Register<CM::ColorBot>("ColorBot", [](CM::ColorBot& b, const json& j) {
        Only(j, {"MoveSpeed", "needTimeForColor", "wrongColorChance", "continueMovingChance", "GroundLayers", "state",
                 "passThrough", "playerLayer", "needTimeForColorVar", "wrongColorChanceVar", "continueMovingChanceVar",
                 "speedVar"});
        ReadBot(b, j);
        Read(j, "needTimeForColorVar", b.needTimeForColorKey);
        Read(j, "wrongColorChanceVar", b.wrongColorChanceKey);
        Read(j, "continueMovingChanceVar", b.continueMovingChanceKey);
        Read(j, "speedVar", b.speedKey);
        // The tower bot's speed varies by a twentieth either way.
    });
    ComponentRegistry::Register<CM::ColorTowerFinish>("ColorTowerFinish", [](CM::ColorTowerFinish& f, const json& j) {
        Only(j, {"OnPlayerEntered"});
        Read(j, "OnPlayerEntered", f.onPlayerEnteredKey);
    });
    ComponentRegistry::Register<CM::UI_LevelEndScreen>(
        "UI_LevelEndScreen", [](CM::UI_LevelEndScreen& s, const json& j) {
            Only(j, {"completedEvent", "baseGemsReward", "placeGemsBase", "placeGemsPenalty", "gemsAmount",
                     "playerPositionVar", "openOn", "continueButton", "gemsImage", "gemsCounterImage",
                     "gemsRewardImage", "gemsRewardMesh", "collectingSpawnOffset", "collectingOnSpawnDuration",
                     "collectingTargetDuration", "LockMove", "LockCamera", "HideHUD", "ShowCursor"});
            Read(j, "openOn", s.openOnKey);
            Read(j, "completedEvent", s.completedEvent);
            Read(j, "baseGemsReward", s.baseGemsReward);
            Read(j, "placeGemsBase", s.placeGemsBase);
            Read(j, "placeGemsPenalty", s.placeGemsPenalty);
            Read(j, "gemsAmount", s.gemsAmountKey);
            Read(j, "playerPositionVar", s.playerPositionKey);
            Read(j, "continueButton", s.continueButtonPath);
            Read(j, "gemsImage", s.gemsImagePath);
            Read(j, "gemsCounterImage", s.gemsCounterImagePath);
            Read(j, "gemsRewardImage", s.gemsRewardImagePath);
            Read(j, "gemsRewardMesh", s.gemsRewardMeshPath);
            Read(j, "collectingSpawnOffset", s.collectingSpawnOffset);
            Read(j, "collectingOnSpawnDuration", s.collectingOnSpawnDuration);
            Read(j, "collectingTargetDuration", s.collectingTargetDuration);
            Read(j, "LockMove", s.LockMove);
            Read(j, "LockCamera", s.LockCamera);
            Read(j, "HideHUD", s.HideHUD);
            Read(j, "ShowCursor", s.ShowCursor);
        });
    ComponentRegistry::Register<CM::ColorUICounter>("ColorUICounter", [](CM::ColorUICounter& c, const json& j) {
        Only(j, {"colorsData", "nextColorIndex"});
        Read(j, "colorsData", c.palette);
        Read(j, "nextColorIndex", c.nextColorIndexKey);
    });
    ComponentRegistry::Register<CM::UI_TowerProgressCounter>("UI_TowerProgressCounter",
                                                             [](CM::UI_TowerProgressCounter& c, const json& j) {
                                                                 Only(j, {"playerHeight", "navDataMaxY"});
                                                                 Read(j, "playerHeight", c.playerHeightKey);
                                                                 Read(j, "navDataMaxY", c.navDataMaxYKey);
                                                             });
    ComponentRegistry::Register<CM::LookAtCamera>("LookAtCamera",
                                                  [](CM::LookAtCamera&, const json& j) { Only(j, {}); });
    ComponentRegistry::Register<CM::ColorFinishGenerator>(
        "ColorFinishGenerator", [](CM::ColorFinishGenerator& g, const json& j) {
            Only(j, {"finish", "prefab", "finishForwardOffset", "towerParent", "scale", "finishScale"});
            Read(j, "finish", g.finishKey);
            Read(j, "prefab", g.prefabKey);
            Read(j, "finishForwardOffset", g.finishForwardOffset);
            Read(j, "towerParent", g.towerParentPath);
            Read(j, "scale", g.scale);
            Read(j, "finishScale", g.finishScale);
        });
    ComponentRegistry::Register<CM::ColorFinishManager>(
        "ColorFinishManager", [](CM::ColorFinishManager& m, const json& j) {
            // The race's player is the scene's, placed by its spawner.
            Only(j, {"gameplayPauseDuraion",
                     "waitingForRemoveBlockDuration",
                     "playerSpawnIndex",
                     "easyBotsCount",
                     "mediumBotsCount",
                     "hardBotsCount",
                     "spawnPoints",
                     "colorsData",
                     "playerSpawner",
                     "easyBotPrefab",
                     "mediumBotPrefab",
                     "hardBotPrefab",
                     "navData",
                     "generator",
                     "assets",
                     "botNames",
                     "seedFromClock",
                     "rows",
                     "coinPrefab",
                     "coinAmount",
                     "coinSpacing",
                     "offsetY"});
            ReadManager(m, j, {"elapsedTimeToRemoveBlock", "finishedBots", "closePopup", "showTimerPopup"});
            Read(j, "playerSpawner", m.playerSpawnerPath);
            Read(j, "botNames", m.botNamesKey);
            Read(j, "seedFromClock", m.seedFromClock);
            Read(j, "rows", m.rows);
            Read(j, "coinPrefab", m.coinPrefab);
            Read(j, "coinAmount", m.coinAmount);
            Read(j, "coinSpacing", m.coinSpacing);
            Read(j, "offsetY", m.offsetY);
        });
    ComponentRegistry::Register<ColorTower::PlayerSpawner>("PlayerSpawner",
                                                           [](ColorTower::PlayerSpawner& s, const json& j) {
                                                               Only(j, {"playerFollowCamera", "player"});
                                                               Read(j, "playerFollowCamera", s.playerFollowCameraPath);
                                                               Read(j, "player", s.playerPath);
                                                           });
    ComponentRegistry::Register<CM::ColorFinishBot>("ColorFinishBot", [](CM::ColorFinishBot& b, const json& j) {
        Only(j, {"speed", "needTimeForColor", "wrongColorChance", "continueMovingChance", "GroundLayers", "state",
                 "MotionSpeedMultiplier", "playerLayer", "passThrough", "NameText"});
        ReadBot(b, j);
        Read(j, "NameText", b.nameTextPath);
        Read(j, "speed", b.speed);
        Read(j, "MotionSpeedMultiplier", b.MotionSpeedMultiplier);
    });
    ComponentRegistry::Register<CM::ColorFinishFinish>(
        "ColorFinishFinish", [](CM::ColorFinishFinish& f, const json& j) {
            Only(j, {"assets"});
            ReadKeys(j, {"OnPlayerEntered", "finishedBots", "playerFinishPosition"}, f.assetKeys);
        });
    ComponentRegistry::Register<CM::ColorFinishFloor>("ColorFinishFloor", [](CM::ColorFinishFloor& f, const json& j) {
        Only(j, {"assets"});
        ReadKeys(j, {"OnPlayerLosed", "ShowLosePopup"}, f.assetKeys);
    });
    ComponentRegistry::Register<CM::ColorFinishLosePopup>("ColorFinishLosePopup",
                                                          [](CM::ColorFinishLosePopup& p, const json& j) {
                                                              Only(j, {"openOn", "window"});
                                                              Read(j, "openOn", p.openOnKey);
                                                              Read(j, "window", p.window);
                                                          });
}

}  // namespace Gameplay
