/*
 * Registers the course's behaviours and asset types under the names content uses, and supplies the
 * readers that fill components from JSON. A reader first checks the field names against its list,
 * then copies the values; a bad one throws std::runtime_error. Paths, prefab keys and most asset
 * names are only stored as text in the component, and nothing is looked up while reading. The auto
 * runner and the event listener instead leave links behind that are resolved when their object
 * wakes.
 */
#include "gameplay/course/CourseContent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/SceneBindings.h"
#include "MorvaneFramework/shop/Currency.h"
#include "engine/scene/Prefab.h"
#include "gameplay/coins/CoinsContent.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/course/AIFollowPathBehaviour.h"
#include "gameplay/course/CourseAutoRunner.h"
#include "gameplay/course/CourseFields.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/course/LevelsConfig.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/course/TransformVariable.h"

namespace Parkour {

namespace {

using CourseFields::Only;
using CourseFields::Read;
using nlohmann::json;

// A new field needs both an entry in the list and a Read below: without the entry it is refused,
// without the Read it is accepted and ignored. The neighbours in nextPoint and points are kept as
// paths, as the nodes they name need not exist yet.
void ReadPathNode(PathNode& n, const json& j) {
    Only(j,
         {"nextPoint", "points", "reachDistance", "checkpoint", "ChooseMode", "minChooseDistance", "waitForDistance",
          "minDistance", "modifyInput", "Jump", "inputModifier", "modifyCooldown", "pauseInput", "pauseInputCooldown"});
    Read(j, "nextPoint", n.nextPointPath);
    Read(j, "points", n.pointPaths);
    Read(j, "reachDistance", n.reachDistance);
    Read(j, "checkpoint", n.checkpoint);
    std::string mode;
    Read(j, "ChooseMode", mode);
    // A missing or empty ChooseMode keeps the node's default mode; only a text that names no mode
    // is an error.
    if (!mode.empty() && !ParsePointChooseMode(mode.c_str(), n.ChooseMode))
        throw std::runtime_error("field \"ChooseMode\": unknown mode \"" + mode + "\"");
    Read(j, "minChooseDistance", n.minChooseDistance);
    Read(j, "waitForDistance", n.waitForDistance);
    Read(j, "minDistance", n.minDistance);
    Read(j, "modifyInput", n.modifyInput);
    Read(j, "Jump", n.Jump);
    Read(j, "inputModifier", n.inputModifier);
    Read(j, "modifyCooldown", n.modifyCooldown);
    Read(j, "pauseInput", n.pauseInput);
    Read(j, "pauseInputCooldown", n.pauseInputCooldown);
}

void ReadElement(LevelElement& e, const json& j) {
    Only(j, {"Type", "StartPoint", "EndPoint", "StartPathNodes", "EndPathNodes", "CoinPoints"});
    std::string kind;
    Read(j, "Type", kind);
    // Type is required, unlike a path node's ChooseMode: a missing field leaves `kind` empty and
    // throws, just as an unknown kind does.
    if (kind.empty() || !ParseLevelElementType(kind.c_str(), e.Type))
        throw std::runtime_error("field \"Type\": expected an element kind such as \"SIMPLE_CUBES\", got \"" + kind +
                                 "\"");
    Read(j, "StartPoint", e.startPointPath);
    Read(j, "EndPoint", e.endPointPath);
    Read(j, "StartPathNodes", e.startPathNodePaths);
    Read(j, "EndPathNodes", e.endPathNodePaths);
    Read(j, "CoinPoints", e.coinPointPaths);
}

// Serves both kinds of checkpoint; `big` decides which fields are allowed. finalCheckpoint belongs
// to the plain kind and is refused on a big one, while stands is the other way round. This
// function accepts stands but does not read it, since `c` is only known as a LevelCheckpoint here;
// the caller does that.
void ReadCheckpoint(LevelCheckpoint& c, const json& j, bool big) {
    if (big)
        Only(j, {"BotSpawnStartPoint", "StartPathNodes", "EndPathNodes", "EndPoint", "StartPoint",
                 "playerTeleportPoint", "cubeVisual", "arrow", "border", "onFinishedSource", "activeColor", "playerTag",
                 "activationEvent", "onPlayerFinished", "fxHeightOffset", "stands"});
    else
        Only(j, {"finalCheckpoint", "BotSpawnStartPoint", "StartPathNodes", "EndPathNodes", "EndPoint", "StartPoint",
                 "playerTeleportPoint", "cubeVisual", "arrow", "border", "onFinishedSource", "activeColor", "playerTag",
                 "activationEvent", "onPlayerFinished", "fxHeightOffset"});
    if (!big) Read(j, "finalCheckpoint", c.finalCheckpoint);
    // These are paths within the content, not objects; they are stored as they stand.
    auto& p = c.paths;
    Read(j, "BotSpawnStartPoint", p.botSpawnStartPoint);
    Read(j, "StartPathNodes", p.startPathNodes);
    Read(j, "EndPathNodes", p.endPathNodes);
    Read(j, "EndPoint", p.endPoint);
    Read(j, "StartPoint", p.startPoint);
    Read(j, "playerTeleportPoint", p.playerTeleportPoint);
    Read(j, "cubeVisual", p.cubeVisual);
    Read(j, "arrow", p.arrow);
    Read(j, "border", p.border);
    Read(j, "onFinishedSource", p.onFinishedSource);
    Read(j, "activeColor", c.activeColor);
    Read(j, "playerTag", c.playerTag);
    // This and the next field name assets by text; no asset is fetched here, so a wrong name does
    // not fail at this point.
    Read(j, "activationEvent", c.activationEventName);
    Read(j, "onPlayerFinished", c.onPlayerFinishedName);
    Read(j, "fxHeightOffset", c.fxHeightOffset);
}

// Fields of the level manager that name an asset. The list does double duty: it allows the fields,
// and ReadManager loops over it to store the names. One more entry is therefore enough for a field
// to be accepted and kept, under exactly this spelling as its key.
constexpr const char* kManagerAssets[] = {"activeLeaderboardsList",
                                          "showFailedPopup",
                                          "showVictoryPopup",
                                          "playerTransform",
                                          "teleportPlayerToCheckpoint",
                                          "onPlayerFailed",
                                          "onPlayerFinished",
                                          "currentCheckpointIndex",
                                          "totalCheckpoints",
                                          "levelCompletedCount",
                                          "coinCollectedCount",
                                          "skipCheckpointEvent",
                                          "checkpointChangedEvent",
                                          "onCheckpointActivated",
                                          "onElementActivated",
                                          "currentWorldVariable",
                                          "nextElementName",
                                          "lastBigCheckpointHeight",
                                          "newLevelEvent",
                                          "levelsConfig"};

// The manager's remaining fields. These are only allowed by the list; each needs its own Read in
// ReadManager to have an effect.
constexpr const char* kManagerFields[] = {"worldName",
                                          "generateLevels",
                                          "levelLeaderboardsList",
                                          "maxDistanceToConnectPoints",
                                          "oneDirectionSegmentLenght",
                                          "partElementsCountMin",
                                          "partElementsCountMax",
                                          "checkPointOffset",
                                          "levelElementOffset",
                                          "bigCheckpointOffset",
                                          "maxFollowBots",
                                          "elements",
                                          "firstTimeElements",
                                          "checkpointPrefab",
                                          "botPrefab",
                                          "coinPrefab"};

void ReadManager(LevelManager& m, const json& j) {
    Only(j, kManagerFields, kManagerAssets);
    Read(j, "worldName", m.worldName);
    Read(j, "generateLevels", m.generateLevels);
    Read(j, "levelLeaderboardsList", m.levelLeaderboardsList);
    Read(j, "maxDistanceToConnectPoints", m.maxDistanceToConnectPoints);
    Read(j, "oneDirectionSegmentLenght", m.oneDirectionSegmentLenght);
    Read(j, "partElementsCountMin", m.partElementsCountMin);
    Read(j, "partElementsCountMax", m.partElementsCountMax);
    // Checked after both reads, so a content file that gives just one of the two is tested against
    // the other's default. A pair of 3 and 3 passes; 0 and 3 or 5 and 3 throws.
    if (m.partElementsCountMin < 1 || m.partElementsCountMax < m.partElementsCountMin)
        throw std::runtime_error("fields \"partElementsCountMin\"/\"partElementsCountMax\": need 1 <= min <= max");
    // Zero is allowed; only a negative length is refused.
    if (m.oneDirectionSegmentLenght < 0)
        throw std::runtime_error("field \"oneDirectionSegmentLenght\": must be 0 or more");
    Read(j, "checkPointOffset", m.checkPointOffset);
    Read(j, "levelElementOffset", m.levelElementOffset);
    Read(j, "bigCheckpointOffset", m.bigCheckpointOffset);
    Read(j, "maxFollowBots", m.maxFollowBots);
    // The elements and prefabs are kept as keys in m.content, apart from the manager's plain
    // settings.
    Read(j, "elements", m.content.elementKeys);
    Read(j, "firstTimeElements", m.content.firstTimeElementKeys);
    Read(j, "checkpointPrefab", m.content.checkpointKey);
    Read(j, "botPrefab", m.content.botKey);
    Read(j, "coinPrefab", m.content.coinKey);
    for (const char* field : kManagerAssets) {
        // Declared inside the loop so that an absent field starts from an empty name and cannot
        // inherit the one before it. Absent and empty fields get no entry in assetNames: content
        // that gives only "playerTransform" leaves a map with that one key added.
        std::string name;
        Read(j, field, name);
        if (!name.empty()) m.content.assetNames[field] = name;
    }
}

}  // namespace

// Registers both halves in one call; a caller that needs only behaviours or only asset types can
// use the function for that half.
void RegisterCourseContent() {
    RegisterCourseBehaviours();
    RegisterCourseAssetTypes();
}

void RegisterCourseBehaviours() {
    using engine::ComponentRegistry;
    // The course's coins sit on its elements.
    RegisterCoinBehaviours();
    // Has a reader of its own because ChooseMode is a text that must be parsed into an enum, which
    // a table of fields does not do.
    ComponentRegistry::Register<PathNode>("PathNode", ReadPathNode);
    using Content::Field;
    using Content::RegisterFields;
    // Only these two members can be set from content. The rest of the class is state that changes
    // as the bot runs, so a field such as "reachDistance" is refused here; that value comes from
    // the target node.
    RegisterFields<AIFollowPathBehaviour>("AIFollowPathBehaviour",
                                          Field{"refreshTime", &AIFollowPathBehaviour::refreshTime},
                                          Field{"debug", &AIFollowPathBehaviour::debug});
    using Bot = ParkourFollowBot;
    // The texts are the names content uses and are independent of the members:
    // "playerTransformVariable" fills playerTransformVariableName. Renaming a member leaves
    // content valid, while changing a text makes existing content fail the field check.
    RegisterFields<Bot>("ParkourFollowBot", Field{"heightToRespawn", &Bot::heightToRespawn},
                        Field{"maxPlayerDistance", &Bot::maxPlayerDistance}, Field{"moveSpeed", &Bot::moveSpeed},
                        Field{"jumpSpeed", &Bot::jumpSpeed}, Field{"gravity", &Bot::gravity},
                        Field{"playerTransformVariable", &Bot::playerTransformVariableName},
                        Field{"debug", &Bot::debug});
    ComponentRegistry::Register<LevelElement>("LevelElement", ReadElement);
    // The lambda fixes `big` to false, as the registry's reader takes just the component and its
    // JSON.
    ComponentRegistry::Register<LevelCheckpoint>(
        "LevelCheckpoint", [](LevelCheckpoint& c, const json& j) { ReadCheckpoint(c, j, false); });
    ComponentRegistry::Register<BigCheckpoint>("BigCheckpoint", [](BigCheckpoint& c, const json& j) {
        // The shared reader goes first because it checks the field names of the whole object,
        // stands included, before anything is stored.
        ReadCheckpoint(c, j, true);
        Read(j, "stands", c.stands);
    });
    ComponentRegistry::Register<LevelManager>("LevelManager", ReadManager);
    // playerTag is read at once, but playerTransform and currency are pointers to scriptable
    // assets, so the table turns them into links resolved by name on the wake. The runner's Awake
    // already tests playerTransform, so the links have to be resolved before it runs.
    RegisterFields<CourseAutoRunner>("CourseAutoRunner", Field{"playerTag", &CourseAutoRunner::playerTag},
                                     Field{"playerTransform", &CourseAutoRunner::playerTransform},
                                     Field{"currency", &CourseAutoRunner::currency});
    // A channel heard in the scene runs the actions listed (the editor's
    // wiring of the listener's event).
    ComponentRegistry::Register<MorvaneFramework::VoidEventListener>(
        "VoidEventListener", [](MorvaneFramework::VoidEventListener& l, const json& j) {
            Content::Only(j, {"scriptableEvent", "actions"});
            // The channel is kept as a link: its name is checked to be a text now, and the asset
            // is fetched when the object wakes.
            Content::AssetLink(l, j, "scriptableEvent", &MorvaneFramework::VoidEventListener::scriptableEvent,
                               "VoidEventListener");
            // Actions are optional, and a listener without them still gets its channel. A null is
            // not taken as absent here: "actions": null throws, as it is not a list.
            if (!j.contains("actions")) return;
            if (!j.at("actions").is_array()) throw std::runtime_error("field \"actions\" must be a list");
            std::vector<std::string> names;
            // Each entry is checked while reading, so a number in the list fails at once and not
            // on the wake.
            for (const json& a : j.at("actions")) names.push_back(Content::Text(a, "actions"));
            // The names are copied into the link because the JSON may be gone by the time it runs.
            // The listener is likewise looked up on the waking object and not captured from `l`.
            ContentLinks::Of(*l.gameObject()).Add([names](engine::GameObject& self) {
                auto* listener = self.GetComponent<MorvaneFramework::VoidEventListener>();
                if (!listener) return;
                for (const std::string& name : names) {
                    auto* action =
                        MorvaneFramework::ScriptableAssets::Current().Get<MorvaneFramework::ScriptableAction>(name);
                    if (!action) {
                        // A missing action is logged and skipped, so the others in the list are
                        // still wired.
                        ContentLinks::LogMissing("VoidEventListener.actions", "no action \"" + name + "\"");
                        continue;
                    }
                    // The subscription is not kept, so nothing here can undo a single action. A
                    // name listed twice is subscribed twice and runs twice per event. The action
                    // is captured as a plain pointer and has to outlive the listener.
                    listener->OnEvent.Subscribe([action] { action->Invoke(); });
                }
            });
        });
}

// Ties each type to the name it goes by in asset content. The names are plain texts without
// namespaces, as with Vantor::LevelElementTypeEvent, so they must be unique across all registered
// types.
void RegisterCourseAssetTypes() {
    using MorvaneFramework::ScriptableAssets;
    ScriptableAssets::RegisterType<MorvaneFramework::TransformVariable>("TransformVariable");
    ScriptableAssets::RegisterType<LevelCheckpointEvent>("LevelCheckpointEvent");
    ScriptableAssets::RegisterType<Vantor::LevelElementTypeEvent>("LevelElementTypeEvent");
    ScriptableAssets::RegisterType<LevelsConfig>("LevelsConfig");
}

}  // namespace Parkour
