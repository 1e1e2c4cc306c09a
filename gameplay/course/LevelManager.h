#pragma once
// Builds and runs the endless obstacle course of one world, one part at a
// time: a part is a chain of level elements with an ordinary checkpoint
// after every element but the last and a big checkpoint after the last.
// Reaching the big checkpoint finishes the part: progress is saved, the
// part behind the player is thrown away and the next one is generated from
// that checkpoint. The rest of the game reaches it through scriptable
// variables and event channels; randomness comes from the seedable source.
//
// Content names templates by catalogue key and assets by name (the
// "...Key(s)" and "...Name" fields); they are loaded when the manager wakes
// and the course starts on the first frame they are all there.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "gameplay/course/CourseTypes.h"
#include "gameplay/course/LevelProgress.h"

namespace MorvaneFramework {
class TransformVariable;
}  // namespace MorvaneFramework

namespace Vantor {
class LevelElementTypeEvent;
}

namespace Parkour {

class BigCheckpoint;
class ICoursePlayer;
class LevelCheckpoint;
class LevelCheckpointEvent;
class LevelElement;
class LevelsConfig;
class ParkourFollowBot;
class PathNode;

// Asset names and template keys from content.
struct LevelManagerContent {
    std::map<std::string, std::string> assetNames;  // field name -> asset name
    std::vector<std::string> elementKeys, firstTimeElementKeys;
    std::string checkpointKey, botKey, coinKey;
};

class LevelManager : public engine::Behaviour {
public:
    static ZEMTFramework::Core::Event<>& LevelCompleted();

    std::vector<std::string> levelLeaderboardsList;
    MorvaneFramework::StringListVariable* activeLeaderboardsList = nullptr;
    std::string worldName = "World";
    int checkpointsActivated = 0;
    bool wasFinished = false;
    bool generateLevels = true;
    MorvaneFramework::UIVoidEventChannel* showFailedPopup = nullptr;
    MorvaneFramework::UIVoidEventChannel* showVictoryPopup = nullptr;
    MorvaneFramework::TransformVariable* playerTransform = nullptr;
    MorvaneFramework::VoidEventChannel* teleportPlayerToCheckpoint = nullptr;
    MorvaneFramework::VoidEventChannel* onPlayerFailed = nullptr;
    MorvaneFramework::VoidEventChannel* onPlayerFinished = nullptr;
    MorvaneFramework::IntVariable* currentCheckpointIndex = nullptr;
    MorvaneFramework::IntVariable* totalCheckpoints = nullptr;
    MorvaneFramework::IntVariable* levelCompletedCount = nullptr;
    MorvaneFramework::IntVariable* coinCollectedCount = nullptr;
    MorvaneFramework::VoidEventChannel* skipCheckpointEvent = nullptr;
    MorvaneFramework::VoidEventChannel* checkpointChangedEvent = nullptr;
    LevelCheckpointEvent* onCheckpointActivated = nullptr;
    engine::Handle<LevelCheckpoint> currentCheckpoint;
    Vantor::LevelElementTypeEvent* onElementActivated = nullptr;
    MorvaneFramework::StringVariable* currentWorldVariable = nullptr;
    MorvaneFramework::StringVariable* nextElementName = nullptr;
    // The fall reference height, published for the course player.
    MorvaneFramework::FloatVariable* lastBigCheckpointHeight = nullptr;
    std::vector<LevelElement*> firstTimeElements;
    float maxDistanceToConnectPoints = 2.5f;
    int oneDirectionSegmentLenght = 3;
    int partElementsCountMin = 3;
    int partElementsCountMax = 5;
    float checkPointOffset = 0.f;
    float levelElementOffset = 0.f;
    float bigCheckpointOffset = 0.f;
    int maxFollowBots = 3;
    ParkourFollowBot* botPrefab = nullptr;
    MorvaneFramework::VoidEventChannel* newLevelEvent = nullptr;
    std::vector<engine::Handle<ParkourFollowBot>> followBots;
    engine::GameObject* coinPrefab = nullptr;
    std::vector<LevelElement*> elements;
    LevelCheckpoint* checkpointPrefab = nullptr;
    LevelsConfig* levelsConfig = nullptr;

    engine::Handle<LevelCheckpoint> previousBigCheckpoint;
    std::vector<engine::Handle<LevelCheckpoint>> currentCheckpointList;
    std::vector<engine::Handle<LevelElement>> currentElementList;
    std::vector<engine::Handle<LevelCheckpoint>> currentBigCheckpointsList;
    ICoursePlayer* player = nullptr;
    LevelDirection direction = LevelDirection::FORWARD;
    std::vector<std::pair<LevelElementType, std::vector<LevelElement*>>> elementsMap;
    KindMap<int> elementsIndexMap;
    KindMap<bool> elementsCompletedMap;
    std::vector<LevelElementType> elementTypes;
    int lastElementTypeIndex = 0;
    int firstTimeElementIndex = 0;

    LevelManagerContent content;

    LevelManager();
    ~LevelManager() override;
    // A copy (of a level template) takes the configuration: what it names
    // in content, resolved when the copy wakes; run-time state starts anew.
    LevelManager(const LevelManager& other);
    LevelManager& operator=(const LevelManager&) = delete;

    // The height the fall rule measures against: the lower of the current
    // part's two big checkpoints, so a climbing part does not fail a player
    // standing at its start.
    float FallReferenceHeight() const { return fallReferenceHeight; }
    bool Started() const { return started; }
    // The level-completed count, 0 without its variable.
    int LevelCompletedCount() const;

    void SkipCurrentCheckpointEvent();
    void TeleportPlayerToCurrentCheckpoint();
    void OnCheckpointActivated(LevelCheckpoint* checkpoint);
    void OnPlayerFinished();
    void OnPlayerFailed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The key-value save keys of a world.
    static std::string WasFinishedKey(const std::string& world) { return world + "_WAS_FINISHED"; }
    static std::string ProgressKey(const std::string& world) { return "LevelProgress_" + world; }

private:
    struct Loads;
    void ResolveAssets();
    bool TemplatesReady();
    void StartCourse();
    void LoadLevelProgress();
    void SaveLevelProgress();
    void SpawnStartCheckpoint();
    void GenerateNextLevelPart();
    LevelElement* PickElement();
    LevelElement* GenerateNextLevelElement();
    LevelCheckpoint* GenerateNextCheckPoint();
    LevelCheckpoint* SpawnBigCheckpoint(int levelIndex);
    void ConnectPoints(const std::vector<engine::Handle<PathNode>>& startList,
                       const std::vector<engine::Handle<PathNode>>& endList) const;
    void SpawnBot(LevelCheckpoint* checkpoint);
    void DestroyBots();
    void DestroyOldLevelPart();
    void DestroyOldBigCheckPoint();
    void PublishFallReference(float height);
    void LogPart() const;

    std::unique_ptr<Loads> loads;
    ZEMTFramework::Core::EventSubscription failedSubscription, checkpointSubscription, skipSubscription,
        teleportSubscription, finishedSubscription;
    float fallReferenceHeight = 0.f;
    int partCount = 0;
    bool started = false;
    bool waitingForTemplates = false;
};

}  // namespace Parkour
