/*
 * Builds the course one part at a time and follows the player through it. Awake resolves assets
 * and subscribes; once the templates are loaded, StartCourse places a big checkpoint, moves the
 * player there and generates a part of alternating elements and checkpoints that ends in another
 * big checkpoint. Ordinary checkpoints move the current checkpoint on; reaching the end one saves
 * progress, removes the old part and builds the next from the reached checkpoint. These steps
 * share the checkpoint and element lists and the current checkpoint.
 */
#include "gameplay/course/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/GlobalData.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "MorvaneFramework/variables/ScriptableVariable-inl.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "engine/app/Addressables.h"
#include "gameplay/course/ICoursePlayer.h"
#include "gameplay/course/LevelCheckpoint.h"
#include "gameplay/course/LevelElement.h"
#include "gameplay/course/LevelsConfig.h"
#include "gameplay/course/ParkourFollowBot.h"
#include "gameplay/course/PathNode.h"
#include "gameplay/course/TransformVariable.h"

namespace Parkour {

using ZEMTFramework::Core::Random;
using ZEMTFramework::Core::ZEMTDebug;

namespace {

void Set(MorvaneFramework::IntVariable* v, int value) {
    if (v) v->SetValue(value);
}

// The course's pieces hang under the manager, so the course goes with the
// level when it is put away.
template <class T>
T* Spawn(const T& prefab, const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent) {
    // The clone is parented only after Instantiate, so while it is being made it is its own root,
    // and paths resolved from the root at that time find the clone's own parts.
    engine::GameObject* clone = engine::Instantiate(*prefab.gameObject(), position, rotation);
    if (clone && parent) clone->transform()->SetParent(parent, true);
    return clone ? clone->GetComponent<T>() : nullptr;
}

}  // namespace

// Template loads by catalogue key, released with the manager.
struct LevelManager::Loads {
    engine::Addressables* loader = nullptr;
    std::uint64_t generation = 0;
    std::map<std::string, engine::AssetHandle<engine::GameObject>> handles;

    void Request(const std::string& key) {
        // Empty keys are skipped, and a key named twice, say by both element lists, is loaded and
        // later released once.
        if (key.empty() || handles.count(key)) return;
        handles.emplace(key, loader->LoadAsync<engine::GameObject>(key));
    }
    bool Done() const {
        return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return h.second.IsDone(); });
    }
    engine::GameObject* Root(const std::string& key) const {
        auto it = handles.find(key);
        // Null covers two cases: the key was not requested, or its load gave no object, in which
        // case the load's error text joins the log.
        engine::GameObject* root = it == handles.end() ? nullptr : it->second.Result();
        if (!root)
            ZEMTDebug::LogError("[LevelManager] no template \"" + key + "\"" +
                                (it == handles.end() ? std::string() : ": " + it->second.Error()));
        return root;
    }
    template <class T>
    T* Get(const std::string& key) const {
        engine::GameObject* root = Root(key);
        if (!root) return nullptr;
        T* component = root->GetComponent<T>();
        if (!component)
            ZEMTDebug::LogError("[LevelManager] template \"" + key + "\" lacks the course behaviour it needs");
        return component;
    }
    ~Loads() {
        // The loader may have been cleared or replaced since.
        if (engine::Addressables::Current() != loader || loader->Generation() != generation) return;
        for (auto& [key, handle] : handles) loader->Release(handle);
    }
};

// One event serves all managers. It is made on the first call and outlives each level, so
// subscribers need no manager to reach it.
ZEMTFramework::Core::Event<>& LevelManager::LevelCompleted() {
    static ZEMTFramework::Core::Event<> event;
    return event;
}

// Defaulted here, where Loads is complete, because the member pointer has to be able to delete
// one.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// Copies content's settings and nothing else. Subscriptions, template loads, the built course and
// resolved asset pointers start afresh, and the copy resolves its own from `content` in Awake. A
// new setting has to be added here, or clones lose it.
LevelManager::LevelManager(const LevelManager& other)
    : engine::Behaviour(other),
      levelLeaderboardsList(other.levelLeaderboardsList),
      worldName(other.worldName),
      generateLevels(other.generateLevels),
      maxDistanceToConnectPoints(other.maxDistanceToConnectPoints),
      oneDirectionSegmentLenght(other.oneDirectionSegmentLenght),
      partElementsCountMin(other.partElementsCountMin),
      partElementsCountMax(other.partElementsCountMax),
      checkPointOffset(other.checkPointOffset),
      levelElementOffset(other.levelElementOffset),
      bigCheckpointOffset(other.bigCheckpointOffset),
      maxFollowBots(other.maxFollowBots),
      content(other.content) {}

int LevelManager::LevelCompletedCount() const { return levelCompletedCount ? levelCompletedCount->Value() : 0; }

void LevelManager::ResolveAssets() {
    const auto& assets = MorvaneFramework::ScriptableAssets::Current();
    auto resolve = [&](const char* field, auto*& target) {
        auto it = content.assetNames.find(field);
        // A field that content does not name is left alone with no log, and one already assigned
        // is kept. The asset type comes from the pointer's own type.
        if (it == content.assetNames.end() || it->second.empty() || target) return;
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(target)>>;
        target = assets.Get<T>(it->second);
        if (!target)
            ZEMTDebug::LogError(std::string("[LevelManager] field \"") + field + "\": no asset \"" + it->second +
                                "\" of the right type");
    };
    resolve("activeLeaderboardsList", activeLeaderboardsList);
    resolve("showFailedPopup", showFailedPopup);
    resolve("showVictoryPopup", showVictoryPopup);
    resolve("playerTransform", playerTransform);
    resolve("teleportPlayerToCheckpoint", teleportPlayerToCheckpoint);
    resolve("onPlayerFailed", onPlayerFailed);
    resolve("onPlayerFinished", onPlayerFinished);
    resolve("currentCheckpointIndex", currentCheckpointIndex);
    resolve("totalCheckpoints", totalCheckpoints);
    resolve("levelCompletedCount", levelCompletedCount);
    resolve("coinCollectedCount", coinCollectedCount);
    resolve("skipCheckpointEvent", skipCheckpointEvent);
    resolve("checkpointChangedEvent", checkpointChangedEvent);
    resolve("onCheckpointActivated", onCheckpointActivated);
    resolve("onElementActivated", onElementActivated);
    resolve("currentWorldVariable", currentWorldVariable);
    resolve("nextElementName", nextElementName);
    resolve("lastBigCheckpointHeight", lastBigCheckpointHeight);
    resolve("newLevelEvent", newLevelEvent);
    resolve("levelsConfig", levelsConfig);

    // Must follow the resolves, since levelsConfig adds keys of its own.
    const bool wantsTemplates = !content.elementKeys.empty() || !content.firstTimeElementKeys.empty() ||
                                !content.checkpointKey.empty() || !content.botKey.empty() || !content.coinKey.empty() ||
                                (levelsConfig && !levelsConfig->bigCheckpointKeys.empty());
    if (!wantsTemplates) return;
    engine::Addressables* loader = engine::Addressables::Current();
    if (!loader) {
        ZEMTDebug::LogError("[LevelManager] no asset loader for the course templates");
        return;
    }
    loads = std::make_unique<Loads>();
    loads->loader = loader;
    loads->generation = loader->Generation();
    for (const auto& k : content.elementKeys) loads->Request(k);
    for (const auto& k : content.firstTimeElementKeys) loads->Request(k);
    loads->Request(content.checkpointKey);
    loads->Request(content.botKey);
    loads->Request(content.coinKey);
    if (levelsConfig)
        for (const auto& k : levelsConfig->bigCheckpointKeys) loads->Request(k);
}

// Polled by Start and Update until it gives true. Without loads there is nothing to wait for;
// otherwise it waits for all handles, then turns keys into component pointers, leaving lists and
// prefabs that are already filled. The pointers reach into assets held by `loads` and must not be
// used once it is reset.
bool LevelManager::TemplatesReady() {
    if (!loads) return true;
    if (!loads->Done()) return false;
    if (elements.empty())
        for (const auto& k : content.elementKeys)
            if (auto* e = loads->Get<LevelElement>(k)) elements.push_back(e);
    if (firstTimeElements.empty())
        for (const auto& k : content.firstTimeElementKeys)
            if (auto* e = loads->Get<LevelElement>(k)) firstTimeElements.push_back(e);
    if (!checkpointPrefab && !content.checkpointKey.empty())
        checkpointPrefab = loads->Get<LevelCheckpoint>(content.checkpointKey);
    if (!botPrefab && !content.botKey.empty()) botPrefab = loads->Get<ParkourFollowBot>(content.botKey);
    if (!coinPrefab && !content.coinKey.empty()) coinPrefab = loads->Root(content.coinKey);
    // The config outlives a level, and the templates it named went with the
    // last level's loads: it gets this manager's own.
    if (levelsConfig && (levelsConfig->bigCheckpointsPrefabs.empty() || !levelsConfig->bigCheckpointKeys.empty())) {
        levelsConfig->bigCheckpointsPrefabs.clear();
        for (const auto& k : levelsConfig->bigCheckpointKeys)
            if (auto* b = loads->Get<BigCheckpoint>(k)) levelsConfig->bigCheckpointsPrefabs.push_back(b);
    }
    return true;
}

void LevelManager::Awake() {
    ResolveAssets();
    if (currentWorldVariable) currentWorldVariable->SetValue(worldName);
    wasFinished = false;
    if (MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver()) {
        // Read into a local, so a failed read leaves wasFinished false. PickElement needs the
        // answer before the first part is built.
        bool finished = false;
        if (saver->TryGetBool(WasFinishedKey(worldName), finished)) wasFinished = finished;
    }
    // The channels can outlive this manager, so the listeners hold a handle and do nothing once it
    // is gone. The finish channel is joined later, in StartCourse.
    const engine::Handle<LevelManager> self(this);
    if (onPlayerFailed)
        failedSubscription = onPlayerFailed->AddListener([self] {
            if (LevelManager* m = self.Get()) m->OnPlayerFailed();
        });
    if (onCheckpointActivated)
        checkpointSubscription = onCheckpointActivated->AddListener([self](LevelCheckpoint* const& c) {
            if (LevelManager* m = self.Get()) m->OnCheckpointActivated(c);
        });
    if (skipCheckpointEvent)
        skipSubscription = skipCheckpointEvent->AddListener([self] {
            if (LevelManager* m = self.Get()) m->SkipCurrentCheckpointEvent();
        });
    if (teleportPlayerToCheckpoint)
        teleportSubscription = teleportPlayerToCheckpoint->AddListener([self] {
            if (LevelManager* m = self.Get()) m->TeleportPlayerToCurrentCheckpoint();
        });
}

void LevelManager::Start() {
    if (TemplatesReady()) StartCourse();
    else waitingForTemplates = true;
}

void LevelManager::Update() {
    if (!waitingForTemplates || !TemplatesReady()) return;
    // Cleared before the build, so a later frame does not build a second course, even if
    // StartCourse gives up.
    waitingForTemplates = false;
    StartCourse();
}

void LevelManager::StartCourse() {
    // Templates may arrive after the wake, so the element table is built here.
    LoadLevelProgress();
    for (LevelElement* e : elements) {
        if (!e) continue;
        // Kinds restored from the save keep their index; others start at 0.
        if (!elementsIndexMap.Contains(e->Type)) elementsIndexMap[e->Type] = 0;
        auto it =
            std::find_if(elementsMap.begin(), elementsMap.end(), [&](const auto& p) { return p.first == e->Type; });
        if (it == elementsMap.end()) {
            // Kinds keep the order in which they first appear: elements of kinds A, B, A give A
            // with two templates and B with one, and PickElement walks them in that order.
            elementsMap.emplace_back(e->Type, std::vector<LevelElement*>{});
            // emplace_back may move the storage, so the iterator is taken anew.
            it = elementsMap.end() - 1;
            if (!elementsCompletedMap.Contains(e->Type)) elementsCompletedMap[e->Type] = false;
        }
        it->second.push_back(e);
    }
    elementTypes.clear();
    for (const auto& [type, list] : elementsMap) elementTypes.push_back(type);

    // Takes the first component that implements ICoursePlayer. This must precede the start
    // checkpoint, whose height and teleport go to it.
    if (playerTransform)
        if (engine::Transform* t = playerTransform->Value())
            for (const auto& c : t->gameObject()->components())
                if (auto* p = dynamic_cast<ICoursePlayer*>(c.get())) {
                    player = p;
                    break;
                }
    // Later steps use these without asking again, so nothing is built when one is missing, and no
    // further attempt follows.
    if (!levelsConfig || !checkpointPrefab || elements.empty()) {
        ZEMTDebug::LogError("[LevelManager] the course needs a levels config, a checkpoint template and elements");
        return;
    }
    started = true;
    SpawnStartCheckpoint();
    TeleportPlayerToCurrentCheckpoint();
    if (generateLevels) {
        GenerateNextLevelPart();
        // The start checkpoint is final, so activating it raises its finish channel. Subscribing
        // only after that keeps the start from counting as a completed level.
        if (onPlayerFinished) {
            const engine::Handle<LevelManager> self(this);
            finishedSubscription = onPlayerFinished->AddListener([self] {
                if (LevelManager* m = self.Get()) m->OnPlayerFinished();
            });
        }
    }
}

void LevelManager::OnDestroy() {
    if (onCheckpointActivated) onCheckpointActivated->RemoveListener(checkpointSubscription);
    if (onPlayerFailed) onPlayerFailed->RemoveListener(failedSubscription);
    if (skipCheckpointEvent) skipCheckpointEvent->RemoveListener(skipSubscription);
    if (teleportPlayerToCheckpoint) teleportPlayerToCheckpoint->RemoveListener(teleportSubscription);
    if (onPlayerFinished) onPlayerFinished->RemoveListener(finishedSubscription);
    loads.reset();
}

void LevelManager::LoadLevelProgress() {
    ZEMTDebug::Log("Load progress");
    // Emptied first, so each early return below leaves default progress.
    elementsIndexMap = {};
    elementsCompletedMap = {};
    MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver();
    std::string text;
    if (!saver || !saver->TryGetString(ProgressKey(worldName), text)) return;
    // Parsed into a local, so a record that fails halfway leaves the maps empty.
    LevelProgress progress;
    std::string error;
    // A damaged record must not keep the course from being built.
    if (!LevelProgress::FromJson(text, progress, error)) {
        ZEMTDebug::LogError("[LevelManager] saved \"" + ProgressKey(worldName) + "\" is unusable (" + error +
                            "); starting from the default progress");
        return;
    }
    elementsIndexMap = std::move(progress.elementsIndexMap);
    elementsCompletedMap = std::move(progress.elementsCompletedMap);
}

void LevelManager::SaveLevelProgress() {
    LevelProgress progress;
    progress.elementsIndexMap = elementsIndexMap;
    progress.elementsCompletedMap = elementsCompletedMap;
    const std::string json = progress.ToJson();
    if (MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver())
        saver->SetString(ProgressKey(worldName), json);
    ZEMTDebug::Log("Saved data " + json);
}

// Keeps the height the same in three places: the manager's own field, the shared variable and the
// player.
void LevelManager::PublishFallReference(float height) {
    fallReferenceHeight = height;
    if (lastBigCheckpointHeight) lastBigCheckpointHeight->SetValue(height);
    if (player) player->SetLastBigCheckpointHeight(height);
}

void LevelManager::SpawnStartCheckpoint() {
    LevelCheckpoint* start = SpawnBigCheckpoint(LevelCompletedCount());
    if (!start) return;
    currentCheckpointList.emplace_back(start);
    currentBigCheckpointsList.emplace_back(start);
    // Set directly, because a final checkpoint does not report over the activation channel.
    currentCheckpoint = start;
    // Marks the start as used before the player is put on it, so touching it does not finish a
    // level.
    start->ActivateCheckpoint();
    PublishFallReference(start->transform()->position().y);
    if (activeLeaderboardsList) activeLeaderboardsList->SetValue(levelLeaderboardsList);
    // An id the configuration's map does not hold is skipped.
    for (const std::string& id : levelLeaderboardsList)
        if (MorvaneFramework::Leaderboard* board = MorvaneFramework::GlobalData::Instance().FindLeaderboard(id))
            board->Update();
}

// With no element in place, which is the start case, the checkpoint goes to the origin unrotated.
// Otherwise it goes bigCheckpointOffset beyond the last element's exit and takes that element's
// rotation. levelsConfig must be set, which StartCourse checks.
LevelCheckpoint* LevelManager::SpawnBigCheckpoint(int levelIndex) {
    BigCheckpoint* prefab = levelsConfig->GetBigCheckpointPrefab(levelIndex);
    if (!prefab) return nullptr;
    if (currentElementList.empty() || !currentElementList.back())
        return Spawn<BigCheckpoint>(*prefab, glm::vec3(0.f), glm::quat(1, 0, 0, 0), transform());
    LevelElement* e = currentElementList.back().Get();
    engine::Transform* t = e->transform();
    LevelCheckpoint* big = Spawn<BigCheckpoint>(*prefab, e->EndPoint->position() + t->forward() * bigCheckpointOffset,
                                                t->rotation(), transform());
    if (big) ConnectPoints(e->EndPathNodes, big->StartPathNodes);
    return big;
}

// Removes the old part and builds the next from the last entry of currentCheckpointList: the
// start, or the big checkpoint just reached. An early return leaves the pieces made so far and
// publishes no total.
void LevelManager::GenerateNextLevelPart() {
    DestroyBots();
    DestroyOldLevelPart();
    DestroyOldBigCheckPoint();
    const int n = Random::Range(partElementsCountMin, partElementsCountMax);
    // n elements need n - 1 ordinary checkpoints between them, since the last one is followed by a
    // big one. For n = 4 the list becomes start, three checkpoints, end; for n = 1 the loop is
    // skipped.
    for (int i = 0; i < n - 1; ++i) {
        LevelElement* element = GenerateNextLevelElement();
        if (!element) return;
        // Added before the checkpoint is made, because GenerateNextCheckPoint builds on the last
        // element of the list.
        currentElementList.emplace_back(element);
        LevelCheckpoint* checkpoint = GenerateNextCheckPoint();
        if (!checkpoint) return;
        // The list's last entry is still the checkpoint before the element, as the new one is
        // added only afterwards.
        currentCheckpointList.back()->nextCheckpoint = checkpoint;
        element->nextCheckpoint = checkpoint;
        currentCheckpointList.emplace_back(checkpoint);
    }
    LevelElement* last = GenerateNextLevelElement();
    if (!last) return;
    currentElementList.emplace_back(last);
    LevelCheckpoint* endBig = SpawnBigCheckpoint(LevelCompletedCount() + 1);
    if (!endBig) return;
    currentBigCheckpointsList.emplace_back(endBig);
    ConnectPoints(last->EndPathNodes, endBig->StartPathNodes);

    // After the clean-up the front is the checkpoint this part starts from. The element list holds
    // at least `last`, so with a single element `first` and `last` are the same piece.
    LevelCheckpoint* startBig = currentBigCheckpointsList.front().Get();
    LevelElement* first = currentElementList.front().Get();
    ConnectPoints(startBig->EndPathNodes, first->StartPathNodes);
    PathNode* firstStart = first->StartPathNodes.empty() ? nullptr : first->StartPathNodes.front().Get();
    if (!startBig->EndPathNodes.empty() && startBig->EndPathNodes.front())
        startBig->EndPathNodes.front()->SetNextPoint(firstStart);
    // Replaces the links that ConnectPoints made by distance: each end node of the start
    // checkpoint now leads to the first element's first start node, however far away it is.
    for (auto& node : startBig->EndPathNodes) {
        if (!node) continue;
        node->DeletePoints();
        node->AddPoint(firstStart);
        node->SetNextPoint(firstStart);
    }
    // This link is also made without the distance test, so the last element leads on even across a
    // gap wider than maxDistanceToConnectPoints.
    if (!last->EndPathNodes.empty() && last->EndPathNodes.front() && !endBig->StartPathNodes.empty())
        last->EndPathNodes.front()->AddPoint(endBig->StartPathNodes.front().Get());

    currentCheckpointList.back()->nextCheckpoint = endBig;
    last->nextCheckpoint = endBig;
    currentCheckpointList.emplace_back(endBig);
    // The start is not counted: start, three checkpoints and end make 5 entries and a total of 4.
    Set(totalCheckpoints, static_cast<int>(currentCheckpointList.size()) - 1);
    // The lower of the two big checkpoints: measured from the end one alone,
    // a part that climbs fails the player at its start, and again after
    // every respawn there.
    PublishFallReference(std::min(startBig->transform()->position().y, endBig->transform()->position().y));
    previousBigCheckpoint = startBig;
    ++partCount;
    LogPart();
}

void LevelManager::LogPart() const {
    std::string line = "[LevelManager] part " + std::to_string(partCount) + ":";
    for (const auto& e : currentElementList) {
        if (!e) continue;
        const glm::vec3 p = e->transform()->position();
        const glm::vec3 f = e->transform()->forward();
        char buffer[160];
        // snprintf cuts an entry at 159 characters, so a long name shortens the log line. The
        // forward is rounded to whole numbers: (0.99, 0.01) shows as (1,0).
        std::snprintf(buffer, sizeof buffer, " %s@(%.2f,%.2f,%.2f)->(%ld,%ld)", e->gameObject()->name().c_str(), p.x,
                      p.y, p.z, std::lround(f.x), std::lround(f.z));
        line += buffer;
    }
    ZEMTDebug::Log(line);
}

// Until the first finish, the first-time templates go out in order, each once. After that, or when
// they run out, the kinds take turns, one template per call. A kind goes through its templates in
// order once and is then drawn from at random: with templates a and b the picks are a, b, then
// random ones.
LevelElement* LevelManager::PickElement() {
    if (!wasFinished && firstTimeElementIndex < static_cast<int>(firstTimeElements.size()))
        return firstTimeElements[static_cast<std::size_t>(firstTimeElementIndex++)];
    if (elementTypes.empty()) return nullptr;
    if (lastElementTypeIndex >= static_cast<int>(elementTypes.size())) lastElementTypeIndex = 0;
    const LevelElementType kind = elementTypes[static_cast<std::size_t>(lastElementTypeIndex)];
    // The search cannot miss, as elementTypes is built from elementsMap.
    const auto& list =
        std::find_if(elementsMap.begin(), elementsMap.end(), [&](const auto& p) { return p.first == kind; })->second;
    int& index = elementsIndexMap[kind];
    // Also catches a saved index that lies beyond a list which has since become shorter.
    if (index >= static_cast<int>(list.size())) {
        index = 0;
        elementsCompletedMap[kind] = true;
    }
    LevelElement* picked = nullptr;
    if (elementsCompletedMap[kind])
        picked = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    else picked = list[static_cast<std::size_t>(index++)];
    ++lastElementTypeIndex;
    return picked;
}

// Places the element levelElementOffset beyond the last checkpoint's EndPoint with the
// checkpoint's rotation, so a turn made at a checkpoint carries on through the pieces that follow.
LevelElement* LevelManager::GenerateNextLevelElement() {
    // No start checkpoint (the levels config has no big checkpoint
    // template, which it logs): nothing to build on.
    if (currentCheckpointList.empty()) return nullptr;
    LevelCheckpoint* c = currentCheckpointList.back().Get();
    LevelElement* prefab = PickElement();
    if (!c || !prefab) return nullptr;
    engine::Transform* t = c->transform();
    LevelElement* element = Spawn<LevelElement>(*prefab, c->EndPoint->position() + t->forward() * levelElementOffset,
                                                t->rotation(), transform());
    if (!element) return nullptr;
    ConnectPoints(c->EndPathNodes, element->StartPathNodes);
    if (coinPrefab && !element->CoinPoints.empty()) {
        const int i = Random::Range(0, static_cast<int>(element->CoinPoints.size()));
        if (engine::Transform* point = element->CoinPoints[static_cast<std::size_t>(i)].Get())
            engine::Instantiate(*coinPrefab, point);
    }
    // OnCheckpointActivated reads this to announce the element the player is about to enter.
    c->nextElement = element;
    return element;
}

// Places a checkpoint beyond the last element and bends the course at intervals. k counts the
// checkpoints already listed, the start included: with oneDirectionSegmentLenght = 3, the ones
// made at k = 3 and k = 6 turn and those between go straight. Zero switches the bends off and
// keeps the remainder from dividing by zero.
LevelCheckpoint* LevelManager::GenerateNextCheckPoint() {
    LevelElement* e = currentElementList.back().Get();
    const int k = static_cast<int>(currentCheckpointList.size());
    engine::Transform* t = e->transform();
    const glm::vec3 position = e->EndPoint->position() + t->forward() * checkPointOffset;
    glm::quat rotation = t->rotation();
    if (oneDirectionSegmentLenght != 0 && k % oneDirectionSegmentLenght == 0) {
        const float r = Random::Value();
        // Rotations are absolute, not added to the last one. From FORWARD the course bends 90
        // degrees to a side drawn at random, and the next bend leads back to FORWARD, so the
        // course does not double back.
        if (direction == LevelDirection::FORWARD) {
            if (r >= 0.5f) {
                rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
                direction = LevelDirection::LEFT;
            } else {
                rotation = glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 1, 0));
                direction = LevelDirection::RIGHT;
            }
        } else {
            rotation = glm::quat(1, 0, 0, 0);
            direction = LevelDirection::FORWARD;
        }
    }
    LevelCheckpoint* checkpoint = Spawn<LevelCheckpoint>(*checkpointPrefab, position, rotation, transform());
    if (checkpoint) ConnectPoints(e->EndPathNodes, checkpoint->StartPathNodes);
    return checkpoint;
}

// Links run one way, from `startList` to `endList`, for pairs no farther apart than
// maxDistanceToConnectPoints; a pair at exactly that distance is linked.
void LevelManager::ConnectPoints(const std::vector<engine::Handle<PathNode>>& startList,
                                 const std::vector<engine::Handle<PathNode>>& endList) const {
    for (const auto& s : startList)
        for (const auto& e : endList)
            if (s && e && glm::length(s->Position() - e->Position()) <= maxDistanceToConnectPoints)
                s->AddPoint(e.Get());
}

// Serves the ordinary checkpoints, which report over the activation channel; big ones are made
// current in SpawnStartCheckpoint and OnPlayerFinished. `checkpoint` must not be null.
void LevelManager::OnCheckpointActivated(LevelCheckpoint* checkpoint) {
    currentCheckpoint = checkpoint;
    const auto it = std::find(currentCheckpointList.begin(), currentCheckpointList.end(),
                              engine::Handle<LevelCheckpoint>(checkpoint));
    const int index = it == currentCheckpointList.end() ? -1 : static_cast<int>(it - currentCheckpointList.begin());
    Set(currentCheckpointIndex, index);
    LevelCheckpoint* next = checkpoint->nextCheckpoint.Get();
    if (nextElementName && checkpoint->nextElement)
        nextElementName->SetValue(checkpoint->nextElement->gameObject()->name());
    if (checkpointChangedEvent) checkpointChangedEvent->Invoke();
    // The second-last checkpoint leads to the end one, where no bot is put. With 5 entries,
    // indices 1 and 2 spawn a bot at the next checkpoint and index 3 does not.
    if (next && index != static_cast<int>(currentCheckpointList.size()) - 2) SpawnBot(next);
    if (LevelElement* e = checkpoint->nextElement.Get())
        if (onElementActivated) onElementActivated->Invoke(e->Type);
    if (!wasFinished) ++checkpointsActivated;
}

void LevelManager::SpawnBot(LevelCheckpoint* checkpoint) {
    // Dropping the bots that are gone keeps them from using up maxFollowBots. The walk runs
    // backwards so that an erase does not shift entries still to be visited.
    for (std::size_t i = followBots.size(); i-- > 0;)
        if (!followBots[i]) followBots.erase(followBots.begin() + static_cast<std::ptrdiff_t>(i));
    if (!botPrefab || static_cast<int>(followBots.size()) >= maxFollowBots) return;
    engine::Transform* at = checkpoint->TeleportPoint();
    ParkourFollowBot* bot = Spawn<ParkourFollowBot>(*botPrefab, at->position(), at->rotation(), transform());
    if (!bot) return;
    bot->SpawnAtCheckpoint(checkpoint);
    followBots.emplace_back(bot);
}

void LevelManager::DestroyBots() {
    for (std::size_t i = followBots.size(); i-- > 0;) {
        if (ParkourFollowBot* bot = followBots[i].Get()) engine::Object::Destroy(bot->gameObject());
        followBots.erase(followBots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Keeps just the last checkpoint, which the next part starts from: start, c1, c2, end becomes end.
// The second loop begins at size - 2, because i is lowered before the body runs, so the lone start
// survives the first part.
void LevelManager::DestroyOldLevelPart() {
    for (std::size_t i = currentElementList.size(); i-- > 0;)
        if (LevelElement* e = currentElementList[i].Get()) engine::Object::Destroy(e->gameObject());
    currentElementList.clear();
    if (currentCheckpointList.empty()) return;
    for (std::size_t i = currentCheckpointList.size() - 1; i-- > 0;) {
        if (LevelCheckpoint* c = currentCheckpointList[i].Get()) engine::Object::Destroy(c->gameObject());
        currentCheckpointList.erase(currentCheckpointList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LevelManager::DestroyOldBigCheckPoint() {
    if (LevelCheckpoint* previous = previousBigCheckpoint.Get()) engine::Object::Destroy(previous->gameObject());
    // The old part's removal may have asked for its destruction already;
    // either way it leaves the list, which keeps the reached one only.
    currentBigCheckpointsList.erase(std::remove_if(currentBigCheckpointsList.begin(), currentBigCheckpointsList.end(),
                                                   [](const auto& h) { return !h; }),
                                    currentBigCheckpointsList.end());
}

// Relies on the activation reaching this manager before the call returns: OnCheckpointActivated,
// or OnPlayerFinished for an end checkpoint, moves currentCheckpoint on, and the teleport then
// goes to the new one.
void LevelManager::SkipCurrentCheckpointEvent() {
    LevelCheckpoint* current = currentCheckpoint.Get();
    if (!current || !current->nextCheckpoint) return;
    current->nextCheckpoint->ActivateCheckpoint();
    TeleportPlayerToCurrentCheckpoint();
}

void LevelManager::TeleportPlayerToCurrentCheckpoint() {
    LevelCheckpoint* current = currentCheckpoint.Get();
    if (!current) return;
    engine::Transform* point = current->TeleportPoint();
    if (player) {
        player->Teleport(point);
        player->OnRespawned();
        player->ForceGrounded();
    } else if (playerTransform && playerTransform->Value()) {
        playerTransform->Value()->SetPositionAndRotation(point->position(), point->rotation());
    }
}

// LevelCompleted subscribers still see the old count. The count must rise before the new part is
// built, because its end checkpoint uses level index count + 1: after the first finish the count
// is 1 and the new end uses 2.
void LevelManager::OnPlayerFinished() {
    if (LevelCompleted().HasSubscribers()) LevelCompleted().Invoke();
    // From here on PickElement passes over first-time templates not yet used.
    wasFinished = true;
    Set(levelCompletedCount, LevelCompletedCount() + 1);
    if (MorvaneFramework::Saver* saver = MorvaneFramework::CurrentSaver())
        saver->SetBool(WasFinishedKey(worldName), true);
    // Saved before the next part takes its picks, so those picks are not in the record and come up
    // again after a restart.
    SaveLevelProgress();
    Set(coinCollectedCount, 0);
    Set(currentCheckpointIndex, 0);
    GenerateNextLevelPart();
    // The list now begins with the checkpoint just reached. Being final, it did not report itself,
    // so it is made current here, and respawns go to it.
    if (!currentCheckpointList.empty()) currentCheckpoint = currentCheckpointList.front();
    if (showVictoryPopup) showVictoryPopup->Invoke();
}

void LevelManager::OnPlayerFailed() {
    if (showFailedPopup) showFailedPopup->Invoke();
}

}  // namespace Parkour
