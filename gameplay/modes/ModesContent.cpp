/*
 * Teaches the component registry to build the mode behaviours from JSON content.
 * RegisterModeBehaviours ties each behaviour's content name to a reader: plain fields are bound to
 * members by a Field table, while nested values, lists, enums and asset maps go through a lambda
 * and the helpers above it. The lambdas check the allowed field names first and read afterwards,
 * and bad content ends in an exception that names the field. Links to assets and scene parts are
 * stored here only as keys and paths, for the behaviours to resolve later.
 */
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

// Replaces the list only when the field is present: a missing field keeps the points already
// there, while an empty list clears them. A bad item throws after the earlier ones were added, so
// the output is not restored on failure.
void ReadPoints(const json& j, const char* field, std::vector<glm::vec3>& out) {
    if (!j.contains(field)) return;
    const json& list = j.at(field);
    if (!list.is_array()) throw std::runtime_error(std::string("field \"") + field + "\" must be a list of points");
    out.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        glm::vec3 p{0.f};
        // Read takes an object and a field name, so each bare array is wrapped as {"p": [x, y, z]}
        // to reuse its point parsing.
        const json one = {{"p", list[i]}};
        try {
            Read(one, "p", p);
        } catch (const std::exception&) {
            // Replaces the message about the helper name "p" with the real place: a bad third item
            // of "spawnPoints" is reported as "spawnPoints[2]".
            throw std::runtime_error(std::string("field \"") + field + "[" + std::to_string(i) +
                                     "]\" must be an array of 3 numbers");
        }
        out.push_back(p);
    }
}

// [{"node": [x, y, z], "next": [x, y, z]}, ...]; the last node has no "next".
void ReadPathMap(const json& j, const char* field, std::vector<ColorModes::AINavigationData::PathLink>& out) {
    // As with the point lists, a missing field leaves the links alone and a present one replaces
    // them. Links keep the order of the content, and nothing here checks that a "next" matches
    // another link's node.
    if (!j.contains(field)) return;
    const json& list = j.at(field);
    // Builds the error without throwing it, so each call site keeps its own throw. The index
    // counts from zero.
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
            // The reason given by the name check is kept and the link's index is put in front of
            // it, since the check itself knows only the one object.
            throw bad(i, e.what());
        }
        // "next" starts as nullopt, so a link without one stays distinct from a link that leads to
        // the origin (0, 0, 0).
        ColorModes::AINavigationData::PathLink link{glm::vec3(0.f), std::nullopt};
        try {
            Read(list[i], "node", link.node);
            if (list[i].contains("next")) {
                // Read into a plain vector first, since link.next is an optional and is set only
                // once the point has parsed.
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

// One reader for player types with no need of a common base: a type fits if it has these three
// members. Both registrations of it accept exactly the same fields.
template <class Player>
void ReadColorPlayer(Player& p, const json& j) {
    Only(j, {"GroundedOffset", "GroundedRadius", "GroundLayers"});
    Read(j, "GroundedOffset", p.GroundedOffset);
    Read(j, "GroundedRadius", p.GroundedRadius);
    Read(j, "GroundLayers", p.GroundLayers);
}

// Asset links by field name: {"nextColorIndex": "TowerNextColorIndex", ...}.
void ReadKeys(const json& j, std::initializer_list<const char*> fields, std::map<std::string, std::string>& out) {
    // The whole "assets" object is optional. Entries are merged into the map, so a key already
    // there is replaced and the others stay.
    if (!j.contains("assets")) return;
    const json& keys = j.at("assets");
    if (!keys.is_object()) throw std::runtime_error("field \"assets\" must be an object of asset keys");
    for (const auto& [field, value] : keys.items()) {
        bool known = false;
        // Compares the text, not the pointers, because field is a std::string. The match is exact,
        // including case.
        for (const char* f : fields) known |= field == f;
        // Rejecting unknown links makes a misspelt name fail while loading; otherwise it would sit
        // in the map unnoticed under a name that the behaviour does not look up.
        if (!known) throw std::runtime_error("field \"assets." + field + "\": not a link of this behaviour");
        out[field] = Text(value, "assets." + field);
    }
}

// Reads what the tower and race managers share. It does not check the field names itself, so each
// caller runs Only first with its own list. That is why it can read fields one manager refuses:
// the race's list has no "playerPrefab", so that member keeps its value there. A new shared field
// needs a line here and an entry in the list of each manager that accepts it.
void ReadManager(ColorModes::ColorGameManager& m, const json& j, std::initializer_list<const char*> links) {
    // The key strings are part of the content format and must match it letter for letter, whatever
    // their spelling.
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
    // The ten links both managers know; the caller's own are appended below. The tower passes four
    // more, so it accepts fourteen names.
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
            // The same check as in ReadKeys, made over a list put together at run time, which an
            // initializer_list parameter cannot take.
            if (std::find_if(all.begin(), all.end(), [&](const char* f) { return field == f; }) == all.end())
                throw std::runtime_error("field \"assets." + field + "\": not a link of this behaviour");
            m.assetKeys[field] = Text(value, "assets." + field);
        }
    }
}

// Reads what both kinds of bot share and relies on the caller having checked the names. The race
// bot's list leaves out "MoveSpeed" and offers "speed" instead, which its own reader handles.
void ReadBot(ColorModes::ColorBotBase& b, const json& j) {
    Read(j, "MoveSpeed", b.MoveSpeed);
    Read(j, "needTimeForColor", b.needTimeForColor);
    Read(j, "wrongColorChance", b.wrongColorChance);
    Read(j, "continueMovingChance", b.continueMovingChance);
    Read(j, "GroundLayers", b.GroundLayers);
    Read(j, "passThrough", b.passThrough);
    Read(j, "playerLayer", b.playerLayer);
    // Starts empty so that a missing "state" can be told from a wrong one: empty means waiting for
    // the start, while any other unknown text throws. The state is assigned in each accepted case,
    // so a default set in the class does not survive this call.
    std::string state;
    Read(j, "state", state);
    if (state == "RANDOM_MOVMENT") b.state = ColorModes::BotState::RANDOM_MOVMENT;
    else if (state == "WAITING_FOR_GAME_START" || state.empty()) b.state = ColorModes::BotState::WAITING_FOR_GAME_START;
    else throw std::runtime_error("field \"state\": a bot starts in \"WAITING_FOR_GAME_START\" or \"RANDOM_MOVMENT\"");
}

}  // namespace

// Each behaviour is registered under the type name that content uses, so changing one of these
// strings breaks the content that names it. A Field pairs a content name with a member, and the
// two often differ because the member holds a path or key to be resolved later. A behaviour
// registered without any Field takes no settings from content.
void RegisterModeBehaviours() {
    namespace RG = LegacyMirlo::RedGreenLight;
    namespace CM = ColorModes;
    RegisterFields<ModePlayerInput>("ModePlayerInput");
    using Light = RG::RedGreenLightGame;
    ComponentRegistry::Register<Light>("RedGreenLightGame", [](Light& g, const json& j) {
        // The names in braces are allowed but not bound to a member: the lambda reads them itself
        // afterwards. Leaving "prepareTime" out of that list would make it an unknown field.
        ReadFields(g, j, "RedGreenLightGame", {"prepareTime"}, Field{"redLightSource", &Light::redLightClip},
                   Field{"greenLightSource", &Light::greenLightClip}, Field{"tickSource", &Light::tickClip},
                   Field{"shotSource", &Light::shotClip}, Field{"colliders", &Light::collidersPath},
                   Field{"girlAnimator", &Light::girlPath}, Field{"player", &Light::playerPath},
                   Field{"winZone", &Light::winZonePath}, Field{"levelEnd", &Light::levelEndPath});
        // The value lives inside the timer member, where a pointer to a member of the game cannot
        // reach, so it is read by hand.
        Read(j, "prepareTime", g.prepareTimer.duration);
    });
    using View = RG::RedGreenUIView;
    // These all fill path strings, so the view's parts are named in content and not found at this
    // point.
    RegisterFields<View>("RedGreenUIView", Field{"prepareParent", &View::prepareParentPath},
                         Field{"countDownText", &View::countDownTextPath}, Field{"tipText", &View::tipTextPath},
                         Field{"mainGameParent", &View::mainGameParentPath}, Field{"goPanel", &View::goPanelPath},
                         Field{"stopPanel", &View::stopPanelPath}, Field{"deadText", &View::deadTextPath});
    using Colliders = RG::LevelColliders;
    RegisterFields<Colliders>("LevelColliders", Field{"mainPlayZoneBlockCollider", &Colliders::blockPath});
    using Girl = RG::GirlAnimator;
    RegisterFields<Girl>("GirlAnimator", Field{"body", &Girl::bodyPath}, Field{"rotateTime", &Girl::rotateTime},
                         Field{"faceToPlayerRotation", &Girl::faceToPlayerRotation},
                         Field{"faceAwayPlayerRotation", &Girl::faceAwayPlayerRotation});
    RegisterFields<RG::RedGreenWinZone>("RedGreenWinZone");
    using Kill = RG::PlayerKillAnimator;
    RegisterFields<Kill>("PlayerKillAnimator", Field{"animateTransform", &Kill::animateTransformPath},
                         Field{"duration", &Kill::duration});
    RegisterFields<RG::BotMovePoint>("BotMovePoint");
    using Number = RG::Scripts::Player::PlayerNumber;
    RegisterFields<Number>("PlayerNumber", Field{"numberText", &Number::numberTextPath},
                           Field{"showOnStart", &Number::showOnStart});
    RegisterFields<RG::BotMove>("BotMove");
    ComponentRegistry::Register<RG::RedGreenLightBotBehaviour>("RedGreenLightBotBehaviour",
                                                               [](RG::RedGreenLightBotBehaviour& b, const json& j) {
                                                                   Only(j, {"game", "forward"});
                                                                   Read(j, "game", b.gamePath);
                                                                   // Content gives a direction of three numbers but the
                                                                   // bot keeps two. The vector starts from the bot's
                                                                   // current values, so a missing "forward" writes the
                                                                   // same direction back.
                                                                   glm::vec3 f(b.forward.x, b.forward.y, 0.f);
                                                                   Read(j, "forward", f);
                                                                   // The third number is dropped: [0, -1, 5] becomes
                                                                   // (0, -1). The direction is not normalised here.
                                                                   b.forward = {f.x, f.y};
                                                               });

    RegisterFields<CM::ColorElement>("ColorElement");
    ComponentRegistry::Register<CM::AINavigationData>("AINavigationData", [](CM::AINavigationData& n, const json& j) {
        // "maxY" takes an asset key, not a height. "pathToTowerMap" is only allowed here, since
        // its list of links needs ReadPathMap below.
        ReadFields(n, j, "AINavigationData", {"pathToTowerMap"}, Field{"maxY", &CM::AINavigationData::maxYKey});
        ReadPathMap(j, "pathToTowerMap", n.pathToTowerMap);
    });
    ComponentRegistry::Register<CM::ColorPlayer>("ColorPlayer", ReadColorPlayer<CM::ColorPlayer>);
    ComponentRegistry::Register<CM::ColorFinishPlayer>("ColorFinishPlayer", ReadColorPlayer<CM::ColorFinishPlayer>);
    using Tower = CM::TowerGenerator;
    // Mixes three kinds of setting: keys for "finish", "prefab" and "ObjectsVar", a path for
    // "towerParent", and plain layout values for the rest.
    RegisterFields<Tower>("TowerGenerator", Field{"finish", &Tower::finishKey}, Field{"prefab", &Tower::prefabKey},
                          Field{"finishForwardOffset", &Tower::finishForwardOffset}, Field{"Radius", &Tower::Radius},
                          Field{"angleDegrees", &Tower::angleDegrees}, Field{"heightStep", &Tower::heightStep},
                          Field{"rings", &Tower::rings}, Field{"ObjectsVar", &Tower::objectsVarKey},
                          Field{"towerParent", &Tower::towerParentPath}, Field{"scale", &Tower::scale},
                          Field{"finishScale", &Tower::finishScale});
    ComponentRegistry::Register<CM::ColorTowerManager>(
        "ColorTowerManager", [](CM::ColorTowerManager& m, const json& j) {
            // Checked before anything is read, so an unknown field throws with the manager still
            // untouched. The list must cover each field the tower may set, because ReadManager
            // does not report the ones it does not know.
            Only(j, {"gameplayPauseDuraion", "waitingForRemoveBlockDuration", "playerSpawnIndex", "easyBotsCount",
                     "mediumBotsCount", "hardBotsCount", "spawnPoints", "colorsData", "playerPrefab", "easyBotPrefab",
                     "mediumBotPrefab", "hardBotPrefab", "navData", "generator", "assets", "gameStartTimer",
                     "nextColorTimer", "skinsCamera"});
            // The links only the tower has, added to the shared ten. They are checked inside
            // "assets", apart from the field names above.
            ReadManager(m, j, {"elapsedTimeToRemoveBlock", "OnBotSpawnStarted", "closeBotsPopup", "onPlayerFinished"});
        });
    ComponentRegistry::Register<CM::ColorBot>("ColorBot", [](CM::ColorBot& b, const json& j) {
        Only(j, {"MoveSpeed", "needTimeForColor", "wrongColorChance", "continueMovingChance", "GroundLayers", "state",
                 "passThrough", "playerLayer", "needTimeForColorVar", "wrongColorChanceVar", "continueMovingChanceVar",
                 "speedVar"});
        ReadBot(b, j);
        // The fields ending in "Var" hold asset keys and are stored beside the plain numbers read
        // by ReadBot, so content can give both for the same setting. Nothing is chosen between
        // them here.
        Read(j, "needTimeForColorVar", b.needTimeForColorKey);
        Read(j, "wrongColorChanceVar", b.wrongColorChanceKey);
        Read(j, "continueMovingChanceVar", b.continueMovingChanceKey);
        Read(j, "speedVar", b.speedKey);
        // The tower bot's speed varies by a twentieth either way.
    });
    using TowerFinish = CM::ColorTowerFinish;
    RegisterFields<TowerFinish>("ColorTowerFinish", Field{"OnPlayerEntered", &TowerFinish::onPlayerEnteredKey});
    using End = CM::UI_LevelEndScreen;
    // The numbers and paths here are also listed by hand in the screen's copy constructor, so a
    // new Field needs an entry there too. The last four, from "LockMove" on, are not in that list
    // and rely on the base class copy.
    RegisterFields<End>(
        "UI_LevelEndScreen", Field{"openOn", &End::openOnKey}, Field{"completedEvent", &End::completedEvent},
        Field{"baseGemsReward", &End::baseGemsReward}, Field{"placeGemsBase", &End::placeGemsBase},
        Field{"placeGemsPenalty", &End::placeGemsPenalty}, Field{"gemsAmount", &End::gemsAmountKey},
        Field{"playerPositionVar", &End::playerPositionKey}, Field{"continueButton", &End::continueButtonPath},
        Field{"gemsImage", &End::gemsImagePath}, Field{"gemsCounterImage", &End::gemsCounterImagePath},
        Field{"gemsRewardImage", &End::gemsRewardImagePath}, Field{"gemsRewardMesh", &End::gemsRewardMeshPath},
        Field{"collectingSpawnOffset", &End::collectingSpawnOffset},
        Field{"collectingOnSpawnDuration", &End::collectingOnSpawnDuration},
        Field{"collectingTargetDuration", &End::collectingTargetDuration}, Field{"LockMove", &End::LockMove},
        Field{"LockCamera", &End::LockCamera}, Field{"HideHUD", &End::HideHUD}, Field{"ShowCursor", &End::ShowCursor});
    using Counter = CM::ColorUICounter;
    RegisterFields<Counter>("ColorUICounter", Field{"colorsData", &Counter::palette},
                            Field{"nextColorIndex", &Counter::nextColorIndexKey});
    using Progress = CM::UI_TowerProgressCounter;
    RegisterFields<Progress>("UI_TowerProgressCounter", Field{"playerHeight", &Progress::playerHeightKey},
                             Field{"navDataMaxY", &Progress::navDataMaxYKey});
    RegisterFields<CM::LookAtCamera>("LookAtCamera");
    using Finish = CM::ColorFinishGenerator;
    RegisterFields<Finish>(
        "ColorFinishGenerator", Field{"finish", &Finish::finishKey}, Field{"prefab", &Finish::prefabKey},
        Field{"finishForwardOffset", &Finish::finishForwardOffset}, Field{"towerParent", &Finish::towerParentPath},
        Field{"scale", &Finish::scale}, Field{"finishScale", &Finish::finishScale});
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
            // Adds the race's four links to the shared ten; "elapsedTimeToRemoveBlock" is the only
            // one of them that the tower's list has as well.
            ReadManager(m, j, {"elapsedTimeToRemoveBlock", "finishedBots", "closePopup", "showTimerPopup"});
            // From here on come the fields only the race has. The allowed list above must name
            // each of them, or content that sets one is refused before this line is reached.
            Read(j, "playerSpawner", m.playerSpawnerPath);
            Read(j, "botNames", m.botNamesKey);
            Read(j, "seedFromClock", m.seedFromClock);
            Read(j, "rows", m.rows);
            Read(j, "coinPrefab", m.coinPrefab);
            Read(j, "coinAmount", m.coinAmount);
            Read(j, "coinSpacing", m.coinSpacing);
            Read(j, "offsetY", m.offsetY);
        });
    using Spawner = ColorTower::PlayerSpawner;
    RegisterFields<Spawner>("PlayerSpawner", Field{"playerFollowCamera", &Spawner::playerFollowCameraPath},
                            Field{"player", &Spawner::playerPath});
    ComponentRegistry::Register<CM::ColorFinishBot>("ColorFinishBot", [](CM::ColorFinishBot& b, const json& j) {
        // Differs from the tower bot's list: "speed" stands in place of "MoveSpeed", and the asset
        // keys ending in "Var" are not accepted.
        Only(j, {"speed", "needTimeForColor", "wrongColorChance", "continueMovingChance", "GroundLayers", "state",
                 "MotionSpeedMultiplier", "playerLayer", "passThrough", "NameText"});
        // Sets the shared fields and the starting state first; the three reads after it touch only
        // members that ReadBot leaves alone.
        ReadBot(b, j);
        Read(j, "NameText", b.nameTextPath);
        Read(j, "speed", b.speed);
        Read(j, "MotionSpeedMultiplier", b.MotionSpeedMultiplier);
    });
    ComponentRegistry::Register<CM::ColorFinishFinish>(
        "ColorFinishFinish", [](CM::ColorFinishFinish& f, const json& j) {
            Only(j, {"assets"});
            // Two checks work together: Only limits the object to "assets", and ReadKeys limits
            // what may stand inside it. For example, "OnPlayerLosed" passes for the floor below
            // but throws here.
            ReadKeys(j, {"OnPlayerEntered", "finishedBots", "playerFinishPosition"}, f.assetKeys);
        });
    ComponentRegistry::Register<CM::ColorFinishFloor>("ColorFinishFloor", [](CM::ColorFinishFloor& f, const json& j) {
        Only(j, {"assets"});
        ReadKeys(j, {"OnPlayerLosed", "ShowLosePopup"}, f.assetKeys);
    });
    using Lose = CM::ColorFinishLosePopup;
    // "openOn" is kept as a key and "window" goes into the member of the same name; neither is
    // looked up during registration.
    RegisterFields<Lose>("ColorFinishLosePopup", Field{"openOn", &Lose::openOnKey}, Field{"window", &Lose::window});
}

}  // namespace Gameplay
